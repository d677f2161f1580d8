#!/usr/bin/env python3
# Writes the fixture drives and expected files of the Trxcp scenarios: the
# text below (UTF-8) saved in code page 932 with CR LF line ends.
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import damaged  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = "c/Brenhol/Vemtra2017"  # the default base folder on drive C
WORK = BASE + "/A2017"
SITE5 = ["VEMTRA-SITE 2017 現場T", "No.5 試料オ", "4.00", "4.80", "CUb試験 圧密非排水"]
SITE4 = SITE5[:4]
DICTIONARY = ["// 共通辞書", "[試料の状態]", "乱さない試料", "締固めた試料", "[供試体の作成方法]", "トリミング", "締固め"]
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


# ---- the specimen block: None marks a value line, "*C" / "*A" the reading blocks ----
def v(name):
    return (name,)


SPECIMEN = (["<供試体>", v("供試体No"), v("圧力室No"), "<試験条件>"]
            + [v(n) for n in ["ひずみ速度", "セル圧", "背圧", "圧密応力", "圧密中の排水方法"]]
            + ["</試験条件>", "<初期状態>"]
            + [v("初期状態_直径")] * 3 + [v("初期状態_平均直径")] + [v("初期状態_高さ")] * 3
            + [v("初期状態_平均高さ")]
            + [v(n) for n in ["初期状態_体積", "初期状態_質量", "初期状態_湿潤密度", "初期状態_乾燥密度",
                              "初期状態_間隙比", "初期状態_飽和度"]]
            + (["<初期状態_含水比>"] + [v(n) for n in ["含水比_容器No", "ma", "mb", "mc", "w"]]
               + ["</初期状態_含水比>"]) * 3
            + [v("初期状態_平均含水比"), "</初期状態>", "<設置飽和過程>"]
            + [v(n) for n in ["軸変位量の測定方法", "設置時の軸変位量", "飽和過程の軸変位量", "設置飽和過程_軸変位量",
                              "体積変化量の測定方法", "設置時の体積変化量", "飽和過程の体積変化量",
                              "設置飽和過程_体積変化量"]]
            + ["</設置飽和過程>", "<圧密前>"]
            + [v(n) for n in ["圧密前_高さ", "圧密前_直径", "圧密前_体積", "圧密前_乾燥密度", "圧密前_間隙比"]]
            + ["</圧密前>", "<圧密後>"]
            + [v(n) for n in ["圧密時間", "圧密後_体積変化量", "圧密後_軸変位量", "圧密後_体積", "圧密後_高さ",
                              "圧密後_炉乾燥質量", "圧密後_乾燥密度", "圧密後_間隙比", "圧密後_断面積"]]
            + ["</圧密後>", "<間隙圧係数B>"]
            + [v(n) for n in ["等方応力増加量", "間隙水圧増加量", "測定に要した時間", "B値"]]
            + ["</間隙圧係数B>", "<炉乾燥後>"]
            + [v(n) for n in ["炉乾燥後_容器No", "炉乾燥供試体_容器_質量", "容器質量", "炉乾燥質量"]]
            + ["</炉乾燥後>", "*C", "*A", "<測定計器>"]
            + [v(n) for n in ["荷重計_容量", "軸変位計_容量", "間隙水圧計_容量", "体積変化計_容量", "荷重計_較正係数",
                              "軸変位計_較正係数", "間隙水圧計_較正係数", "体積変化計_較正係数"]]
            + ["</測定計器>", "<主応力差最大時>"]
            + [v(n) for n in ["圧縮強さ_σa_σr_max", "軸ひずみεaf", "CUb_間隙水圧", "CUb_有効軸方向応力",
                              "CUb_有効側方向応力", "CD_体積ひずみ", "CD_間隙比"]]
            + ["</主応力差最大時>", v("供試体スケッチ"), "</供試体>"])


def consolidation(r):
    return ["<圧密過程>", "<圧密過程_測定時刻>", el("圧密過程_測定時刻_年月日", r[0]), el("圧密過程_測定時刻_時刻", r[1]),
            "</圧密過程_測定時刻>", el("圧密過程_経過時間", r[2]), el("体積変化量_読み", r[3]),
            el("体積変化量_体積変化量", r[4]), el("軸変位量_読み", r[5]), el("軸変位量_軸変位量", r[6]), "</圧密過程>"]


AXIAL_NAMES = ["軸変位計の読み", "軸変位量", "軸ひずみ", "荷重計の読み", "軸圧縮力", "主応力差σa_σr", "間隙水圧計の読み",
               "体積変化計の読み", "u", "ΔV", "ue", "εv"]


def axial(r):
    return (["<軸圧縮過程>", "<軸圧縮過程_測定時刻>", el("軸圧縮過程_測定時刻_年月日", r[0]),
             el("軸圧縮過程_測定時刻_時刻", r[1]), "</軸圧縮過程_測定時刻>", el("軸圧縮過程_経過時間", r[2])]
            + [el(n, x) for n, x in zip(AXIAL_NAMES, r[3:])] + ["</軸圧縮過程>"])


def specimen(values, cons=(), ax=()):
    """values: the 83 column values other than the two reading columns, in column order."""
    values = list(values) + [""] * (83 - len(values))
    out, i = [], 0
    for t in SPECIMEN:
        if t == "*C":
            out += ["<圧密過程>", "</圧密過程>"] if not cons else sum((consolidation(r) for r in cons), [])
        elif t == "*A":
            out += ["<軸圧縮過程>", "</軸圧縮過程>"] if not ax else sum((axial(r) for r in ax), [])
        elif isinstance(t, tuple):
            out.append(el(t[0], values[i]))
            i += 1
        else:
            out.append(t)
    return out


def graph(n, m, title, orientation, image):
    return ['<グラフ DTD_version="04">', "<グラフ基本情報>", el("グラフ番号", n), el("繰返し番号", m),
            "<グラフタイトル>%s</グラフタイトル>" % esc(title).replace("'", "&apos;"), el("グラフの向き", orientation),
            "</グラフ基本情報>", el("イメージファイル名", image), "</グラフ>"]


SAMPLE = ["試料の状態", "供試体の作製方法", "土質名称", "土粒子の密度", "液性限界", "塑性限界", "最大乾燥密度", "最小乾燥密度"]
TOTAL = ["正規圧密_c", "正規圧密_φ", "正規圧密tan_φ", "過圧密_c", "過圧密_φ", "過圧密tan_φ"]
EFFECTIVE = ["正規圧密_c_dash", "正規圧密_φ_dash", "過圧密_c_dash", "過圧密_φ_dash"]


def sheet(sample, specimens, total, effective, graphs, comment):
    sample = list(sample) + [""] * (8 - len(sample))
    total = list(total) + [""] * (6 - len(total))
    effective = list(effective) + [""] * (4 - len(effective))
    out = ["<試験情報>", "<試料情報>"] + [el(n, x) for n, x in zip(SAMPLE, sample)] + ["</試料情報>"]
    out += specimens
    out += ["<強度定数>", "<全応力>"] + [el(n, x) for n, x in zip(TOTAL, total)] + ["</全応力>", "<有効応力>"]
    out += [el(n, x) for n, x in zip(EFFECTIVE, effective)] + ["</有効応力>", "</強度定数>"]
    out += graphs
    out += ["</試験情報>", el("コメント", comment), "</土の三軸圧縮試験UU_CU_CUb_CDデータシート情報>"]
    return out


def drive(name, site=SITE5, sheet_lines=None, extra=None):
    shutil.rmtree(os.path.join(HERE, "fixtures", name), ignore_errors=True)
    put("fixtures/%s/%s/CommonDic.txt" % (name, BASE), DICTIONARY)
    put("fixtures/%s/%s/Mst/Zbn.mst" % (name, BASE), SOILS)
    put("fixtures/%s/%s/VeskSiti.tmp" % (name, WORK), site)
    if sheet_lines is not None:
        put("fixtures/%s/%s/Trxcp.tmp" % (name, WORK), sheet_lines)
    for rel, lines in (extra or {}).items():
        put("fixtures/%s/%s/%s" % (name, WORK, rel), lines)


# ---- a full sheet: two specimens with both kinds of readings, three graphs -------
S1 = ["1", "1", "0.5", "10.02", "20", "50", "両面排水",
      "35.01", "35.02", "35.00", "35.01", "80.1", "80.0", "80.2", "80.1",
      "77.10", "150.2", "1.948", "1.512", "0.789", "95.2",
      "A1", "60.10", "52.30", "20.10", "24.2", "A2", "61.20", "53.10", "20.30", "24.7", "A3", "59.80", "52.00",
      "20.00", "24.4", "24.4",
      "外部変位計", "0.10", "0.20", "0.30", "計算による", "0.50", "0.60", "1.10",
      "79.8", "34.9", "76.0", "1.520", "0.775",
      "60", "2.10", "0.95", "73.9", "78.85", "120.3", "1.550", "0.741", "9.37",
      "50", "48", "10", "0.96",
      "C1", "250.1", "130.0", "120.1",
      "5 kN", "25 mm", "1 MPa", "50 cm3", "0.0101", "0.0100", "0.0102", "0.0103",
      "125.3", "5.2", "12.5", "140.1", "45.2", "5.2", "0.712", "SK01.TIF"]
S1_CONS = [["2026-12-01", "10:30", "15", "1.00", "0.00", "2.00", "0.00"],
           ["2026-12-01", "13:05", "180", "3.50", "2.50", "2.40", "0.40"]]
S1_AX = [["2026-12-02", "09:00", "0", "0.00", "0.00", "0.0", "0.0", "0.0", "0.0", "10", "20", "0", "0", "0", "0"],
         ["2026-12-02", "09:10", "10", "1.00", "0.80", "1.0", "30.5", "0.31", "40.2", "12", "21", "2", "1", "1", "0.01"]]
S2 = ["2", "2", "0.5", "100", "20", "80", "側方"] + [""] * 77 + ["SK02.TIF"]
S2 = S2[:67] + S2[69:]
S2_CONS = [["2026-12-03", "08:00", "0", "0.50", "0.00", "1.00", "0.00"]]
S2_AX = [["2026-12-04", "14:00", "0.5", "2", "1.6", "0.5", "", "", "", "", "", "", "", "", ""],
         ["2026-12-04", "14:20", "20", "4", "3.2", "1.0", "", "", "", "", "", "", "", "", ""],
         ["", "", "", "", "", "", "", "", "", "", "", "", "", "", "x"]]
S1V = S1[:67] + S1[67:]
GRAPHS = (graph("1", "1", "圧密量-時間曲線", "0", "GR0101.TIF")
          + graph("2", "1", "応力-ひずみ曲線", "1", "GR0201.TIF")
          + graph("4", "1", "(σ'a-σ'r)/2-(σ'a+σ'r)/2グラフ", "0", "GR0401.TIF"))
FULL = sheet(["乱さない試料", "トリミング", "粘土", "2.685", "48.2", "26.1", "1.650", "1.250"],
             specimen(S1V, S1_CONS, S1_AX) + specimen(S2, S2_CONS, S2_AX),
             ["10.5", "25.2", "0.471", "12.0", "23.1", "0.427"], ["5.1", "30.2", "6.3", "28.4"], GRAPHS,
             "三軸 <CUb> & 補足 ｶﾅ")
drive("full", SITE5, FULL)
# The full sheet with specimen 1 ending at its sketch, its "</供試体>" lost,
# and specimen 2 opened twice.
drive("unclosed", SITE5, damaged(FULL, left_out=[180], twice=[181]))

# the specimen section as the scratch file holds it after the list's OK
put("expected/full_specimens.tmp", specimen(S1V, S1_CONS, S1_AX) + specimen(S2, S2_CONS, S2_AX))

# ---- a first start: a four-line site file ---------------------------------------
drive("new", SITE4)

# ---- what the typed scenario writes ----------------------------------------------
T3 = ["3", "1", "0.5", "10.02", "20"] + [""] * 77 + ["SK03.TIF"]
T3_CONS = [["2026-12-05", "13:05", "0", "1.0", "", "", ""], ["2026-12-05", "13:06", "1", "1.6", "", "", ""]]
T3_AX = [["", "13:05", "", "", "", "0.1", "", "", "", "", "", "", "", "", ""],
         ["", "13:07", "", "", "", "0.3", "", "", "", "", "", "", "", "", ""],
         ["", "", "", "", "", "0.5", "", "", "", "", "", "", "", "", ""]]
put("expected/typed.tmp", sheet(["締固めた試料", "", "", "2.70"], specimen(T3, T3_CONS, T3_AX), ["", "", "", "9.5"], [], [],
                                "手入力"))

# ---- a row of the axial-compression dialog typed with Enter -----------------------------
ROW_AX = [["2026/12/01", "10:05", "5", "", "0.50", "0.51", "12.3", "0.123", "62.5", "", "", "", "", "", ""],
          ["2026/12/01", "10:10", "10", "1.20", "", "1.02", "20.5", "", "", "", "", "", "", "", ""]]
put("expected/enter_row.tmp", sheet([], specimen(["1", "1"], (), ROW_AX), [], [], [], ""))

# ---- hand-written blocks: one without reading blocks, one with empty pairs ------------
BARE = ["<供試体>", el("供試体No", "7"), el("圧力室No", "3"), "</供試体>"]
EDGE = sheet([], BARE + specimen(["8", "4"]), [], [], [], "")
drive("edge", SITE5, EDGE)
put("expected/edge.tmp", sheet([], specimen(["7", "5"]) + specimen(["8", "4"]), [], [], [], ""))
# Specimen 1 typed and left, specimen 2 typed and let go at the list's OK.
put("expected/specimen_left.tmp", sheet([], specimen(["1", "1"]), [], [], [], ""))

# ---- the specimen scratch file cannot be written (a folder in its place) --------------
drive("blocked", SITE4, None, {"B0000.tmp/README": ["A folder in place of the scratch file."]})
put("expected/empty.tmp", sheet([], [], [], [], [], ""))

# ---- a graph chosen from the reference list (row 7, apostrophes escaped) -------------
put("expected/graph.tmp", sheet([], [], [], [], graph("4", "1", "(σ'a-σ'r)/2-(σ'a+σ'r)/2グラフ", "0", "GR0401.TIF"), ""))

# ---- readings whose values hold ",", a double quote or "$" ----------------------------
AWK_CONS = [["2026-12-01", "10:30", "15", "3\"50", "0.00", "2.00", "0.00"],
            ["2026-12-01", "13:05", "180", "$3.50", "2,50", "$,", "\""]]
AWK_AX = [["2026-12-02", "09:00", "0", "0.00", "$0.00", "0.0", "0.0", "0.0", "0.0", "10", "20", "0", "0", "0", "0"],
          ["2026-12-02", "09:10", "10", "1,00", "0.80", "1.0", "\"30.5\"", "0.31", "40.2", "12", "21", "2", "1", "1", "$"]]
drive("awkward", SITE5, sheet(["乱さない試料", "トリミング", "粘土", "2.685", "48.2", "26.1", "1.650", "1.250"],
                              specimen(S1V, AWK_CONS, AWK_AX) + specimen(S2, S2_CONS, S2_AX), [], [], [], "記号"))
