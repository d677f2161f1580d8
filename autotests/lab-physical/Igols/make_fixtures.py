#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)


# ---- Igols ---------------------------------------------------------------------
ED = 2026


def sheet(values):
    t = [tag("<試験情報>")]
    for first in (1002, 1011, 1020):
        t += [tag("<サンプル>")] + [el(n, first + i) for i, n in enumerate(
            ["容器No", "ma", "mb1h", "mb2h", "mb3h", "mb4h", "mc", "mb", "Li"])] + [tag("</サンプル>")]
    t += [el("平均値Li", 1029), el("強熱時間", 1030), tag("</試験情報>"), el("コメント", 1095),
          tag("</土の強熱減量試験データシート情報>")]
    assert len(t) == 39
    return render(t, values)


# Li and the mean are what the calculation gives: 10, 12.5, 10.75 and 11.0833.
FULL = {
    1002: "るつぼ１", 1003: "50", 1004: "48.30", 1005: "48.12", 1006: "48.05", 1007: "48.01", 1008: "30", 1009: "48",
    1010: "10",
    1011: "るつぼ２", 1012: "52.40", 1013: "50.11", 1014: "49.98", 1015: "49.93", 1016: "49.91", 1017: "32.40",
    1018: "49.90", 1019: "12.5",
    1020: "No.3", 1021: "49.75", 1022: "47.80", 1023: "47.66", 1024: "47.61", 1025: "47.60", 1026: "29.75",
    1027: "47.60", 1028: "10.75",
    1029: "11.0833", 1030: "4",
    1095: "泥炭質土。強熱温度 750±50℃ <電気炉 & るつぼ>",
}

reset()
for f in ("full", "new"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Igols.tmp", sheet(FULL))
# The launcher completes the fragment with the XML declaration and the
# root's opening tag; a stray value line before "<試験情報>" gives nothing.
LAUNCHER = ['<?xml version="1.0" encoding="Shift_JIS"?>', "<土の強熱減量試験データシート情報>"]
put(work("completed", ED) + "/VeskSiti.tmp", SITE)
put(work("completed", ED) + "/Igols.tmp", LAUNCHER + ["<容器No>迷い</容器No>"] + sheet(FULL))
blocked(ED, "Igols")
# A fourth sample beyond the form's three: told at load; OK writes the three.
FOUR = sheet(FULL)
FOUR[34:34] = ["<サンプル>", "<容器No>るつぼ４</容器No>", "<ma>51</ma>", "<mb1h>49</mb1h>", "<mb2h>48.9</mb2h>",
               "<mb3h>48.8</mb3h>", "<mb4h>48.8</mb4h>", "<mc>31</mc>", "<mb>48.8</mb>", "<Li>11</Li>", "</サンプル>"]
assert FOUR[33] == "</サンプル>" and FOUR[45] == "<平均値Li>11.0833</平均値Li>"
put(work("four", ED) + "/VeskSiti.tmp", SITE)
put(work("four", ED) + "/Igols.tmp", FOUR)
put("expected/empty.tmp", sheet({}))

# Li copied by the "←" buttons, the second corrected and copied again: the
# mean follows each copy (copies_follow.scn).
put("expected/copies_follow.tmp", sheet({1003: "50", 1008: "30", 1009: "48", 1010: "10", 1012: "50", 1017: "30",
                                         1018: "47.2", 1019: "14", 1029: "12"}))
