#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
LIQUID = ["落下回数", "液性限界試験_容器No", "液性限界試験_ma", "液性限界試験_mb", "液性限界試験_mc", "液性限界試験_w"]
PLASTIC = ["塑性限界試験_容器No", "塑性限界試験_ma", "塑性限界試験_mb", "塑性限界試験_mc", "塑性限界試験_w"]


def trial(names, values, name):
    values = list(values) + [""] * (len(names) - len(values))
    return ["<%s>" % name] + ["<%s>%s</%s>" % (n, esc(v), n) for n, v in zip(names, values)] + ["</%s>" % name]


def sheet(liquid, plastic, results=("", "", ""), graph=("", "", "", "", ""), comment=""):
    t = ["<試験情報>"]
    for v in liquid:
        t += trial(LIQUID, v, "液性限界試験")
    for v in plastic:
        t += trial(PLASTIC, v, "塑性限界試験")
    e = lambda n, v: "<%s>%s</%s>" % (n, esc(v), n)  # noqa: E731
    t += ["<試験結果>", e("液性限界", results[0]), e("塑性限界", results[1]), e("塑性指数", results[2]),
          '<グラフ DTD_version="04">', "<グラフ基本情報>", e("グラフ番号", graph[0]), e("繰返し番号", graph[1]),
          e("グラフタイトル", graph[2]), e("グラフの向き", graph[3]), "</グラフ基本情報>",
          e("イメージファイル名", graph[4]), "</グラフ>", "</試験結果>", "</試験情報>", e("コメント", comment),
          "</土の液性限界塑性限界試験データシート情報>"]
    return t


L1 = ["12", "A-1", "45.10", "38.20", "22.05", "42.7"]
L2 = ["25", "A-2", "44.80", "37.10", "21.90", "50.66"]
L3 = ["31", "A-3", "46.02", "37.95", "22.30", "51.6"]
P1 = ["B-1", "30.12", "28.40", "20.05", "20.6"]
P2 = ["B-2", "29.80", "28.11", "20.02", "20.9"]
P3 = ["B-3", "30.40", "28.65", "20.10", "20.5"]
FULL = sheet([L1, L2, L3], [P1, P2, P3], ("48.3", "20.7", "27.6"),
             ("1", "2", "流動曲線", "0", "GR0102.TIF"), "液性 <限界> & 塑性")

reset()
for f in ("full", "new", "unordered", "seven", "settings"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Lqplm.tmp", FULL)
put(work("settings", ED) + "/Lqplm.tmp", FULL)
put(work("settings", ED) + "/Vav.ndx", ["Lqplm,1,0,1,0,$kept", "_"])
# Drops 30, none, 20, an empty trial, 20 again, drops that are no number.
UNORDERED = [["30", "U-30"], ["", "U-none"], ["20", "U-20a"], [], ["20", "U-20b"], ["abc", "U-x"]]
put(work("unordered", ED) + "/Lqplm.tmp", sheet(UNORDERED, [["V-1"], [], ["V-3"]]))
put(work("seven", ED) + "/Lqplm.tmp", sheet([[str(10 + k), "S-%d" % k] for k in range(1, 8)],
                                           [["T-%d" % k] for k in range(1, 5)]))
blocked(ED, "Lqplm")
put("expected/full.tmp", FULL)
put("expected/ordered.tmp", sheet([["20", "U-20a"], ["20", "U-20b"], ["30", "U-30"], ["", "U-none"], ["abc", "U-x"]],
                                  [["V-1"], [], ["V-3"]]))
put("expected/six.tmp", sheet([[str(10 + k), "S-%d" % k] for k in range(1, 7)],
                              [["T-%d" % k] for k in range(1, 4)]))
# Typed from empty: drops 30, 20, 25 across row 1; plastic columns 1 and 3.
put("expected/typed.tmp", sheet([["20", "", "", "", "", "46"], ["25"], ["30", "", "", "", "", "45"]],
                                [["", "", "", "", "20"], [], ["", "", "", "", "22"]],
                                ("45.5", "21.0", "24.5"), ("1", "3", "流動曲線", "0", "GR0103.TIF"), "typed"))
put("expected/ok_editing.tmp", sheet([], [["P1", "P2"]]))
