#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)


# ---- Phelc ---------------------------------------------------------------------
ED = 2026
SOLUTIONS = [(1064, 1002, 1003), (1065, 1004, 1005), (1066, 1006, 1007), (1067, 1008, 1009), (1068, 1010, 1011)]
SAMPLE = ["ビーカーNo", "試料の湿潤質量", "計算で求めた炉乾燥試料の質量", "加えた水の量",
          "試料の乾燥質量に対する水の質量比", "試料液の温度", "pH測定値", "電気伝導率測定値"]


def sheet(values):
    """The sheet as the writer makes it: a solution block only when one of
    its controls holds text, the first one when all five are empty."""
    blocks = [[tag("<標準液>"), el("使用標準液", a), el("標準液_温度", b), el("標準液_pH", c), tag("</標準液>")]
              for a, b, c in SOLUTIONS]
    used = [i for i, ids in enumerate(SOLUTIONS) if any(values.get(c) for c in ids)] or [0]
    t = [tag("<試験情報>")]
    for i in used:
        t += blocks[i]
    for first in (1012, 1020):
        t += [tag("<サンプル>")] + [el(n, first + i) for i, n in enumerate(SAMPLE)] + [tag("</サンプル>")]
    t += [el("pH平均値", 1028), el("電気伝導率平均値", 1029)]
    for first in (1030, 1035, 1040):
        t += [tag("<含水比>")] + [el(n, first + i) for i, n in enumerate(["容器No", "ma", "mb", "mc", "w"])] + [tag("</含水比>")]
    t += [el("平均含水比", 1045), tag("</試験情報>"), el("コメント", 1095),
          tag("</土懸濁液のpH_電気伝導率試験データシート情報>")]
    return render(t, values)


FULL = {
    1064: "1", 1065: "2", 1066: "3", 1067: "4", 1068: "5",
    1002: "25.0", 1003: "1.68", 1004: "25.0", 1005: "4.01", 1006: "25.1", 1007: "6.86",
    1008: "25.1", 1009: "9.18", 1010: "25.2", 1011: "10.01",
    1012: "Ｂ－３", 1013: "30.52", 1014: "24.87", 1015: "74.6", 1016: "3.0", 1017: "21.5", 1018: "6.42", 1019: "21.6",
    1020: "Ｂ－４", 1021: "30.18", 1022: "24.60", 1023: "73.8", 1024: "3.0", 1025: "21.6", 1026: "6.45", 1027: "21.9",
    1028: "6.44", 1029: "21.8",
    1030: "ｶﾝ-1", 1031: "45.12", 1032: "40.33", 1033: "20.11", 1034: "23.7",
    1035: "ｶﾝ-2", 1036: "44.80", 1037: "40.05", 1038: "19.98", 1039: "23.7",
    1040: "ｶﾝ-3", 1041: "46.01", 1042: "41.10", 1043: "20.40", 1044: "23.7",
    1045: "23.7",
    1095: "黒褐色の有機質土。風乾後 2mm ふるい通過分 <JIS A 1203 & 1202>",
}
# Only solutions 1 and 3 used.
SOL13 = {1064: "1", 1002: "25.0", 1003: "1.68", 1066: "3", 1006: "25.1", 1007: "6.86", 1095: "標準液は 1 と 3"}

reset()
for f in ("full", "new", "sol13"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Phelc.tmp", sheet(FULL))
put(work("sol13", ED) + "/Phelc.tmp", sheet(SOL13))
blocked(ED, "Phelc")
put("expected/empty.tmp", sheet({}))
# The first w typed as 24.3: the mean follows it.
put("expected/mean_follows.tmp", sheet({**FULL, 1034: "24.3", 1045: "23.9"}))
