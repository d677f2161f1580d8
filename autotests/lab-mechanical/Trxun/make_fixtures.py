#!/usr/bin/env python3
# Writes the fixture drives and expected files of the Trxun scenarios beside
# this script: UTF-8 text here, saved in code page 932 (iconv) with CR LF
# line ends. Run it again after changing it; the scenarios compare bytes.
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = "c/Brenhol/Vemtra2026"          # the default base folder on drive C
WORK = BASE + "/A2026"
SITE = ["VEMTRA-SITE 2026 現場C", "No.3 試料ウ", "2.00", "2.80"]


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

HEADER = ["排水条件", "試料の状態", "供試体の作製方法", "土質名称", "土粒子の密度", "液性限界", "塑性限界",
          "最大乾燥密度", "最小乾燥密度"]
CONDITIONS = ["試験条件_セル圧", "試験条件_間隙空気圧", "試験条件_基底応力", "セラミックディスクの空気侵入圧",
              "体積変化の測定方法", "上部フィルターの種類", "ひずみ速度"]
BEFORE = ["試験前_直径", "試験前_高さ", "試験前_体積", "試験前_質量", "試験前_含水比", "試験前_間隙比",
          "試験前_飽和度", "試験前_初期サクション"]
AFTER = ["圧密後_排水量", "圧密後_体積", "圧密後_高さ", "圧密後_断面積", "圧密後_含水比", "圧密後_間隙比",
         "圧密後_飽和度"]
OVEN = ["炉乾燥_湿潤質量", "炉乾燥_含水比_上", "炉乾燥_含水比_中", "炉乾燥_含水比_下", "炉乾燥_平均含水比",
        "炉乾燥_炉乾燥質量"]
STAGE = ["圧密過程_載荷段階数", "圧密過程_セル圧", "圧密過程_間隙空気圧", "圧密過程_基底応力",
         "圧密過程_体積変化量", "圧密過程_体積", "圧密過程_軸変位量", "圧密過程_高さ", "圧密過程_排水量",
         "圧密過程_含水比", "圧密過程_間隙比", "圧密過程_飽和度"]
MAXIMUM = ["圧縮強さ", "軸ひずみ", "体積ひずみ", "サクション", "間隙水圧"]
STRENGTH_TOTAL = ["正規圧密_c", "正規圧密_φ", "正規圧密tan_φ", "過圧密_c", "過圧密_φ", "過圧密tan_φ"]
STRENGTH_EFFECTIVE = ["正規圧密_c_dash", "正規圧密_φ_dash", "過圧密_c_dash", "過圧密_φ_dash"]


def values(names, given):
    given = list(given) + [""] * (len(names) - len(given))
    return [el(n, v) for n, v in zip(names, given)]


def specimen_block(s):
    """s: dict no, cond(7), before(8), after(7), oven(6), stages [12...], maximum(5), sketch."""
    out = ["<供試体>", el("供試体No", s.get("no", "")), "<試験条件>"]
    out += values(CONDITIONS, s.get("cond", [])) + ["</試験条件>", "<試験前>"]
    out += values(BEFORE, s.get("before", [])) + ["</試験前>", "<圧密後>"]
    out += values(AFTER, s.get("after", [])) + ["</圧密後>", "<炉乾燥>"]
    out += values(OVEN, s.get("oven", [])) + ["</炉乾燥>"]
    stages = s.get("stages", [])
    if not stages:
        out += ["<圧密過程>", "</圧密過程>"]
    for st in stages:
        out += ["<圧密過程>"] + values(STAGE, st) + ["</圧密過程>"]
    out += ["<主応力差最大時>"] + values(MAXIMUM, s.get("maximum", [])) + ["</主応力差最大時>"]
    out += [el("供試体スケッチ", s.get("sketch", "")), "</供試体>"]
    return out


def graph_block(n, m, title, orientation, image):
    return ['<グラフ DTD_version="04">', "<グラフ基本情報>", el("グラフ番号", n), el("繰返し番号", m),
            el("グラフタイトル", title), el("グラフの向き", orientation), "</グラフ基本情報>",
            el("イメージファイル名", image), "</グラフ>"]


def sheet(header, specimens, total=(), effective=(), suction="", graphs=(), comment=""):
    out = ["<試験情報>", el("排水条件", header.get("排水条件", "")), "<試料情報>"]
    out += [el(n, header.get(n, "")) for n in HEADER[1:]] + ["</試料情報>"]
    for s in specimens:
        out += specimen_block(s)
    out += ["<強度定数>", "<基底応力>"] + values(STRENGTH_TOTAL, total) + ["</基底応力>", "<有効応力>"]
    out += values(STRENGTH_EFFECTIVE, effective) + ["</有効応力>", el("強度定数_サクション", suction), "</強度定数>"]
    for g in graphs:
        out += graph_block(*g)
    out += ["</試験情報>", el("コメント", comment), "</不飽和土の三軸圧縮試験データシート情報>"]
    return out


# ---- drives ------------------------------------------------------------------------

DICTIONARY = ["// 共通辞書", "[試料の状態]", "乱さない試料", "締固めた試料", "[供試体の作成方法]", "トリミング",
              "締固め", "[体積測定方法]", "二重セル", "内セル水位", "[フィルター]", "ペーパー", "ポーラスストーン",
              "[END]"]
SOILS = ["分類,記号", "埋土,B", "シルト質砂,SM", "粘土,C"]


def drive(name, sheet_lines=None, site=True):
    put("fixtures/%s/%s/CommonDic.txt" % (name, BASE), DICTIONARY)
    put("fixtures/%s/%s/Mst/Zbn.mst" % (name, BASE), SOILS)
    if site:
        put("fixtures/%s/%s/VeskSiti.tmp" % (name, WORK), SITE)
    if sheet_lines is not None:
        put("fixtures/%s/%s/Trxun.tmp" % (name, WORK), sheet_lines)
    else:
        put("fixtures/%s/%s/README" % (name, WORK), ["No data sheet yet."])


for d in ("fixtures", "expected"):
    shutil.rmtree(os.path.join(HERE, d), ignore_errors=True)

HEADER_FULL = {"排水条件": "1", "試料の状態": "乱さない試料", "供試体の作製方法": "トリミング",
               "土質名称": "シルト質砂", "土粒子の密度": "2.654", "液性限界": "45.2", "塑性限界": "23.1",
               "最大乾燥密度": "1.702", "最小乾燥密度": "1.201"}


def stage(n, *rest):
    return [str(n)] + list(rest)


SPECIMENS = [
    {"no": "1", "cond": ["150", "50", "100", "200", "二重セル", "ペーパー", "0.05"],
     "before": ["50.0", "100.0", "196.3", "350.21", "21.5", "0.912", "62.4", "48.2"],
     "after": ["3.21", "190.2", "98.1", "19.39", "20.1", "0.851", "62.7"],
     "oven": ["345.10", "19.8", "20.2", "20.5", "20.2", "287.1"],
     "stages": [stage(1, "50", "20", "30", "1.02", "195.3", "0.51", "99.49", "0.80", "21.2", "0.902", "62.1"),
                stage(2, "100", "50", "50", "2.11", "194.2", "1.02", "98.98", "1.65", "20.8", "0.881", "62.4")],
     "maximum": ["182.4", "8.21", "3.02", "49.5", "12.2"], "sketch": "SK01.TIF"},
    {"no": "2", "cond": ["200", "50", "150", "200", "内セル水位", "ポーラスストーン", "0.05"],
     "before": ["50.0", "100.2", "196.7", "351.02", "21.3", "0.905", "62.6", "47.9"],
     "after": ["4.02", "188.9", "97.5", "19.37", "19.8", "0.832", "63.1"],
     "oven": ["344.51", "19.5", "19.9", "20.1", "19.8", "287.5"],
     "stages": [stage(1, "200", "50", "150", "3.51", "193.2", "1.40", "98.80", "2.61", "20.3", "0.861", "62.9")],
     "maximum": ["231.0", "9.02", "3.55", "48.1", "15.6"], "sketch": "SK02.TIF"},
    {"no": "3", "cond": ["250", "50", "200"], "before": ["50.0", "99.8"], "maximum": ["", "", "", "", ""],
     "sketch": "SK03.TIF"},
]
GRAPHS = [("1", "1", "応力経路(サクション-σrnet関係)", "0", "GR0101.TIF"),
          ("8", "1", "圧縮強さ-基底応力グラフ", "0", "GR0801.TIF")]


def full(specimens, graphs=GRAPHS):
    """The full sheet with these specimens and graph entries."""
    return sheet(HEADER_FULL, specimens, total=["15.2", "28.5", "0.543", "18.1", "26.2", "0.492"],
                 effective=["10.1", "31.2", "12.5", "29.8"], suction="0.35", graphs=graphs,
                 comment="三軸 <JIS A 0000> & 補足 ｶﾅ")


FULL = full(SPECIMENS)

# A full sheet: reload, OK, byte for byte the same.
drive("full", FULL)
put("expected/full_dictionary.txt",
    ["// 共通辞書", "[試料の状態]", "乱さない試料", "締固めた試料", "[供試体の作成方法]", "トリミング", "締固め",
     "[体積測定方法]", "二重セル", "内セル水位", "[フィルター]", "ペーパー", "ポーラスストーン", "[END]"])

# The full sheet with specimen 1's first consolidation stage written twice.
TWICE = [dict(SPECIMENS[0], stages=[SPECIMENS[0]["stages"][0]] + SPECIMENS[0]["stages"])] + SPECIMENS[1:]
drive("stage_twice", full(TWICE))

# Nine specimens: the grid takes all nine, one more than its eight rows.
NINE = [{"no": str(i), "cond": [str(50 * i)], "sketch": "SK%02d.TIF" % i} for i in range(1, 10)]
drive("nine", sheet({}, NINE))

# Twenty graph entries, more than the graph dialog's 16 rows: the dialog
# takes them all.
TWENTY_GRAPHS = [(str(i), "1", "グラフ%d" % i, "0", "GR%02d01.TIF" % i) for i in range(1, 21)]
drive("twenty_graphs", sheet({}, [{"no": "1"}], graphs=TWENTY_GRAPHS))

# Eleven stages for one specimen: the stage dialog shows ten and says so.
ELEVEN = [stage(i, str(10 * i)) for i in range(1, 12)]
drive("eleven", sheet({}, [{"no": "1", "stages": ELEVEN}]))

# Values a stage text must carry whole: a comma in a stage value (written by
# hand); an empty-element stage line; a comment spread over two lines; no
# graph section.
EDGE = sheet({"排水条件": "2"}, [
    {"no": "5", "stages": [stage(1, "1,5", "20"), stage(2, "2,5")], "sketch": "SK05.TIF"},
])
edge = [line.replace("<圧密過程_間隙空気圧>20</圧密過程_間隙空気圧>", "<圧密過程_間隙空気圧/>") for line in EDGE]
edge = [x for line in edge for x in ([line, "<コメント>続き</コメント>"] if line.startswith("<コメント>") else [line])]
edge = [line.replace("<コメント></コメント>", "<コメント>前半</コメント>") for line in edge]
drive("edge", edge)
put("expected/edge_after_ok.tmp",
    sheet({"排水条件": "2"}, [{"no": "5", "stages": [stage(1, "1,5"), stage(2, "2,5")], "sketch": "SK05.TIF"}],
          comment="前半続き"))

# No sheet yet: everything typed.
drive("new")
TYPED = sheet({"排水条件": "1", "試料の状態": "締固めた試料", "供試体の作製方法": "締固め", "土質名称": "粘土",
               "土粒子の密度": "2.70"}, [
    {"no": "1", "cond": ["100", "", "", "", "二重セル", "ペーパー"],
     "stages": [stage(1, "50"), stage(2, "100"), stage(3, "150")], "sketch": "SK01.TIF"},
    {"no": "2", "cond": ["200", "", "", "", "二重セル", "ペーパー"], "before": ["50.0"]},
], total=["12.0"], comment="a, b \"c\" $d")
put("expected/typed.tmp", TYPED)
put("expected/typed_dictionary.txt",
    ["// 共通辞書", "[試料の状態]", "締固めた試料", "乱さない試料", "[供試体の作成方法]", "締固め", "トリミング",
     "[体積測定方法]", "二重セル", "内セル水位", "[フィルター]", "ペーパー", "ポーラスストーン", "[END]"])

# The full sheet after a third stage (only its number) was given to specimen 1.
CHARS = [dict(s) for s in SPECIMENS]
CHARS[0]["stages"] = SPECIMENS[0]["stages"] + [stage(3)]
put("expected/chars_after_ok.tmp", full(CHARS))

# The full sheet after graph 3 was added in the graph-information dialog.
GRAPHS3 = [GRAPHS[0], ("3", "1", "排水量,体積変化量-時間グラフ", "0", "GR0301.TIF"), GRAPHS[1]]
put("expected/graph_after_ok.tmp", full(SPECIMENS, GRAPHS3))

# A sheet that cannot be written: a folder stands in its place.
drive("blocked")
put("fixtures/blocked/%s/Trxun.tmp/README" % WORK, ["A folder in place of the sheet."])

# The full sheet with a folder where the graph scratch file should be.
drive("noscratch", FULL)
put("fixtures/noscratch/%s/B0000.tmp/README" % WORK, ["A folder in place of the graph scratch file."])

# The full sheet with a value typed into the grid's last row: the empty rows
# before it are no specimens.
put("expected/last_row_after_ok.tmp", full(SPECIMENS + [{"cond": ["300"]}]))

# The full sheet after specimen 1's σrnet was corrected to 101 and overwritten.
CORRECTED = [dict(s) for s in SPECIMENS]
CORRECTED[0]["cond"] = SPECIMENS[0]["cond"][:2] + ["101"] + SPECIMENS[0]["cond"][3:]
put("expected/stored_key_after_overwrite.tmp", full(CORRECTED))
