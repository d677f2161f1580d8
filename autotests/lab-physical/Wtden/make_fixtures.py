#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
WATER = ["容器No", "ma", "mb", "mc", "w"]


def specimen(v, block=None):
    """v: the 35 item texts; block: "caliper", "paraffin" or None (chosen as the writer does)."""
    v = list(v) + [""] * (35 - len(v))
    if block is None:
        number = lambda t: t.strip()[:1] in tuple("1234567890.+-") and t.strip() != ""  # noqa: E731
        block = "paraffin" if not number(v[2]) and number(v[13]) else "caliper"
    e = lambda name, i: "<%s>%s</%s>" % (name, esc(v[i]), name)  # noqa: E731
    out = ["<供試体>", e("供試体No", 0), e("供試体の質量", 1)]
    if block == "caliper":
        out += ["<供試体体積ノギス法>", e("上部直径", 2), e("上部直径", 3), e("中央部直径", 4), e("中央部直径", 5),
                e("下部直径", 6), e("下部直径", 7), e("平均直径", 8), e("高さ", 9), e("高さ", 10), e("平均高さ", 11),
                e("供試体体積ノギス法_体積", 12), "</供試体体積ノギス法>"]
    else:
        out += ["<供試体体積パラフィン法>", e("パラフィン塗布後の供試体質量", 13), e("吊り皿の見掛けの質量", 14),
                e("供試体と吊り皿の見掛けの質量", 15), e("水温", 16), e("温度Tにおける水の密度", 17),
                e("パラフィンの密度", 18), e("供試体体積パラフィン法_体積", 19), "</供試体体積パラフィン法>"]
    for base in (20, 25):
        out += ["<含水比>"] + [e(n, base + i) for i, n in enumerate(WATER)] + ["</含水比>"]
    out += [e("平均含水比", 30), "<試験結果>", e("湿潤密度", 31), e("乾燥密度", 32), e("間隙比", 33), e("飽和度", 34),
            "</試験結果>", "</供試体>"]
    return out


def sheet(specimens, means=("",) * 6, comment=""):
    t = ["<試験情報>"]
    for s in specimens:
        t += s
    names = ["土粒子の密度", "平均値w", "平均値ρt", "平均値ρd", "平均値e", "平均値Sr"]
    return t + ["<平均値>"] + ["<%s>%s</%s>" % (n, esc(means[i]), n) for i, n in enumerate(names)] + [
        "</平均値>", "</試験情報>", "<コメント>%s</コメント>" % esc(comment), "</土の湿潤密度試験データシート情報>"]


WATERS = ["C-1", "52.10", "45.32", "20.11", "26.9", "C-2", "51.80", "45.00", "19.95", "27.1", "27.0"]
RESULTS = ["1.912", "1.505", "0.776", "94.1"]
CALIPER = ["1", "352.1", "5.01", "5.00", "5.02", "5.01", "5.00", "4.99", "5.005", "10.01", "10.03", "10.02",
           "197.15"] + [""] * 7 + WATERS + RESULTS
PARAFFIN = ["2", "298.5", "", "", "", "", "", "", "", "", "", "", "", "310.2", "12.5", "165.3", "20", "0.99820",
            "0.903", "154.7"] + WATERS + RESULTS
FULL = sheet([specimen(CALIPER), specimen(PARAFFIN)], ("2.68", "27.0", "1.912", "1.505", "0.776", "94.1"),
             "湿潤 <密度> & 試験")

reset()
for f in ("full", "new", "eleven", "settings"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Wtden.tmp", FULL)
# A third water-content block in specimen 1, one more than its two: told at
# load; OK writes the two.
THREE_WATERS = list(FULL)
at = THREE_WATERS.index("</含水比>") + 1
at = THREE_WATERS.index("</含水比>", at) + 1
THREE_WATERS[at:at] = ["<含水比>", "<容器No>C-3</容器No>", "<ma>52.00</ma>", "<mb>45.20</mb>", "<mc>20.05</mc>",
                       "<w>27.0</w>", "</含水比>"]
put(work("three_waters", ED) + "/VeskSiti.tmp", SITE)
put(work("three_waters", ED) + "/Wtden.tmp", THREE_WATERS)
# A caliper specimen before a paraffin one, the first one's "</供試体>"
# lost: the whole specimen holds no caliper block, the program's layout
# shows that a specimen may; OK writes the sheet as it was.
LOST_CLOSE = list(FULL)
LOST_CLOSE.remove("</供試体>")
put(work("lost_close", ED) + "/VeskSiti.tmp", SITE)
put(work("lost_close", ED) + "/Wtden.tmp", LOST_CLOSE)
put(work("eleven", ED) + "/Wtden.tmp", sheet([specimen([str(k)]) for k in range(1, 12)]))
put(work("settings", ED) + "/Vav.ndx", ["Wtden,1,1,0,0,$1,_,_", "_"])
blocked(ED, "Wtden")
put("expected/full.tmp", FULL)
# The full sheet after "←" copied specimen 1's computed V and mean w into it.
COPIED = CALIPER[:12] + ["197.136"] + CALIPER[13:30] + ["27"] + CALIPER[31:]
put("expected/copied.tmp", sheet([specimen(COPIED), specimen(PARAFFIN)],
                                 ("2.68", "27.0", "1.912", "1.505", "0.776", "94.1"), "湿潤 <密度> & 試験"))
put("expected/ten.tmp", sheet([specimen([str(k)]) for k in range(1, 11)]))
# Typed: paraffin only; upper diameter and m1 (caliper only); neither
# (an empty caliper block).
put("expected/blocks.tmp", sheet([
    specimen(["P", "", "", "", "", "", "", "", "", "", "", "", "", "310.2"]),
    specimen(["B", "", "5.0", "", "", "", "", "", "", "", "", "", "", "300"]),
    specimen(["N"]),
], ("",) * 6, ""))
# Typed with the paraffin method, only its volume V given.
put("expected/paraffin_only.tmp", sheet([specimen(["1", "250.1"] + [""] * 17 + ["150.2"], "paraffin")]))
# "←" copies what the inputs give when clicked: V of 平均H corrected to 20,
# the mean of the two water contents.
put("expected/copy_follows_inputs.tmp", sheet([specimen(
    ["S-1", "", "", "", "", "", "", "", "5", "", "", "20", "392.699"] + [""] * 11 + ["20"] + [""] * 4 + ["22", "21"])]))
