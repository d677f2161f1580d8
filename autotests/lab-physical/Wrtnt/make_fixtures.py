#!/usr/bin/env python3
# Writes the fixture drives and expected files of the Wrtnt scenarios beside
# this script: UTF-8 text here, saved in code page 932 (iconv) with CR LF
# line ends. Run it again after changing it; the scenarios compare bytes.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import init, put, esc, reset  # noqa: E402

init(__file__)

BASE = "c/Brenhol/Vemtra2017"  # the default base folder on drive C
WORK = BASE + "/A2017"
SITE = ["VEMTRA-SITE 2017 現場W", "No.7 試料キ", "3.00", "3.80"]
DICTIONARY = ["// 共通辞書", "[試料の状態]", "乱さない試料", "締固めた試料", "[供試体の作成方法]", "トリミング",
              "締固め", "[END]"]
SOILS = ["分類,記号", "埋土,B", "シルト質砂,SM", "粘土,C"]


def el(name, value):
    return "<%s>%s</%s>" % (name, esc(value), name)


def values(names, given):
    given = list(given) + [""] * (len(names) - len(given))
    return [el(n, v) for n, v in zip(names, given)]


# ---- the specimen sections -------------------------------------------------------

SUCTION_STAGE = ["吸引法加圧法_測定段階", "供試体中心とビューレットの水位との高低差", "負荷した圧力",
                 "吸引法加圧法_土中水のポテンシャル", "吸引法加圧法_直接測定_容器No", "吸引法加圧法_直接測定_ma",
                 "吸引法加圧法_直接測定_mb", "吸引法加圧法_直接測定_mc", "吸引法加圧法_直接測定_w", "排水量の読み",
                 "排水質量", "排水量から計算_供試体質量", "排水量から計算_含水比", "吸引法加圧法_体積含水率_供試体体積",
                 "吸引法加圧法_体積含水率_乾燥密度", "吸引法加圧法_体積含水率_体積含水率"]
SUCTION_AFTER = ["最終段階終了後_容器No", "最終段階終了後_容器質量", "最終段階終了後_供試体_容器質量",
                 "最終段階終了後_供試体質量", "最終段階終了後_炉乾燥供試体_容器質量", "最終段階終了後_炉乾燥供試体質量"]
CENTRIFUGE_STAGE = ["遠心法_測定段階", "ろ紙面の回転半径", "供試体中央の回転半径", "回転数",
                    "遠心法_設定_土中水のポテンシャル", "停止後の供試体中央の回転半径", "遠心法_補正_土中水のポテンシャル",
                    "遠心法_直接測定_容器No", "遠心法_直接測定_ma", "遠心法_直接測定_mb", "遠心法_直接測定_mc",
                    "遠心法_直接測定_w", "遠心法_質量から計算_供試体_容器質量", "遠心法_質量から計算_供試体質量",
                    "遠心法_質量から計算", "遠心法_体積含水率_供試体体積", "遠心法_体積含水率_乾燥密度",
                    "遠心法_体積含水率_体積含水率"]
CENTRIFUGE_OVEN = ["炉乾燥質量_容器No", "炉乾燥質量_炉乾燥供試体_容器質量", "炉乾燥質量_容器質量",
                   "炉乾燥質量_炉乾燥供試体質量"]


def suction_stage(v):
    v = list(v) + [""] * (16 - len(v))
    n = SUCTION_STAGE
    return (["<吸引法加圧法_測定>", el(n[0], v[0]), "<吸引法加圧法_土中水ポテンシャル>"]
            + [el(n[i], v[i]) for i in (1, 2, 3)]
            + ["</吸引法加圧法_土中水ポテンシャル>", "<吸引法加圧法_含水比>", "<吸引法加圧法_直接測定>"]
            + [el(n[i], v[i]) for i in (4, 5, 6, 7, 8)]
            + ["</吸引法加圧法_直接測定>", "<吸引法加圧法_排水量から計算>"]
            + [el(n[i], v[i]) for i in (9, 10, 11, 12)]
            + ["</吸引法加圧法_排水量から計算>", "</吸引法加圧法_含水比>", "<吸引法加圧法_体積含水率>"]
            + [el(n[i], v[i]) for i in (13, 14, 15)]
            + ["</吸引法加圧法_体積含水率>", "</吸引法加圧法_測定>"])


def suction_specimen(no, stages, after):
    out = ["<吸引法加圧法_供試体>", el("吸引法加圧法_供試体No", no), "<吸引法加圧法>"]
    for s in stages:
        out += suction_stage(s)
    return out + ["<最終段階終了後>"] + values(SUCTION_AFTER, after) + [
        "</最終段階終了後>", "</吸引法加圧法>", "</吸引法加圧法_供試体>"]


def centrifuge_stage(v):
    v = list(v) + [""] * (18 - len(v))
    n = CENTRIFUGE_STAGE
    return (["<遠心法_測定>", el(n[0], v[0]), "<遠心法_土中水ポテンシャル>", "<遠心法_土中水ポテンシャル_設定>"]
            + [el(n[i], v[i]) for i in (1, 2, 3, 4)]
            + ["</遠心法_土中水ポテンシャル_設定>", "<遠心法_土中水ポテンシャル_補正>"]
            + [el(n[i], v[i]) for i in (5, 6)]
            + ["</遠心法_土中水ポテンシャル_補正>", "</遠心法_土中水ポテンシャル>", "<遠心法_含水比>", "<遠心法_直接測定>"]
            + [el(n[i], v[i]) for i in (7, 8, 9, 10, 11)]
            + ["</遠心法_直接測定>", "<遠心法_供試体質量から計算>"]
            + [el(n[i], v[i]) for i in (12, 13, 14)]
            + ["</遠心法_供試体質量から計算>", "</遠心法_含水比>", "<遠心法_体積含水率>"]
            + [el(n[i], v[i]) for i in (15, 16, 17)]
            + ["</遠心法_体積含水率>", "</遠心法_測定>"])


def centrifuge_specimen(no, container, stages, oven):
    """oven: the values of <炉乾燥質量_容器No>, ..._炉乾燥供試体_容器質量, ..._容器質量, ..._炉乾燥供試体質量."""
    out = ["<遠心法_供試体>", el("遠心法_供試体No", no), "<遠心法>", "<遠心法_容器>",
           el("遠心法_容器No", container[0]), el("遠心法_容器質量", container[1]), "</遠心法_容器>"]
    for s in stages:
        out += centrifuge_stage(s)
    return out + ["<遠心法_炉乾燥質量>"] + values(CENTRIFUGE_OVEN, oven) + [
        "</遠心法_炉乾燥質量>", "</遠心法>", "</遠心法_供試体>"]


def graph(n, m, title, orientation, image):
    return ['<グラフ DTD_version="04">', "<グラフ基本情報>", el("グラフ番号", n), el("繰返し番号", m),
            el("グラフタイトル", title), el("グラフの向き", orientation), "</グラフ基本情報>",
            el("イメージファイル名", image), "</グラフ>"]


# ---- the sheet -------------------------------------------------------------------

HEADER = ["土質名称", "試料の状態", "供試体作成方法", "供試体の状態", "試験過程", "吸引法加圧法_試験方法"]


def sheet(header=(), suction=(), centrifuge=(), points=(), graphs=(), comments=("",)):
    h = dict(zip(HEADER, list(header) + [""] * 6))
    out = ["<試験情報>", "<試料情報>", el("土質名称", h["土質名称"]), el("試料の状態", h["試料の状態"]),
           "</試料情報>", "<供試体情報>", el("供試体作成方法", h["供試体作成方法"]),
           el("供試体の状態", h["供試体の状態"]), "</供試体情報>", "<試験条件>", el("試験過程", h["試験過程"]),
           el("吸引法加圧法_試験方法", h["吸引法加圧法_試験方法"]), "</試験条件>"]
    out += list(suction) + list(centrifuge) + ["<試験結果>"]
    for p in points:
        p = list(p) + [""] * (4 - len(p))
        out += ["<水分特性>", el("試験方法", p[0]), el("水分特性_土中水のポテンシャル", p[1]),
                el("水分特性_含水比", p[2]), el("水分特性_体積含水率", p[3]), "</水分特性>"]
    out += list(graphs) + ["</試験結果>", "</試験情報>"]
    out += [el("コメント", c) for c in comments]
    return out + ["</土の保水性試験データシート情報>"]


def drive(name, sheet_lines=None, extra=None):
    put("fixtures/%s/%s/CommonDic.txt" % (name, BASE), DICTIONARY)
    put("fixtures/%s/%s/Mst/Zbn.mst" % (name, BASE), SOILS)
    put("fixtures/%s/%s/VeskSiti.tmp" % (name, WORK), SITE)
    if sheet_lines is not None:
        put("fixtures/%s/%s/Wrtnt.tmp" % (name, WORK), sheet_lines)
    for file_name, lines in (extra or {}).items():
        put("fixtures/%s/%s/%s" % (name, WORK, file_name), lines)


reset()

S1_STAGES = [["1", "10", "", "-10", "A1", "25.12", "22.31", "10.21", "23.2", "5.0", "4.9", "60.12", "23.5", "100.0",
              "1.451", "34.1"],
             ["2", "50", "", "-50", "A2", "24.80", "22.10", "10.20", "22.7", "7.5", "7.3", "58.20", "21.9", "99.8",
              "1.452", "31.8"]]
SUCTION = (suction_specimen("1", S1_STAGES, ["B1", "10.20", "120.51", "110.31", "95.12", "84.92"])
           + suction_specimen("2", [], ["B2", "10.31"]))
C1_STAGES = [["1", "12.5", "10.0", "1000", "-3.2", "9.8", "-3.1", "E1", "30.2", "26.1", "11.0", "27.2", "120.3", "109.1",
              "26.9", "100.1", "1.398", "37.6"]]
CENTRIFUGE = centrifuge_specimen("1", ["C1", "11.2"], C1_STAGES, ["D1", "98.7", "11.2", "87.5"])
POINTS = [["加圧板法", "10", "35.2", "50.1"], ["加圧膜法", "100", "30.1", "43.0"], ["遠心法", "1000", "25.3", "36.2"]]
GRAPH = graph("1", "1", "水分特性曲線", "0", "GR0101.TIF")
FULL_HEADER = ["シルト質砂", "乱さない試料", "トリミング", "1", "2", "3"]
FULL = sheet(FULL_HEADER, SUCTION, CENTRIFUGE, POINTS, GRAPH, ["保水性 <試験> & 備考"])

# A full sheet: reload, OK, byte for byte; its three scratch files.
drive("full", FULL)
put("expected/full_B0001.tmp", SUCTION)
put("expected/full_B0002.tmp", CENTRIFUGE)
put("expected/full_B0000.tmp", GRAPH)
put("expected/full_dictionary.txt", DICTIONARY)

# A sheet without a centrifuge section and a stale "\B0002.tmp" of another sheet.
NO_CENTRIFUGE = sheet(FULL_HEADER, SUCTION, [], POINTS, GRAPH, ["保水性"])
drive("stale", NO_CENTRIFUGE, {"B0002.tmp": centrifuge_specimen("9", ["Z9", "99.9"], [], ["Z", "9", "9", "9"])})

# Two comment lines, a coded value and a point numbered 5 in row 1 (typed).
drive("comments", sheet(["粘土", "締固めた試料", "締固め", "2", "1", "4"], [], [], [["蒸気圧法", "5000", "10.1", "15.2"]],
                        [], ["一行目、", "二行目"]))
put("expected/comments_after_ok.tmp",
    sheet(["粘土", "新しい状態", "締固め", "1", "1", "4"], [], [], [["蒸気圧法", "5000", "10.1", "15.2"]], [],
          ["一行目、二行目"]))

put("expected/comments_dictionary.txt", ["// 共通辞書", "[試料の状態]", "新しい状態", "乱さない試料", "締固めた試料",
                                         "[供試体の作成方法]", "締固め", "トリミング", "[END]"])

# Nothing yet: a sheet typed from empty.
drive("new")
put("expected/new.tmp", sheet(
    ["シルト質砂", "乱さない試料", "トリミング", "1", "1", "2"],
    suction_specimen("1", [["1", "10", "", "-10"]], ["B1", "10.2"]),
    [], [["減圧法", "10", "30.5", "45.1"]], graph("1", "1", "水分特性曲線", "0", "GR0101.TIF"), ["新規"]))
put("expected/new_dictionary.txt", DICTIONARY)

# The first point of a new sheet added, then its w overwritten.
put("expected/first_point.tmp", sheet((), [], [], [["", "5.55", "30.5"]]))

# A point typed as No 5 in row 1 is written without its number.
put("expected/point_no5.tmp", sheet((), [], [], [["減圧法", "10", "30.5", "45.1"]]))
drive("point5", sheet((), [], [], [["減圧法", "10", "30.5", "45.1"]]))

# Stages for the measurement dialog: a specimen with three stages (3, 1, 2)
# and one with eight stages (the dialog shows six).
drive("stages", sheet((), suction_specimen("1", [["3", "30"], ["1", "10"], ["2", "20"]], [])
                      + suction_specimen("2", [[str(i), str(10 * i)] for i in range(1, 9)], [])))
put("expected/stages_sorted_B0001.tmp", suction_specimen("1", [["1", "10"], ["2", "20"], ["3", "30"]], [])
    + suction_specimen("2", [[str(i), str(10 * i)] for i in range(1, 9)], []))
put("expected/stages_cancel_B0001.tmp", suction_specimen("1", [["3", "30"], ["1", "10"], ["2", "20"]], [])
    + suction_specimen("2", [[str(i), str(10 * i)] for i in range(1, 9)], []))

# A stage without a number between numbered ones, and a specimen without stages.
GAP = suction_specimen("1", [["1", "10"], ["", "20"], ["3", "30"]], []) + suction_specimen("2", [], ["B2"])
drive("gap", sheet((), GAP))
put("expected/gap_B0001.tmp", GAP)

# An older centrifuge sheet: "<炉乾燥質量_容器No>" holds a mass, its neighbour a number.
OLDER = centrifuge_specimen("1", ["C1", "11.2"], [], ["98.7", "D1", "11.2", "87.5"])
drive("older", sheet((), [], OLDER))
put("expected/older_B0002.tmp", OLDER)
put("expected/typed_B0002.tmp", centrifuge_specimen("1", ["", ""], [], ["D7", "98.7"]))

# The graph entry typed in dialog 131.
put("expected/graph_B0000.tmp", graph("1", "2", "", "", "GR0102.TIF"))

# The automatic-increment flag kept in the settings record.
drive("settings", None, {"Vav.ndx": ["Wrtnt,1,1,0,0,$1,0,0", "_"]})
