#!/usr/bin/env python3
# Writes the fixture drives and expected files of the Ucmpr scenarios beside
# this script: UTF-8 text here, saved in code page 932 (iconv) with CR LF
# line ends. Run it again after changing it; the scenarios compare bytes.
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = "c/Brenhol/Vemtra2017"          # the default base folder on drive C
WORK = BASE + "/A2017"
SITE = ["VEMTRA-SITE 2017 現場U", "No.5 試料エ", "3.00", "3.80"]


def put(rel, lines):
    """Writes the lines (UTF-8) to HERE/rel in code page 932 with CR LF."""
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(line + "\r\n" for line in lines)
    data = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                          capture_output=True, check=True).stdout
    with open(path, "wb") as f:
        f.write(data)


def esc(value):
    return value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def el(name, value):
    return "<%s>%s</%s>" % (name, esc(value), name)


# ---- the sheet -------------------------------------------------------------------

CONDITIONS = ["ひずみ速度", "荷重計No", "荷重計容量", "較正係数"]
INITIAL = ["試料の状態", "直径", "直径", "直径", "高さ", "高さ", "高さ", "平均直径", "平均高さ", "断面積", "質量"]
WATER = ["容器No", "ma", "mb", "mc", "含水比w"]
STEP = ["圧縮量", "圧縮ひずみ", "荷重計の読み", "圧縮力", "圧縮応力"]
RESULTS = ["一軸圧縮強さ", "破壊ひずみ", "変形係数", "鋭敏比"]


def values(names, given):
    given = list(given) + [""] * (len(names) - len(given))
    return [el(n, v) for n, v in zip(names, given)]


def specimen_block(s):
    """s: dict no, cond(4), initial(11), water [5, 5, 5], mean, density, steps [5...], results(4), sketch."""
    out = ["<供試体>", el("供試体No", s.get("no", "")), "<試験条件>"]
    out += values(CONDITIONS, s.get("cond", [])) + ["</試験条件>", "<初期状態>"]
    out += values(INITIAL, s.get("initial", []))
    water = s.get("water", [[], [], []])
    for w in water:
        out += ["<含水比>"] + values(WATER, w) + ["</含水比>"]
    out += [el("含水比平均値", s.get("mean", "")), el("湿潤密度", s.get("density", "")), "</初期状態>"]
    steps = s.get("steps", [])
    if not steps:
        out += ["<軸圧縮過程>", "</軸圧縮過程>"]
    for st in steps:
        out += ["<軸圧縮過程>"] + values(STEP, st) + ["</軸圧縮過程>"]
    out += ["<試験結果>"] + values(RESULTS, s.get("results", [])) + ["</試験結果>"]
    out += [el("供試体スケッチ", s.get("sketch", "")), "</供試体>"]
    return out


def sheet(header, specimens, graph=("", "", "", "", ""), comment=""):
    out = ["<試験情報>", "<試料情報>", el("土質名称", header[0]), el("液性限界", header[1]),
           el("塑性限界", header[2]), "</試料情報>"]
    for s in specimens:
        out += specimen_block(s)
    out += ['<グラフ DTD_version="04">', "<グラフ基本情報>", el("グラフ番号", graph[0]), el("繰返し番号", graph[1]),
            el("グラフタイトル", graph[2]), el("グラフの向き", graph[3]), "</グラフ基本情報>",
            el("イメージファイル名", graph[4]), "</グラフ>"]
    out += ["</試験情報>", el("コメント", comment), "</土の一軸圧縮試験データシート情報>"]
    return out


# ---- drives ------------------------------------------------------------------------

DICTIONARY = ["// 共通辞書", "[END]"]
SOILS = ["分類,記号", "埋土,B", "シルト質砂,SM", "粘土,C"]


def drive(name, sheet_lines=None):
    put("fixtures/%s/%s/CommonDic.txt" % (name, BASE), DICTIONARY)
    put("fixtures/%s/%s/Mst/Zbn.mst" % (name, BASE), SOILS)
    put("fixtures/%s/%s/VeskSiti.tmp" % (name, WORK), SITE)
    if sheet_lines is not None:
        put("fixtures/%s/%s/Ucmpr.tmp" % (name, WORK), sheet_lines)
    else:
        put("fixtures/%s/%s/README" % (name, WORK), ["No data sheet yet."])


for d in ("fixtures", "expected"):
    shutil.rmtree(os.path.join(HERE, d), ignore_errors=True)

FIVE_STEPS = [["0.00", "0.000", "0", "0", "0"], ["0.02", "0.020", "12", "3.5", "1.8"],
              ["0.04", "0.040", "25", "7.3", "3.7"], ["0.06", "0.060", "33", "9.6", "4.9"],
              ["0.08", "0.080", "38", "11.1", "5.6"]]
SPECIMENS = [
    {"no": "1", "cond": ["1.0", "L-3", "500", "0.292"],
     "initial": ["乱さない", "35.0", "35.1", "35.0", "80.0", "80.1", "80.0", "35.03", "80.03", "9.64", "142.5"],
     "water": [["1", "52.1", "45.3", "20.2", "27.1"], ["2", "50.0", "43.9", "21.0", "26.6"],
               ["3", "49.2", "43.1", "20.4", "26.9"]],
     "mean": "26.9", "density": "1.847", "steps": FIVE_STEPS, "results": ["56.3", "2.5", "4.1", "3.2"],
     "sketch": "SK01.TIF"},
    # A step whose ΔH is not a number is kept after the numbered ones.
    {"no": "2", "cond": ["1.0"], "steps": [["0.00", "0", "0", "0", "0"], ["x", "0.1", "5", "1", "0.5"]],
     "results": ["40.2"], "sketch": "SK02.TIF"},
    # No steps: the bare pair.
    {"no": "3", "initial": ["繰返した"], "results": ["", "", "", "1.5"]},
]


def full(specimens):
    return sheet(["シルト質砂", "45.2", "23.1"], specimens, ("1", "1", "応力-ひずみ曲線", "0", "GR0101.TIF"),
                 "一軸 <JIS A 1216> & 補足 ｶﾅ")


FULL = full(SPECIMENS)
drive("full", FULL)
drive("new")

# Typed from a first start: the head, one specimen with three steps typed
# out of order, the graph entry from the title list.
TYPED = sheet(["粘土", "60.1", "30.2"],
              [{"no": "3", "cond": ["1.0"], "steps": [["0.02", "0.2", "10", "2", "1"], ["0.06", "0.6", "30", "6", "3"],
                                                       ["0.10", "1.0", "50", "10", "5"]],
                "results": ["12.5"], "sketch": "SK03.TIF"}],
              ("1", "1", "応力-ひずみ曲線", "0", ""), "")
put("expected/typed.tmp", TYPED)

# A first start whose only typing was never added: the empty sheet.
put("expected/empty.tmp", sheet(["", "", ""], []))

# Eleven specimens: the grid takes all eleven, one more than its ten rows;
# the first has 80 steps (the dialog's rows), so an 81st step cannot be
# added; a grid with ten or more used rows takes no further specimen.
EIGHTY = [["%.2f" % (i * 0.02), "", "", "", ""] for i in range(80)]
ELEVEN = [{"no": str(n), "steps": EIGHTY if n == 1 else []} for n in range(1, 12)]
drive("eleven", sheet(["", "", ""], ELEVEN))

# No specimen yet: the graph entry and the comment still reload.
drive("nospec", sheet(["粘土", "", ""], [], ("1", "2", "応力-ひずみ曲線", "1", "GR0102.JPG"), "まだ供試体なし"))

# Blocks out of the written order: the results before the steps, a block
# without "<試験結果>"; a block's values do not pass to the next one.
ODD = ["<試験情報>", "<試料情報>", el("土質名称", ""), el("液性限界", ""), el("塑性限界", ""), "</試料情報>",
       "<供試体>", el("供試体No", "1"), "<試験結果>", el("一軸圧縮強さ", "50.5"), "</試験結果>",
       "<軸圧縮過程>", el("圧縮量", "0.02"), el("圧縮ひずみ", "0.2"), "</軸圧縮過程>",
       el("供試体スケッチ", "SK01.TIF"), "</供試体>",
       "<供試体>", el("供試体No", "2"), "</供試体>",
       "</試験情報>", el("コメント", ""), "</土の一軸圧縮試験データシート情報>"]
drive("odd", ODD)

# One specimen with one step, its "</軸圧縮過程>" lost: no other block of the
# name shows where it ends, the program's layout does; OK writes the sheet
# as it was before the loss.
ONE = sheet(["シルト質砂", "45.2", "23.1"], [dict(SPECIMENS[0], steps=FIVE_STEPS[:1])],
            ("1", "1", "応力-ひずみ曲線", "0", "GR0101.TIF"), "")
drive("lost_close", [line for line in ONE if line != "</軸圧縮過程>"])
put("expected/lost_close.tmp", ONE)

# The full sheet with specimen 1's 0.02 step deleted and the force of its
# 0.04 step overwritten as 7.4.
OVERWRITTEN = FIVE_STEPS[2][:3] + ["7.4"] + FIVE_STEPS[2][4:]
put("expected/stored_key_no_row.tmp",
    full([dict(SPECIMENS[0], steps=[FIVE_STEPS[0], OVERWRITTEN] + FIVE_STEPS[3:])] + SPECIMENS[1:]))
