#!/usr/bin/env python3
# Writes the fixture drives and expected files of the Grdtn scenarios beside
# this script: UTF-8 text here, saved in code page 932 (iconv) with CR LF.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
BASE = "fixtures/%s/c/Brenhol/Vemtra2026"


def V(name):
    return "<%s>%%s</%s>" % (name, name)


def fill(templates, values):
    """The templates with the values, in order, in place of "%s"."""
    values = iter(values)
    return [t.replace("%s", esc(next(values))) if "%s" in t else t for t in templates]


def numbers(start, count, step=1.1):
    return ["%.1f" % (start + step * i) for i in range(count)]


# ---- the sieve-analysis section ("\A0001.tmp") -------------------------------------
def sieve_section(head, rows, tail, groups):
    t = ["<試験情報>", "<ふるい分析>", "<全試料>"]
    for _ in range(3):
        t += ["<全試料_含水比>"] + [V("全試料含水比_" + e) for e in ("容器No", "ma", "mb", "mc", "w")] + ["</全試料_含水比>"]
    t += [V("全試料含水比_平均値w")] + [V("全試料_" + e) for e in ("容器含む全試料質量", "容器No", "容器質量", "全試料質量", "炉乾燥質量")]
    t += ["</全試料>", "<残留分水洗い試料>"]
    t += [V("残留分水洗い試料_" + e) for e in ("試料_容器質量", "容器No", "容器質量", "炉乾燥質量")] + ["</残留分水洗い試料>"]
    out = fill(t, head)
    for row in rows:
        out += fill(["<残留分分析>"] + [V("残留分分析_" + e) for e in (
            "ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量", "加積残留率",
            "通過質量百分率")] + ["</残留分分析>"], row)
    t = ["<通過試料>"]
    for _ in range(3):
        t += ["<通過試料_含水比>"] + [V("通過試料含水比_" + e) for e in ("容器No", "ma", "mb", "mc", "w")] + ["</通過試料_含水比>"]
    t += [V("通過試料含水比_平均値w")] + [V("通過試料_" + e) for e in (
        "試料_容器質量", "容器No", "容器質量", "通過試料質量", "炉乾燥質量", "全試料炉乾燥質量比")] + ["</通過試料>"]
    out += fill(t, tail)
    for g in groups:
        out += fill(["<通過分ふるい分析>"] + [V("通過分ふるい分析_" + e) for e in (
            "ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量", "加積残留率", "加積通過率",
            "通過質量百分率")] + ["</通過分ふるい分析>"], g)
    return out + ["</ふるい分析>"]


SIEVE = sieve_section(
    ["12", "25.3", "22.1", "10.5", "30.1", "13", "26.0", "22.9", "10.6", "30.4", "14", "24.8", "21.7", "10.4", "30.8",
     "30.4", "1523.4", "A-5", "320.5", "1202.9", "922.6", "1012.3", "B-2", "280.1", "705.1"],
    [["75", "1", "280.1", "280.1", "0", "0", "0", "100"],
     ["37.5", "2", "315.6", "280.1", "35.5", "35.5", "3.8", "96.2"],
     ["2", "3", "401.2", "280.1", "121.1", "156.6", "17.0", "83.0"]],
    ["21", "45.2", "38.8", "20.1", "34.2", "22", "44.9", "38.6", "20.0", "33.9", "23", "", "", "", "", "34.1",
     "612.3", "C-7", "110.2", "502.1", "374.4", "0.83"],
    [["0.850", "4", "112.0", "110.2", "1.8", "1.8", "0.5", "99.5", "82.6"],
     ["0.075", "5", "180.3", "110.2", "70.1", "71.9", "19.2", "80.8", "67.1"]])

# ---- the section of the fraction passing 2 mm ("\A0002.tmp") ------------------------
t = ["<ふるい通過分分析>", "<通過分分析_試料>"]
for _ in range(3):
    t += ["<通過分分析試料_含水比>"] + [V("通過分分析試料含水比_" + e) for e in ("容器No", "ma", "mb", "mc", "w")] + [
        "</通過分分析試料_含水比>"]
t += [V("通過分分析試料含水比_平均値w")] + [V("通過分分析試料_" + e) for e in (
    "容器含む沈降分析試料質量", "容器No", "容器質量", "沈降分析試料質量", "沈降分析試料の炉乾燥質量")]
t += ["</通過分分析_試料>", "<通過分分析_一般情報>"] + [V(e) for e in (
    "土粒子密度", "塑性指数", "分散装置容器No", "メスシリンダーNo", "浮ひょうNo", "メニスカス補正値", "分散剤名", "溶液濃度",
    "溶液添加量", "全試料炉乾燥質量対ふるい通過試料炉乾燥質量比", "M")] + ["</通過分分析_一般情報>"]
PASSING = fill(t, ["31", "40.2", "35.1", "15.0", "25.4"] + numbers(41, 5) + numbers(51, 5) + ["25.5", "150.2", "D-1",
               "60.1", "90.1", "71.8", "2.684", "12.3", "7", "8", "9", "0.5", "ヘキサメタりん酸ナトリウム", "飽和溶液",
               "10ml", "0.83", "1.06"])
for r in (["10:01", "1", "25.0", "25.5", "18.2", "10.5", "a", "0.0512", "1.0", "30.2", "25.1"],
          ["10:05", "5", "20.0", "20.5", "18.3", "11.1", "b", "0.0240", "1.0", "24.1", "20.0"]):
    PASSING += fill(["<通過分分析_沈降分析>"] + [V(e) for e in (
        "測定時間", "経過時間", "浮ひょう小数読", "浮ひょう読", "測定時水温", "有効深", "計算過程式", "粒径", "補正係数",
        "加積通過率", "通過質量百分率")] + ["</通過分分析_沈降分析>"], r)
PASSING += fill(["<通過分分析_ふるい分析>"] + [V("通過分分析_" + e) for e in (
    "ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量", "加積残留率", "加積通過率",
    "通過質量百分率")] + ["</通過分分析_ふるい分析>"], ["0.425", "6", "70.2", "60.1", "10.1", "10.1", "11.2", "88.8", "73.7"])
PASSING += ["</ふるい通過分分析>"]


# ---- the grain-size accumulation curve section ("\A0003.tmp") -----------------------
def curve_section(sieve_rows, sediment_rows, info, graph):
    c = "粒径加積曲線"
    out = ["<%s>" % c]
    for r in sieve_rows:
        out += fill(["<%s_ふるい分析>" % c, V(c + "ふるい分析_粒径"), V(c + "ふるい分析_通過百分率"), "</%s_ふるい分析>" % c], r)
    for r in sediment_rows:
        out += fill(["<%s_沈降分析>" % c, V(c + "沈降分析_粒径"), V(c + "沈降分析_通過百分率"), "</%s_沈降分析>" % c], r)
    t = ["<%s_粒径情報>" % c] + [V(c + "_" + e) for e in (
        "粗礫分", "中礫分", "細礫分", "粗砂分", "中砂分", "細砂分", "シルト分", "粘土分", "ふるい通過百分率2",
        "ふるい通過百分率425", "ふるい通過百分率75", "最大粒径", "粒径60", "粒径50", "粒径30", "粒径10", "均等係数",
        "曲率係数", "土粒子密度", "分散剤名", "溶液濃度", "溶液添加量", "石分の重量百分率")]
    t += ['<グラフ DTD_version="04">', "<グラフ基本情報>", V("グラフ番号"), V("繰返し番号"), V("グラフタイトル"),
          V("グラフの向き"), "</グラフ基本情報>", V("イメージファイル名"), "</グラフ>"]
    t += ["</%s_粒径情報>" % c, "</%s>" % c, "</試験情報>"]
    return out + fill(t, info + graph)


SIZES = ["75", "53", "37.5", "26.5", "19", "9.5", "4.75", "2", "0.85", "0.425", "0.250", "0.106", "0.075"]
CURVE_ROWS = [[s, p] for s, p in zip(SIZES, ["100", "100", "100", "98.5", "96.2", "90.1", "85.0", "78.3", "70.2",
                                               "61.5", "52.0", "40.3", "35.1"])]
SEDIMENT_ROWS = [["0.0512", "30.2"], ["0.0371", "27.5"], ["0.0240", "24.1"], ["0.0141", "20.3"], ["0.0100", "18.2"],
                 ["0.0072", "16.0"], ["0.0036", "12.4"], ["0.0015", "9.1"], ["0.0011", "8.0"]]
INFO = ["0.0", "3.8", "13.2", "8.1", "9.2", "26.4", "22.9", "12.4", "78.3", "61.5", "35.1", "75", "0.312", "0.215",
        "0.0412", "0.0041", "76.1", "1.33", "2.684", "ヘキサメタりん酸ナトリウム", "飽和溶液", "10ml", "0.0"]
GRAPH = ["1", "1", "粒径加積曲線 <全試料>", "0", "GR0101.TIF"]
CURVE = curve_section(CURVE_ROWS, SEDIMENT_ROWS, INFO, GRAPH)
EMPTY_INFO = [""] * 23
EMPTY_GRAPH = [""] * 5


def trailer(comment_line):
    return [comment_line, "</土の粒度試験データシート情報>"]


COMMENT = "<コメント>細粒分まじり砂 &lt;SF&gt; &amp; 礫</コメント>"

reset()
DICTIONARY = ["//Vemtra word list", "[天候]", "晴れ", "[分散剤]", "ピロりん酸ナトリウム", "ヘキサメタりん酸ナトリウム", "[END]"]
for f in ("full", "new", "lacking", "curve15", "completed"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
    put(BASE % f + "/CommonDic.txt", DICTIONARY)

# A full sheet: every section, each with all its blocks.
put(work("full", ED) + "/Grdtn.tmp", SIEVE + PASSING + CURVE + trailer(COMMENT))
put("expected/full_A0001.tmp", SIEVE)
put("expected/full_A0002.tmp", PASSING)
put("expected/full_A0003.tmp", CURVE)

# The full sheet with the reading at 5 minutes taken at 10:07, two minutes
# late: its clock time is no working-out of the start 10.00.
put(work("late", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "late" + "/CommonDic.txt", DICTIONARY)
put(work("late", ED) + "/Grdtn.tmp",
    SIEVE + [l.replace("10:05", "10:07") for l in PASSING] + CURVE + trailer(COMMENT))

# A sheet cut inside the grading-curve section, its "</試験情報>" lost: the
# lines up to the opening of the second curve block, then the comment and
# the root's closing tag; OK writes it back with its blocks closed.
CUT = (SIEVE + PASSING + CURVE)[:207]
assert CUT[-1] == "<粒径加積曲線_ふるい分析>"
put(work("cut", ED) + "/Grdtn.tmp", CUT + trailer(COMMENT))
put(work("cut", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "cut" + "/CommonDic.txt", DICTIONARY)
put("expected/cut_after_ok.tmp", CUT + ["</粒径加積曲線_ふるい分析>", "</粒径加積曲線>", "</試験情報>"] + trailer(COMMENT))

# The same sheet as the launcher completes it (the XML declaration and the
# root's opening tag in front), with a stray value line before "<試験情報>".
put(work("completed", ED) + "/Grdtn.tmp",
    ['<?xml version="1.0" encoding="Shift_JIS"?>', "<土の粒度試験データシート情報>", "<全試料質量>99</全試料質量>"]
    + SIEVE + PASSING + CURVE + trailer(COMMENT))

# The launcher's lines in front, and a UTF-8 byte-order mark in front of
# "<試験情報>", as an editor that marks UTF-8 leaves it.
put(work("bom", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "bom" + "/CommonDic.txt", DICTIONARY)
put(work("bom", ED) + "/Grdtn.tmp",
    ['<?xml version="1.0" encoding="Shift_JIS"?>', "<土の粒度試験データシート情報>"]
    + SIEVE + PASSING + CURVE + trailer(COMMENT))
BOM_SHEET = os.path.join(os.path.dirname(os.path.abspath(__file__)), work("bom", ED), "Grdtn.tmp")
with open(BOM_SHEET, "rb") as f:
    FIRST = "<試験情報>".encode("cp932")
    BOM_BYTES = f.read().replace(FIRST, b"\xef\xbb\xbf" + FIRST, 1)
with open(BOM_SHEET, "wb") as f:
    f.write(BOM_BYTES)

# A sheet without the section of the fraction passing 2 mm, with a
# self-closing comment; a stale "\A0002.tmp" of an earlier sample.
put(work("lacking", ED) + "/Grdtn.tmp", SIEVE + CURVE + trailer("<コメント/>"))
put(work("lacking", ED) + "/A0002.tmp", ["<ふるい通過分分析>", "<土粒子密度>9.999</土粒子密度>", "</ふるい通過分分析>"])
put("expected/lacking.tmp", SIEVE + CURVE + trailer("<コメント></コメント>"))

# A curve section of 15 sieve blocks (two more than the dialog holds).
MORE = CURVE_ROWS + [["0.050", "30.0"], ["0.020", "25.0"]]
put(work("curve15", ED) + "/Grdtn.tmp", curve_section(MORE, [], EMPTY_INFO, EMPTY_GRAPH) + trailer("<コメント></コメント>"))

# What OK writes for a first start.
put("expected/new.tmp", ["<試験情報>", "</試験情報>", "<コメント></コメント>", "</土の粒度試験データシート情報>"])
# A new curve section OKed as it opened (the proposed sizes, nothing
# typed) adds nothing: the sheet is a first start's with its comment.
put("expected/new_curve.tmp", ["<試験情報>", "</試験情報>", "<コメント>新規</コメント>", "</土の粒度試験データシート情報>"])
# Two rows typed, the graph entry picked from the title list.
TYPED_CURVE = curve_section([["75", "100"], ["53", "98.5"]] + [[s, ""] for s in SIZES[2:]], [["0.005", "12"]],
                            EMPTY_INFO[:19] + ["ピロりん酸ナトリウム", "飽和溶液", "20ml", ""], ["1", "1", "粒径加積曲線", "0", "GR0101.TIF"])
put("expected/typed_curve.tmp", ["<試験情報>"] + TYPED_CURVE + trailer("<コメント></コメント>"))
put("expected/typed_dictionary.txt", ["//Vemtra word list", "[天候]", "晴れ", "[分散剤]", "ピロりん酸ナトリウム",
                                       "ヘキサメタりん酸ナトリウム", "[END]"])

# A sheet that cannot be written: a folder stands in its place.
blocked(ED, "Grdtn")
# A curve scratch file that cannot be written: a folder in its place.
put(work("noscratch", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "noscratch" + "/CommonDic.txt", DICTIONARY)
put(work("noscratch", ED) + "/Grdtn.tmp", SIEVE + PASSING + CURVE + trailer(COMMENT))
put(work("noscratch", ED) + "/A0003.tmp/README", ["A folder in place of the scratch file."])

# Remembered check states of the section dialogs in the settings record.
put(work("settings", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "settings" + "/CommonDic.txt", DICTIONARY)
put(work("settings", ED) + "/Vav.ndx", ["Wsolc,1,1,0,0,$1", "Grdtn,1,1,0,0,$1,1,7", "_"])

# ---- the dialogs of the sieve analysis and of the fraction passing 2 mm ---------------
# The sieve-analysis section typed from empty: the first sample's No and ma,
# the retained sieves typed 2, 75, 19 (written largest first), no rows text.
TYPED_SIEVE = sieve_section(["5", "25.3"] + [""] * 23,
                            [["75", "1"] + [""] * 6, ["19"] + [""] * 7, ["2"] + [""] * 7], [""] * 22, [])
TYPED_SIEVE[-1:-1] = ["<通過分ふるい分析>", "</通過分ふるい分析>"]
put("expected/typed_A0001.tmp", TYPED_SIEVE)
put("expected/typed_sieve.tmp", TYPED_SIEVE + ["</試験情報>"] + trailer("<コメント></コメント>"))


def passing_section(head, readings, groups):
    out = fill(t, head)
    for r in readings:
        out += fill(["<通過分分析_沈降分析>"] + [V(e) for e in (
            "測定時間", "経過時間", "浮ひょう小数読", "浮ひょう読", "測定時水温", "有効深", "計算過程式", "粒径", "補正係数",
            "加積通過率", "通過質量百分率")] + ["</通過分分析_沈降分析>"], r)
    for g in groups:
        out += fill(["<通過分分析_ふるい分析>"] + [V("通過分分析_" + e) for e in (
            "ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量", "加積残留率", "加積通過率",
            "通過質量百分率")] + ["</通過分分析_ふるい分析>"], g)
    if not groups:
        out += ["<通過分分析_ふるい分析>", "</通過分分析_ふるい分析>"]
    return out + ["</ふるい通過分分析>"]


# Readings typed with elapsed times 5, 1, 2, a row with only a clock time and
# one with only a temperature: written by elapsed time, the clock-time row
# first (as 0), the temperature row last; a new dispersing agent.
EMPTY_HEAD = [""] * 32


def reading(clock="", elapsed="", r="", temperature=""):
    return [clock, elapsed, r, "", temperature] + [""] * 6


put("expected/order_A0002.tmp", passing_section(
    EMPTY_HEAD[:27] + ["新しい分散剤", "", "10ml", "", ""],
    [reading("9:58"), reading("", "1", "30.0"), reading("", "2", "28.0"), reading("10:05", "5", "20.0"),
     reading(temperature="18.5")], []))
put("expected/order_dictionary.txt", ["//Vemtra word list", "[天候]", "晴れ", "[分散剤]", "新しい分散剤", "ピロりん酸ナトリウム",
                                       "ヘキサメタりん酸ナトリウム", "[END]"])

# A section whose first reading is at 0:10, 20 minutes after a start before
# midnight.
put(work("midnight", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "midnight" + "/CommonDic.txt", DICTIONARY)
put(work("midnight", ED) + "/Grdtn.tmp", ["<試験情報>"] + passing_section(
    EMPTY_HEAD, [reading("0:10", "20", "25.0"), reading("0:50", "60", "20.0")], []) + ["</試験情報>"] +
    trailer("<コメント></コメント>"))

# Remembered check states after a restart.
put(work("states", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "states" + "/CommonDic.txt", DICTIONARY)
put(work("states", ED) + "/Vav.ndx", ["Grdtn,1,1,0,0,$0,1,0", "_"])

# A rows text of 15 groups (one more than the sieve dialog holds).
GROUPS15 = [["%.3f" % (0.9 - 0.05 * i), str(i + 1)] + [""] * 7 for i in range(15)]
put(work("groups15", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "groups15" + "/CommonDic.txt", DICTIONARY)
put(work("groups15", ED) + "/Grdtn.tmp", sieve_section([""] * 25, [], [""] * 22, GROUPS15) + ["</試験情報>"] +
    trailer("<コメント></コメント>"))

# A sieve-analysis section of 17 retained sieves, one more than the
# dialog's 16 rows: the dialog takes them all.
ROWS17 = [[str(90 - 5 * i), str(i + 1), "", "", "", "", "", ""] for i in range(17)]
SIEVE17 = sieve_section([""] * 25, ROWS17, [""] * 22, [["0.850"] + [""] * 8])
put(work("sieve17", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "sieve17" + "/CommonDic.txt", DICTIONARY)
put(work("sieve17", ED) + "/Grdtn.tmp", SIEVE17 + PASSING + CURVE + trailer(COMMENT))

# A sieve-analysis scratch file that cannot be written: a folder in its place.
put(work("noscratch1", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "noscratch1" + "/CommonDic.txt", DICTIONARY)
put(work("noscratch1", ED) + "/A0001.tmp/README", ["A folder in place of the scratch file."])

# The full sheet with the last retained-sieve block without its closing line
# and the last passing-sieve block opened twice.
put(work("unclosed", ED) + "/VeskSiti.tmp", SITE)
put(BASE % "unclosed" + "/CommonDic.txt", DICTIONARY)
put(work("unclosed", ED) + "/Grdtn.tmp", damaged(SIEVE + PASSING + CURVE + trailer(COMMENT), left_out=[67], twice=[109]))

# Sieve rows of the fraction passing holding ",", a double quote and "$".
SIEVE_AWKWARD = sieve_section(
    ["12"] + [""] * 24, [["75", "1", "280.1", "280.1", "0", "0", "0", "100"]], [""] * 22,
    [["0.850", "4,5", "112.0", "110.2", "1.8", "1.8", "0.5", "99.5", "82.6"],
     ["0.075", "\"q\"6", "$1", "1$,", "\"", ",", "19.2", "80.8", "67.1"]])
put(work("awkward", ED) + "/VeskSiti.tmp", SITE)
put(work("awkward", ED) + "/Grdtn.tmp", SIEVE_AWKWARD + ["</試験情報>"] + trailer(COMMENT))

# The full section with the second reading's elapsed time edited in its
# cell from 5 to 15: its clock time follows (elapsed_cell.scn).
put("expected/elapsed_cell_A0002.tmp", [line.replace("<測定時間>10:05<", "<測定時間>10:15<").replace(
    "<経過時間>5<", "<経過時間>15<") for line in PASSING])
