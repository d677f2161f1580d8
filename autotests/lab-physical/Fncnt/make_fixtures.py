#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)


# ---- Fncnt ---------------------------------------------------------------------
ED = 2017


def sheet(values):
    t = [tag("<試験情報>"), tag("<含水比>")]
    for first in (1002, 1007):
        t += [tag("<サンプル>")] + [el(n, first + i) for i, n in enumerate(["含水比_容器No", "ma", "mb", "mc", "w"])] + [tag("</サンプル>")]
    t += [el("平均含水比", 1012), tag("</含水比>"), tag("<試料の炉乾燥質量>")]
    t += [el(n, 1013 + i) for i, n in enumerate(["炉乾燥質量_容器No", "炉乾燥質量_試料_容器質量", "炉乾燥質量_容器質量",
                                                "炉乾燥質量_試料の質量", "炉乾燥質量_炉乾燥質量"])]
    t += [tag("</試料の炉乾燥質量>"), tag("<ふるい残留分>")]
    for first in (1018, 1023):
        t += [tag("<ふるい>")] + [el(n, first + i) for i, n in enumerate(
            ["ふるい残留_ふるい", "ふるい残留_容器No", "ふるい残留_炉乾燥試料_容器質量", "ふるい残留_容器質量",
             "ふるい残留_炉乾燥試料の質量"])] + [tag("</ふるい>")]
    t += [el("組ふるいに残留した炉乾燥質量", 1028), tag("</ふるい残留分>"), tag("<試験結果>")]
    t += [el(n, 1029 + i) for i, n in enumerate(["細粒分含有率", "試料の最大粒径", "石分の質量百分率"])]
    t += [tag("</試験結果>"), tag("</試験情報>"), el("コメント", 1095), tag("</土の細粒分含有率試験データシート情報>")]
    assert len(t) == 50
    return render(t, values)


FULL = {
    1002: "Ａ－１", 1003: "52.31", 1004: "45.20", 1005: "21.03", 1006: "29.4",
    1007: "Ａ－２", 1008: "50.87", 1009: "44.05", 1010: "20.88", 1011: "29.4",
    1012: "29.4",
    1013: "ﾊﾞｯﾄ-5", 1014: "612.4", 1015: "112.4", 1016: "500.0", 1017: "386.4",
    1018: "0.250", 1019: "Ｓ－１", 1020: "215.3", 1021: "105.1", 1022: "110.2",
    1023: "0.106", 1024: "Ｓ－２", 1025: "188.6", 1026: "104.9", 1027: "83.7",
    1028: "193.9",
    1029: "49.8", 1030: "9.5mm", 1031: "0.0",
    1095: "シルト混じり細砂。洗い後炉乾燥 110℃ & 24h <再試験>",
}
# A sheet whose first container number and first sieve are empty: both
# stay empty (the standard openings are a new sheet's), the second sieve
# keeps its own.
NOFIRST = {1003: "52.31", 1023: "0.106", 1029: "49.8"}
# The full sheet without the first sieve's line (line 28, a hand edit): the
# sieve stays empty in its own record, no opening proposed.
NOSIEVE = damaged(sheet(FULL), left_out=(28,))

reset()
for f in ("full", "new", "nofirst", "nosieve"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Fncnt.tmp", sheet(FULL))
put(work("nofirst", ED) + "/Fncnt.tmp", sheet(NOFIRST))
put(work("nosieve", ED) + "/Fncnt.tmp", NOSIEVE)
blocked(ED, "Fncnt")
put("expected/empty.tmp", sheet({1018: "0.425", 1023: "0.075"}))
put("expected/sieve_lost.tmp", sheet({**FULL, 1018: ""}))
# The first w typed as 30.0: the mean follows it.
put("expected/mean_follows.tmp", sheet({**FULL, 1006: "30.0", 1012: "29.7"}))
