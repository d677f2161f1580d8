#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the Dbshr scenarios beside
# this script: UTF-8 text here, saved in code page 932 with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
ROOT = "土の圧密_定体積_定圧_一面せん断試験データシート情報"
SOILS = ["埋土", "粘土", "砂"]
HISTORY = ["定圧載荷", "空気圧"]
DICTIONARY = ["[供試体の作成方法]", "トリミング", "締固め", "[END]"]


def e(name, value):
    return "<%s>%s</%s>" % (name, esc(value), name)


def header(v):
    names = ["土質名称", "最大粒径", "試料の状態", "土粒子の密度", "液性限界", "塑性限界"]
    machine = ["垂直力の加圧形式", "垂直力荷重計の位置", "垂直力載荷装置の位置", "可動箱", "すき間の設定方法", "すき間の大きさ"]
    return (["<試験情報>", "<試料情報>"] + [e(n, x) for n, x in zip(names, v[:6])] + ["</試料情報>", "<試験機の形式>"]
            + [e(n, x) for n, x in zip(machine, v[6:])] + ["</試験機の形式>"])


def trailer(v, graphs, comment):
    total = ["正規圧密_c", "正規圧密_φ", "正規圧密tan_φ", "過圧密_c", "過圧密_φ", "過圧密tan_φ"]
    effective = ["正規圧密_c_dash", "正規圧密_φ_dash", "過圧密_c_dash", "過圧密_φ_dash"]
    return (["<強度定数>", "<全応力>"] + [e(n, x) for n, x in zip(total, v[:6])] + ["</全応力>", "<有効応力>"]
            + [e(n, x) for n, x in zip(effective, v[6:])] + ["</有効応力>", "</強度定数>"] + graphs
            + ["</試験情報>", e("コメント", comment), "</%s>" % ROOT])


INFO = ["供試体No", "直径", "高さ", "断面積", "作製方法", "供試体_カッターリング質量", "カッターリング質量", "供試体質量",
        "炉乾燥供試体質量"]
WATER = ["容器No", "ma", "mb", "mc", "w"]
CELL = ["せん断力用容量", "せん断力用較正係数", "垂直力用容量", "垂直力用較正係数"]
INITIAL = ["初期状態_高さ", "初期状態_湿潤質量", "初期状態_炉乾燥質量", "初期状態_含水比", "初期状態_実質高さ",
           "初期状態_湿潤密度", "初期状態_乾燥密度", "初期状態_間隙比", "初期状態_飽和度"]
AFTER = ["圧密時間", "最終圧密量", "圧密後_高さ", "圧密後_乾燥密度", "圧密後_間隙比"]
CONS = ["圧密過程_測定時刻", "圧密過程_経過時間", "圧密量の読み", "圧密量"]
SHEAR = ["せん断過程_測定時刻", "せん断過程_経過時間", "せん断変位", "せん断応力_荷重計読み", "せん断応力_τ",
         "垂直応力_荷重計読み", "垂直応力_σ", "垂直変位"]
PEAK = ["定体積せん断強さ", "定圧せん断強さ", "せん断力最大時_せん断変位", "せん断力最大時_垂直応力", "せん断力最大時_垂直変位"]


def group(tag_name, names, values):
    return ["<%s>" % tag_name] + [e(n, x) for n, x in zip(names, values)] + ["</%s>" % tag_name]


def specimen(v, cons, shear):
    """v: the 52 values of columns 1 to 45 and 48 to 54 in order."""
    v = list(v) + [""] * 60
    out = ["<供試体>"] + group("供試体情報", INFO, v[0:9]) + group("試験条件", ["圧密応力", "せん断変位速度"], v[9:11])
    for k in range(3):
        out += group("削りくずによる含水比", WATER, v[11 + 5 * k:16 + 5 * k])
    out += [e("平均含水比", v[26])] + group("荷重計", CELL, v[27:31]) + group("初期状態", INITIAL, v[31:40])
    out += group("圧密後", AFTER, v[40:45])
    out += sum((group("圧密過程", CONS, r) for r in cons), []) or ["<圧密過程>", "</圧密過程>"]
    out += sum((group("せん断過程", SHEAR, r) for r in shear), []) or ["<せん断過程>", "</せん断過程>"]
    out += group("せん断力最大時", PEAK, v[45:50])
    return out + [e("垂直変位最大変動幅", v[50]), e("垂直応力最大変動率", v[51]), "</供試体>"]


def full_values(no, stress):
    return ([str(no), "6.0", "2.0", "28.27", "トリミング", "152.3", "60.1", "92.2", "60.5", stress, "0.2"]
            + ["C-%d%d" % (no, k) + "" for k in range(1)] + ["45.1", "40.2", "20.0", "24.5"]
            + ["C-%d2" % no, "46.0", "41.0", "20.5", "24.4"] + ["C-%d3" % no, "44.9", "40.1", "19.9", "23.8"]
            + ["24.2", "1.0", "0.998", "5.0", "1.002", "2.000", "92.2", "74.0", "24.6", "1.131", "1.63", "1.31",
               "1.07", "62.0", "1440", "0.123", "1.877", "1.40", "0.90", "45.2", "%s.0" % stress, "3.1", "0.05",
               "0.08", "2.5", "1.5"])


def drive(name, sheet=None, history=True):
    base = "fixtures/%s/c/Brenhol/Vemtra%d" % (name, ED)
    put(base + "/Mst/Zbn.mst", SOILS)
    put(base + "/CommonDic.txt", DICTIONARY)
    put(work(name, ED) + "/VeskSiti.tmp", SITE)
    if history:
        put(work(name, ED) + "/DicDbshrS.txt", HISTORY)
    if sheet is not None:
        put(work(name, ED) + "/Dbshr.tmp", sheet)


def graph(n, title, orientation, image):
    return ['<グラフ DTD_version="04">', "<グラフ基本情報>", e("グラフ番号", n), e("繰返し番号", "1"),
            e("グラフタイトル", title), e("グラフの向き", orientation), "</グラフ基本情報>",
            e("イメージファイル名", image), "</グラフ>"]


GRAPH1 = graph("1", "圧密量-時間曲線", "0", "GR0101.TIF")
GRAPH2 = graph("3", "せん断応力-垂直応力グラフ", "1", "GR0301.JPG")

HEAD_FULL = ["粘土", "2.0", "1", "2.650", "52.1", "24.3", "定圧載荷", "1", "2", "1", "すき間設定用ねじ", "0.2"]
TAIL_FULL = ["10.5", "25.3", "0.473", "12.0", "22.1", "0.406", "5.2", "30.1", "6.0", "28.4"]
CONS1 = [["10.30", "0", "0.000", "0.000"], ["10.31", "1", "0.052", "0.052"], ["11.00", "30", "0.110", "0.110"]]
SHEAR1 = [["13.00", "0", "0.00", "0", "0.0", "50", "100.0", "0.000"],
          ["13.01", "1", "0.20", "12", "15.2", "51", "101.1", "-0.010"]]
SPECIMENS = (specimen(full_values(1, "100"), CONS1, SHEAR1)
             + specimen(full_values(2, "200"), [["9.05", "0", "0.000", "0.000"], ["9.06", "1", "0.061", "0.061"],
                                                ["9.35", "30", "0.140", "0.140"]],
                        [["14.00", "0", "0.00", "0", "0.0", "99", "200.0", "0.000"],
                         ["14.02", "2", "0.40", "25", "31.0", "101", "202.0", "-0.020"]]))
FULL = header(HEAD_FULL) + SPECIMENS + trailer(TAIL_FULL, GRAPH1 + GRAPH2, "一面 <CU> & 補足 ｶﾅ")

reset()
drive("full", FULL)
# The full sheet with specimen 1's last shear reading without its closing
# line and specimen 2 opened twice.
drive("unclosed", damaged(FULL, left_out=[117], twice=[128]))
drive("new", history=False)


def number_of(lines, line, nth=1):
    """The number (from 1) of the nth line that reads `line`."""
    return [n for n, l in enumerate(lines, 1) if l == line][nth - 1]


# The full sheet with value lines swapped with a block's edge beside them:
# specimen 1's first consolidation reading's time with its opening line,
# its mean water content with the load cell's opening line, its last shear
# reading's vertical displacement with the reading's closing line, and
# specimen 2's peak block's closing line with the line after it.
drive("edges_swapped", damaged(FULL, swapped=[
    number_of(FULL, "<圧密過程>"), number_of(FULL, e("平均含水比", "24.2")),
    number_of(FULL, e("垂直変位", "-0.010")), number_of(FULL, "</せん断力最大時>", 2)]))

# The full sheet with block lines swapped: the closing line of specimen 1's
# first consolidation reading with the next one's opening line, and
# specimen 2's closing line of its details with the opening line of its
# conditions.
drive("blocks_swapped", damaged(FULL, swapped=[
    number_of(FULL, "</圧密過程>"), number_of(FULL, "</供試体情報>", 2)]))

# Specimen 1 without shear readings (its bare pair of lines), and that
# sheet with the pair's opening line lost.
EMPTY_SHEAR = (header(HEAD_FULL) + specimen(full_values(1, "100"), CONS1, [])
               + specimen(full_values(2, "200"), CONS1, SHEAR1) + trailer(TAIL_FULL, GRAPH1, "空の過程"))
drive("empty_shear", EMPTY_SHEAR)
drive("empty_shear_lost", damaged(EMPTY_SHEAR, left_out=[number_of(EMPTY_SHEAR, "<せん断過程>")]))

# Hand-written: a specimen before "<試験情報>" (not taken), two "<過圧密_c>"
# lines (collected in one control), a specimen without reading blocks.
EDGE = (["<供試体>", e("供試体No", "9"), "</供試体>"] + header(["砂", "", "2"])
        + ["<供試体>", "<供試体情報>", e("供試体No", "1"), e("直径", "6.0"), e("高さ", "2.0"), e("断面積", "28.27"),
           "</供試体情報>", "</供試体>"]
        + ["<強度定数>", "<全応力>", e("過圧密_c", "1"), e("過圧密_c", "2"), "</全応力>", "</強度定数>", "</試験情報>",
           "<コメント/>", "</%s>" % ROOT])
drive("edge", EDGE)
EDGE_OUT = (header(["砂", "", "2"] + [""] * 9)
            + ["<供試体>", "<供試体情報>", e("供試体No", "1"), e("直径", "6.0"), e("高さ", "2.0"), e("断面積", "28.27"),
               "</供試体情報>", "</供試体>"]
            + trailer(["", "", "", "12"] + [""] * 6, [], ""))
put("expected/edge.tmp", EDGE_OUT)

# Typed from a first start.
TYPED = (header(["砂", "0.85", "2", "2.70", "", "", "空気圧", "2", "1", "2", "ねじ", "0.3"]) +
         trailer(["1.5", "30.2"] + [""] * 8, [], "typed"))
put("expected/typed.tmp", TYPED)
put("expected/typed_history.txt", ["空気圧"])

# Specimens typed 10, 9, A with the sort box ticked: written A, 9, 10, each
# without readings (the bare pairs).
put("expected/sorted.tmp", specimen(["A"], [], []) + specimen(["9"], [], []) + specimen(["10"], [], []))

# Specimens 1, 2 and 3 typed one after another, the last two added.
put("expected/specimens_typed.tmp", specimen(["1", "6.0"], [], []) + specimen(["2", "6.1"], [], [])
    + specimen(["3", "6.2"], [], []))

# Sixteen specimens without readings: the grid is full.
drive("full16", header([""] * 12) + sum((specimen([str(n)], [], []) for n in range(1, 17)), [])
      + trailer([""] * 10, [], ""))

# Eighteen specimens without readings, more than the grid's 16 rows: the
# specimen dialog takes them all.
drive("eighteen", header([""] * 12) + sum((specimen([str(n)], [], []) for n in range(1, 19)), [])
      + trailer([""] * 10, [], ""))

# The reading dialogs' edge cases, one specimen each:
# 1 a consolidation reading without elapsed time after the first, shear
#   readings whose displacement is empty in the first, one clock time
#   stored with ":";
# 2 row 1 at 10.30 after 15 minutes (start 10.15);
# 3 row 1 without clock time (no start time);
# 4 fifty-two readings of each kind (both grids full);
# 5 fifty-three consolidation readings (one more than the grid shows).
def cons_readings(n):
    return [["%d.%02d" % (9 + k // 60, k % 60), str(k), "0.%03d" % k, "0.%03d" % k] for k in range(n)]


def shear_readings(n):
    return [["%d.%02d" % (13 + k // 60, k % 60), str(k), "%.1f" % (k / 10), str(k), "%.1f" % k, "50", "100.0",
             "0.000"] for k in range(n)]


READINGS = (header([""] * 12)
            + specimen(["1"], [["10.31", "1", "0.05", "0.05"], ["10.00", "", "0.5", ""]],
                       [["14:00", "0", "", "0", "0.0", "50", "100.0", "0.000"],
                        ["14.01", "1", "0.2", "12", "15.2", "51", "101.1", "-0.010"],
                        ["14.02", "2", "0.1", "25", "31.0", "52", "102.0", "-0.020"]])
            + specimen(["2"], [["10.30", "15", "0.1", "0.1"]], [])
            + specimen(["3"], [["", "15", "0.1", "0.1"]], [])
            + specimen(["4"], cons_readings(52), shear_readings(52))
            + specimen(["5"], cons_readings(53), [])
            + trailer([""] * 10, [], ""))
drive("readings", READINGS)

# The specimen section of the readings typed from empty.
put("expected/readings_typed.tmp",
    specimen(["1"], [["9.05", "-2", "0.00", ""], ["9.30", "0.5", "0.10", "0.10"], ["9.30", "0.7", "0.12", "0.02"]],
             [["", "3", "0.1", "", "", "", "", ""], ["", "", "0.3", "12", "", "", "", ""],
              ["", "", "0.5", "20", "", "", "", ""]]))

# ---- readings whose values hold ",", a double quote or "$" ------------------------------
AWKWARD = (header(HEAD_FULL)
           + specimen(full_values(1, "100"), [["10.30", "0", "\"0.052", "0,0"], ["10.31", "1", "$0.1", "0.1$,"]],
                      [["13.00", "0", "\"", ",", "$", "50", "100.0", "0.000"]])
           + trailer(TAIL_FULL, [], "記号"))
drive("awkward", AWKWARD)
