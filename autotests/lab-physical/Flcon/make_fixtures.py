#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the Flcon scenarios beside
# this script: UTF-8 text here, saved in code page 932 (iconv) with CR LF.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026


def main(values, trials=6):
    t = [tag("<試験情報>")]
    for k in range(trials):
        first = 1002 + 6 * k
        t += [tag("<液性限界試験>")] + [el(e, first + i) for i, e in enumerate(["貫入量", "容器No", "ma", "mb", "mc", "w"])]
        t += [tag("</液性限界試験>")]
    t += [tag("<試験結果>"), el("液性限界", 1038), el("塑性限界", 1039), el("塑性指数", 1040)]
    return render(t, values)


def graph(values):
    return render([tag('<グラフ DTD_version="04">'), tag("<グラフ基本情報>"), el("グラフ番号", "n"), el("繰返し番号", "m"),
                   el("グラフタイトル", "t"), el("グラフの向き", "o"), tag("</グラフ基本情報>"),
                   el("イメージファイル名", "i"), tag("</グラフ>")], values)


def trailer(values):
    return render([tag("</試験結果>"), tag("</試験情報>"), el("コメント", 1095),
                   tag("</フォールコーンを用いた土の液性限界試験データシート情報>")], values)


FULL = {}
for k in range(6):
    for i, v in enumerate(["%.1f" % (8.2 + 3.1 * k), "C-%d" % (k + 1), "%.2f" % (45.1 + k), "%.2f" % (38.2 + k),
                           "%.2f" % (20.0 + k / 10), "%.1f" % (36.1 + 2.2 * k)]):
        FULL[1002 + 6 * k + i] = v
FULL.update({1038: "45.3", 1039: "24.8", 1040: "20.5", 1095: "ｼﾙﾄ質粘土 <80g/60°> & 記録"})
GRAPH = {"n": "1", "m": "1", "t": "貫入曲線 <d-w>", "o": "0", "i": "GR0101.TIF"}
FOUR = {c: v for c, v in FULL.items() if not 1026 <= c <= 1037}
TYPED = {1002: "10.2", 1003: "A-1", 1038: "44.0", 1095: "手入力"}

reset()
for f in ("full", "new", "four", "nograph"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Flcon.tmp", main(FULL) + graph(GRAPH) + trailer(FULL))
put(work("four", ED) + "/Flcon.tmp", main(FOUR, trials=4) + graph({}) + trailer(FOUR))
# A sheet without graph section: the results close right after the values.
put(work("nograph", ED) + "/Flcon.tmp", main(FULL) + trailer(FULL))
# A seventh trial beyond the form's six: told at load; OK writes the six.
SEVEN = main(FULL)
assert SEVEN[48] == "</液性限界試験>" and SEVEN[49] == "<試験結果>"
SEVEN[49:49] = ["<液性限界試験>", "<貫入量>27.0</貫入量>", "<容器No>C-7</容器No>", "<ma>51.10</ma>", "<mb>44.20</mb>",
                "<mc>20.60</mc>", "<w>49.3</w>", "</液性限界試験>"]
put(work("seven", ED) + "/VeskSiti.tmp", SITE)
put(work("seven", ED) + "/Flcon.tmp", SEVEN + graph(GRAPH) + trailer(FULL))
# The first trial's "<貫入量>" written twice, and swapped with "<容器No>":
# told, each value in its own trial; OK writes the full sheet.
WHOLE = main(FULL) + graph(GRAPH) + trailer(FULL)
assert WHOLE[2].startswith("<貫入量>") and WHOLE[3].startswith("<容器No>")
SWAPPED = list(WHOLE)
SWAPPED[2], SWAPPED[3] = SWAPPED[3], SWAPPED[2]
for f, lines in (("doubled", damaged(WHOLE, twice=(3,))), ("swapped", SWAPPED)):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
    put(work(f, ED) + "/Flcon.tmp", lines)
blocked(ED, "Flcon")
put("expected/empty.tmp", main({}) + graph({}) + trailer({}))
put("expected/four.tmp", main(FOUR) + graph({}) + trailer(FOUR))
put("expected/nograph.tmp", main(FULL) + graph({}) + trailer(FULL))
put("expected/typed.tmp", main(TYPED) + graph({"n": "1", "m": "2", "t": "貫入曲線", "o": "1", "i": "GR0102.TIF"})
    + trailer(TYPED))
