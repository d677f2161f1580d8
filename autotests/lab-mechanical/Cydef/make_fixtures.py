#!/usr/bin/env python3
# Writes the fixture drives and expected files of the Cydef scenarios: the
# text below (UTF-8) saved in code page 932 with CR LF line ends.
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = "c/Brenhol/Vemtra2017"  # the default base folder on drive C
WORK = BASE + "/A2017"
SITE5 = ["VEMTRA-SITE 2017 現場C", "No.7 試料カ", "6.00", "6.80", "繰返し三軸"]
SITE4 = SITE5[:4]
DICTIONARY = ["// 共通辞書", "[試料の状態]", "乱さない試料", "締固めた試料", "[供試体の作成方法]", "トリミング", "締固め",
              "[飽和方法]", "二重負圧法", "炭酸ガス法", "[軸変位測定方法]", "外部変位計", "LDT", "[回転角計]", "ポテンショ",
              "近接センサ"]
SOILS = ["// 土質名称", "埋土,0", "粘土,1", "シルト,2", "砂,3"]


def put(rel, lines):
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


def v(name):
    return (name,)


# ---- the specimen block: a tuple marks a column's value line, "*L" the stages ----
SPECIMEN = (["<供試体>", v("供試体No"), "<試験条件>"]
            + [v(n) for n in ["軸方向応力", "側方向応力", "背圧", "軸方向圧密応力", "側方向圧密応力", "異方圧密応力比"]]
            + ["</試験条件>", "<試験装置>", v("荷重計の容量"), v("トルク計の容量"), "<軸変位計>"]
            + [v(n) for n in ["軸変位計_大変位_位置", "軸変位計_大変位_種類", "軸変位計_大変位_数", "軸変位計_小変位_位置",
                              "軸変位計_小変位_種類", "軸変位計_小変位_数"]]
            + ["</軸変位計>", "<回転角計>"]
            + [v(n) for n in ["回転角計_大変位_位置", "回転角計_大変位_種類", "回転角計_大変位_数", "回転角計_小変位_位置",
                              "回転角計_小変位_種類", "回転角計_小変位_数"]]
            + ["</回転角計>", "<金属製リブ>"]
            + [v(n) for n in ["金属製リブ_数量", "金属製リブ_高さ", "金属製リブ_厚さ"]]
            + ["</金属製リブ>", v("間隙水圧経路体積変化"), "</試験装置>", "<ゴムスリーブ>", v("材質"), v("厚さ"),
               "</ゴムスリーブ>", "<圧密前>"]
            + [v(n) for n in ["圧密前_高さ", "圧密前_外径D0", "圧密前_外径Do0", "圧密前_内径"]]
            + ["</圧密前>", "<載荷条件>"]
            + [v(n) for n in ["載荷波形", "載荷周波数", "排水条件", "サイクルデータポイント数", "載荷段階数"]]
            + ["</載荷条件>", "<圧密後>"]
            + [v(n) for n in ["軸変位計の読み_圧密前", "軸変位計の読み_圧密後", "排水量の読み_圧密前", "排水量の読み_圧密後",
                              "圧密後_軸変位量", "圧密後_体積変化量", "圧密後_高さ", "圧密後_外径DC", "圧密後_外径DoC",
                              "圧密後_内径", "圧密後_体積", "圧密後_断面積", "圧密後_乾燥質量", "圧密後_乾燥密度",
                              "圧密後_間隙比", "圧密後_相対密度"]]
            + ["</圧密後>", "<間隙圧係数B>", "<間隙圧係数B_圧密前>"]
            + [v(n) for n in ["圧密前_等方応力増加量", "圧密前_間隙水圧増加量", "圧密前_測定に要した時間", "圧密前_B値"]]
            + ["</間隙圧係数B_圧密前>", "<間隙圧係数B_圧密後>"]
            + [v(n) for n in ["圧密後_等方応力増加量", "圧密後_間隙水圧増加量Δuu", "圧密後_間隙水圧増加量Δul",
                              "圧密後_測定に要した時間", "圧密後_B値"]]
            + ["</間隙圧係数B_圧密後>", "</間隙圧係数B>"]
            + [v(n) for n in ["供試体スケッチ", "試験装置スケッチ", "金属製リブスケッチ"]]
            + ["*L", "</供試体>"])
COLUMNS = sum(1 for t in SPECIMEN if isinstance(t, tuple))
assert COLUMNS == 64, COLUMNS

BEFORE = ["繰返し載荷試験前_軸変位量", "繰返し載荷試験前_体積変化量", "繰返し載荷試験前_高さ", "繰返し載荷試験前_外径Dn",
          "繰返し載荷試験前_外径Don", "繰返し載荷試験前_内径", "繰返し載荷試験前_体積", "繰返し載荷試験前_断面積",
          "繰返し載荷試験前_間隙比"]
AFTER = ["載荷後_軸変位量", "載荷後_体積変化量"]
CYCLE = ["サイクル", "片振幅軸応力", "片振幅せん断応力", "片振幅軸ひずみ", "片振幅せん断ひずみ", "等価ヤング率", "等価せん断剛性率",
         "履歴減衰率"]


def stage(values, cycles=()):
    """values: the 12 stage values; cycles: up to ten lists of 8 values."""
    values = list(values) + [""] * (12 - len(values))
    cycles = [list(c) + [""] * (8 - len(c)) for c in cycles] + [[""] * 8] * (10 - len(cycles))
    out = ["<載荷>", el("載荷段階", values[0]), "<繰返し載荷試験前>"]
    out += [el(n, x) for n, x in zip(BEFORE, values[1:10])] + ["</繰返し載荷試験前>", "<載荷後>"]
    out += [el(n, x) for n, x in zip(AFTER, values[10:12])] + ["</載荷後>"]
    for c in cycles:
        out += ["<繰返し載荷>"] + [el(n, x) for n, x in zip(CYCLE, c)] + ["</繰返し載荷>"]
    return out + ["</載荷>"]


def specimen(values, stages=()):
    """values: the 64 column values; stages: lists of stage() lines (none: one empty stage)."""
    values = list(values) + [""] * (64 - len(values))
    out, i = [], 0
    for t in SPECIMEN:
        if t == "*L":
            out += sum(stages, []) if stages else stage([])
        elif isinstance(t, tuple):
            out.append(el(t[0], values[i]))
            i += 1
        else:
            out.append(t)
    return out


def graph(n, m, title, orientation, image):
    return ['<グラフ DTD_version="04">', "<グラフ基本情報>", el("グラフ番号", n), el("繰返し番号", m),
            el("グラフタイトル", title), el("グラフの向き", orientation), "</グラフ基本情報>",
            el("イメージファイル名", image), "</グラフ>"]


SAMPLE = ["試料の状態", "供試体の作製方法", "飽和方法", "圧密条件", "土質名称", "土粒子の密度", "液性限界", "塑性限界",
          "最小乾燥密度", "最大乾燥密度"]
CLOSING = ("</地盤材料の変形特性を求めるための繰返し三軸試験_土の変形特性を求めるための中空円筒供試体による"
           "繰返しねじりせん断試験データシート情報>")


def sheet(sample, specimens, graphs, comment):
    sample = list(sample) + [""] * (10 - len(sample))
    out = ["<試験情報>", "<試料情報>"] + [el(n, x) for n, x in zip(SAMPLE, sample)] + ["</試料情報>"]
    return out + specimens + graphs + ["</試験情報>", el("コメント", comment), CLOSING]


def drive(name, site=SITE5, sheet_lines=None, extra=None):
    shutil.rmtree(os.path.join(HERE, "fixtures", name), ignore_errors=True)
    put("fixtures/%s/%s/CommonDic.txt" % (name, BASE), DICTIONARY)
    put("fixtures/%s/%s/Mst/Zbn.mst" % (name, BASE), SOILS)
    put("fixtures/%s/%s/VeskSiti.tmp" % (name, WORK), site)
    if sheet_lines is not None:
        put("fixtures/%s/%s/Cydef.tmp" % (name, WORK), sheet_lines)
    for rel, lines in (extra or {}).items():
        put("fixtures/%s/%s/%s" % (name, WORK, rel), lines)


# ---- a full sheet: a specimen with three stages, one with none, two graphs ---------
S1 = (["1", "100", "50", "20", "80", "40", "2.0", "5 kN", "50 N・m"]
      + ["10", "外部変位計", "2", "5", "LDT", "2", "3", "ポテンショ", "1", "4", "近接センサ", "2"]
      + ["4", "10", "1", "0.2", "ラテックス", "0.3", "200.0", "100.0", "100.0", "60.0"]
      + ["1", "0.1", "2", "20", "3"]
      + ["0.10", "0.50", "1.0", "3.0", "0.40", "2.0", "199.6", "99.9", "99.8", "60.1", "1000.5", "50.1", "1650.2",
         "1.649", "0.621", "78.5"]
      + ["50", "48", "30", "0.96", "50", "49", "48.5", "30", "0.98"]
      + ["SK01.TIF", "SS01.TIF", "SR01.TIF"])
assert len(S1) == 64, len(S1)
STAGES1 = [stage(["1", "0.01", "0.1", "199.5", "99.9", "99.8", "60.1", "999.8", "50.0", "0.620", "0.02", "0.2"],
                 [["1", "10.1", "5.2", "0.001", "0.002", "100.5", "50.2", "0.05"],
                  ["5", "10.0", "5.1", "0.001", "0.002", "100.1", "50.1", "0.06"],
                  ["10", "9.9", "5.0", "0.001", "0.002", "99.8", "49.9", "0.07"]]),
           stage(["2", "0.03", "0.3"], [["1", "20.1"]]),
           stage(["3"])]
S2 = ["2", "100", "50", "20"] + [""] * 57 + ["SK02.TIF", "", ""]
GRAPHS = (graph("1", "1", "波形の連続記録：軸差応力,せん断応力-繰返し回数グラフ", "0", "GR0101.TIF")
          + graph("5", "1", "Eeq,h～(εa)SA関係,Geq,h～(γ)SA関係", "1", "GR0501.TIF"))
SPECIMENS = specimen(S1, STAGES1) + specimen(S2)
FULL = sheet(["乱さない試料", "トリミング", "二重負圧法", "2", "粘土", "2.685", "48.2", "26.1", "1.250", "1.650"],
             SPECIMENS, GRAPHS, "繰返し <CU> & 補足 ｶﾅ")
drive("full", SITE5, FULL)
put("expected/full_specimens.tmp", SPECIMENS)

# ---- a first start: a four-line site file ----------------------------------------
drive("new", SITE4)
put("expected/typed.tmp", sheet(["締固めた試料", "", "", "2", "", "2.70"], [], [], "手入力"))

# ---- typed through every level: stages 3, 1, 2, the cycles of stage 1 ------------
T3 = ["3"] + [""] * 30 + ["2"] + [""] * 29 + ["SK03.TIF", "SS03.TIF", "SR03.TIF"]
assert len(T3) == 64, len(T3)
T3_STAGES = [stage(["1", "0.1"], [["1", "10.1"], ["5", "", "", "", "", "", "", "0.06"], ["10", "9.9"]]),
             stage(["2"]), stage(["3", "0.3"])]
put("expected/levels_specimens.tmp", specimen(T3, T3_STAGES))
put("expected/levels.tmp", sheet([], specimen(T3, T3_STAGES), [], ""))

# ---- a loading stage typed with Enter ---------------------------------------------
put("expected/enter_row.tmp", sheet([], specimen(["1"], [stage(["1", "0.1", "0.2", "10.0"])]), [], ""))

# ---- twenty stages: the stage dialog's capacity, all written back ----------------
S20 = specimen(["1"], [stage([str(n), "0.%d" % n], [[str(n)]]) for n in range(1, 21)])
drive("twenty", SITE5, sheet([], S20, [], ""))
put("expected/twenty_specimens.tmp", S20)

# ---- loading left pending, then added: specimen 2 holds stage 1 ------------------
put("expected/pending_specimens.tmp", specimen(["1"]) + specimen(["2"], [stage(["1"])]))

# ---- twenty graphs: the dialog starts on row 21 -----------------------------------
GRAPHS20 = sum((graph(str(n), "1", "図%d" % n, "0", "GR%02d01.TIF" % n) for n in range(1, 21)), [])
drive("graphs20", SITE5, sheet([], [], GRAPHS20, ""))

# ---- a folder stands where the specimen scratch file goes --------------------------
drive("blocked", SITE4, None, {"B0000.tmp/README": ["A folder in place of the scratch file."]})
put("expected/empty.tmp", sheet([], [], [], ""))
# a specimen number refused (letters, 4011), then corrected: the one specimen typed
put("expected/refused_number_kept_nowhere.tmp", sheet([], specimen(["1", "100"]), [], ""))

# ---- more than the dialogs hold: 21 stages, a stage of 11 cycles -------------------
STAGES21 = [stage([str(n), "0.%02d" % n]) for n in range(1, 22)]
CYCLES11 = [[str(n), "1.%d" % n] for n in range(1, 12)]
OVER = specimen(["1"], STAGES21) + specimen(["2"], [stage(["1"], CYCLES11)])
drive("over", SITE5, sheet([], OVER, [], ""))

# ---- hand-written blocks: a stage never closed, a specimen never closed ------------
UNCLOSED_STAGE = specimen(["1", "100"], [stage(["1", "0.1"])])
assert UNCLOSED_STAGE[-2] == "</載荷>"
del UNCLOSED_STAGE[-2]
UNCLOSED_SPECIMEN = specimen(["9", "", "77"])[:-1]
drive("unclosed", SITE5, sheet([], UNCLOSED_STAGE + UNCLOSED_SPECIMEN + specimen(["2"]), [], ""))
put("expected/unclosed_specimens.tmp",
    specimen(["1", "100"], [stage(["1", "0.1"])]) + specimen(["9", "", "77"]) + specimen(["2"]))

# ---- a sheet cut inside a value line: "<圧密前_高さ>20" its last bytes -------------
drive("cut", SITE5)
with open(os.path.join(HERE, "fixtures/full/%s/Cydef.tmp" % WORK), "rb") as f:
    FULL_BYTES = f.read()
CUT_AT = FULL_BYTES.index("<圧密前_高さ>200.0".encode("cp932")) + len("<圧密前_高さ>20".encode("cp932"))
with open(os.path.join(HERE, "fixtures/cut/%s/Cydef.tmp" % WORK), "wb") as f:
    f.write(FULL_BYTES[:CUT_AT])

# ---- stage and cycle values holding ",", a double quote or "$" -------------------------
def awkward_stages(first_stage, first_cycle):
    return [stage(["1"] + first_stage + ["0.1\"", "$199.5", "99,9", "\"", "60.1$,"],
                  [["1"] + first_cycle + ["$0.001", "0.002", "100.5", "\"50.2\"", "0,05"],
                   ["5", "10.0", "5.1"]]),
            stage(["2", "$", ","], [["1", "\"\""]])]


AWKWARD_S1 = ["1", "100", "50", "20"] + [""] * 57 + ["SK01.TIF", "", ""]
drive("awkward", SITE5, sheet([], specimen(AWKWARD_S1, awkward_stages(["0,01"], ["10,1", "5\"2"])), [], "記号"))
# What "0\"5" typed into stage 1's 1001, then "1,5" and "a\"b" into its
# first cycle's 1001 and 1002 make of it.
put("expected/awkward_typed.tmp",
    sheet([], specimen(AWKWARD_S1, awkward_stages(["0\"5"], ["1,5", "a\"b"])), [], "記号"))
