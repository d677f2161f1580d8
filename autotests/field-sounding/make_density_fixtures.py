#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios of the
# in-situ density programs (Wtrrp, Tpsnd, Sndrp) into their folders beside
# this script: UTF-8 text here, saved in code page 932 with CR LF line ends.
# Run it again after changing it; the scenarios compare bytes.
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SOILS = ["分類,記号", "埋土,B", "シルト質砂,SM", "粘土,C"]


def encode(lines, end="\r\n"):
    text = "".join(line + end for line in lines)
    return subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                          capture_output=True, check=True).stdout


def put(rel, lines):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(encode(lines))


def esc(value):
    return value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def el(name, value):
    return "<%s>%s</%s>" % (name, esc(value), name)


def block(template, values):
    """A hole block: template lines are ("literal",) or (element,) items."""
    out, k = [], 0
    for t in template:
        if t.startswith("<"):
            out.append(t)
        else:
            out.append(el(t, values[k] if k < len(values) else ""))
            k += 1
    return out


def drive(prog, name, edition, sheet=None, soils=True, site=True, extra=None):
    base = "c/Brenhol/Vemtra%d" % edition
    work = base + "/A%d" % edition
    root = os.path.join(HERE, prog, "fixtures", name)
    shutil.rmtree(root, ignore_errors=True)
    if soils:
        put("%s/fixtures/%s/%s/Mst/Zbn.mst" % (prog, name, base), SOILS)
    else:
        put("%s/fixtures/%s/%s/Mst/README" % (prog, name, base), ["No soil list."])
    if site:
        put("%s/fixtures/%s/%s/VeskSiti.tmp" % (prog, name, work),
            ["VEMTRA-SITE %d 現場D" % edition, "No.7 密度", "0.00", "0.50"])
    if sheet is not None:
        put("%s/fixtures/%s/%s/%s.tmp" % (prog, name, work, prog), sheet)
    else:
        put("%s/fixtures/%s/%s/README" % (prog, name, work), ["No data sheet yet."])
    for rel, lines in (extra or {}).items():
        put("%s/fixtures/%s/%s/%s" % (prog, name, work, rel), lines)


def expected(prog, name, lines):
    put("%s/expected/%s" % (prog, name), lines)


# ---- Wtrrp ----------------------------------------------------------------------------

def water_contents(material):
    out = []
    for _ in range(3):
        b = material + "_含水比"
        out += ["<%s>" % b, b + "_容器No", b + "_ma", b + "_mb", b + "_mc", b + "_w", "</%s>" % b]
    return out


WTRRP_HOLE = (["<測定>", "試験孔No", "試験孔深さ", "試験孔径", "水平度", "ベースプレート注入前_水_容器_質量",
               "ベースプレート注入後_水_容器_質量", "試験孔注入前_水_容器_質量", "試験孔注入後_水_容器_質量", "水の温度",
               "温度t度における水の密度", "試験孔の体積", "試験孔掘削土_全湿潤土_容器_質量", "容器質量", "掘削土質量",
               "湿潤密度", "乾燥密度", "<粒径75mm通過試料土質材料>"] + water_contents("土質材料") +
              ["土質材料_平均含水比", "土質材料_湿潤質量", "土質材料_乾燥質量", "</粒径75mm通過試料土質材料>",
               "<粒径75mm残留試料岩石質材料>"] + water_contents("岩石質材料") +
              ["岩石質材料_平均含水比", "岩石質材料_湿潤質量", "岩石質材料_乾燥質量", "最大粒径",
               "</粒径75mm残留試料岩石質材料>", "全掘削土に対する土質材料の乾燥質量比", "含水比", "</測定>"])
assert len(WTRRP_HOLE) == 73


def wtrrp_sheet(general, holes, averages, comment, close_twice=False):
    g = ["測定器番号", "ベースプレート孔径", "土質名称", "使用水", "シートの種類", "カラー高さ"]
    out = ["<試験情報>", "<一般情報>"] + [el(n, v) for n, v in zip(g, general)] + ["</一般情報>"]
    for h in holes:
        out += block(WTRRP_HOLE, h)
    out += ["<平均値>"] + [el(n, v) for n, v in zip(["平均値_含水比", "平均値_湿潤密度", "平均値_乾燥密度"], averages)]
    out += ["</平均値>", "</試験情報>", el("コメント", comment), "</水置換による土の密度試験データシート情報>"]
    return out


W_HOLE1 = ["1", "0.15", "20.1", "0.2", "5230.5", "4010.2", "8800", "2100.4", "18.5", "0.99859", "6690.4",
           "15000.2", "1200.5", "13799.7", "2.063", "1.802"] + \
          [str(10 + i) for i in range(15)] + ["14.5", "6000.1", "5240.3"] + \
          [str(40 + i) for i in range(15)] + ["3.2", "7800.3", "7560.1", "150", "0.41", "14.4"]
assert len(W_HOLE1) == 55
W_HOLE3 = ["3", "0.20"] + [""] * 52 + ["9.9"]
W_GENERAL = ["W-12", "300", "シルト質砂", "水道水", "ビニルフィルム", "15"]
W_AVERAGES = ["14.4", "2.06", "1.80"]

WTRRP_FULL = wtrrp_sheet(W_GENERAL, [W_HOLE1, [""] * 55, W_HOLE3], W_AVERAGES, "晴れ & 風 <弱>")
drive("Wtrrp", "full", 2026, WTRRP_FULL)
drive("Wtrrp", "new", 2026)
drive("Wtrrp", "nosoils", 2026, soils=False)
# The general elements out of template order, two comments.
drive("Wtrrp", "order", 2026,
      ["<試験情報>", "<一般情報>", el("土質名称", "粘土"), el("測定器番号", "W-9"), el("使用水", "井戸水"),
       el("カラー高さ", "12"), "</一般情報>"] + block(WTRRP_HOLE, ["5"]) +
      ["<平均値>", el("平均値_含水比", "20"), "</平均値>", "</試験情報>", el("コメント", "一つ目"),
       el("コメント", "二つ目"), "</水置換による土の密度試験データシート情報>"])
expected("Wtrrp", "order_after_ok.tmp",
         wtrrp_sheet(["W-9", "", "粘土", "井戸水", "", "12"], [["5"]], ["20", "", ""], "一つ目"))
# A sheet without averages: the holes end at "</試験情報>", the comment is read.
drive("Wtrrp", "noaverages", 2026,
      ["<試験情報>", "<一般情報>", el("測定器番号", "W-1"), "</一般情報>"] + block(WTRRP_HOLE, ["2", "0.3"]) +
      ["</試験情報>", el("コメント", "平均なし"), "</水置換による土の密度試験データシート情報>"])
expected("Wtrrp", "noaverages_after_ok.tmp",
         wtrrp_sheet(["W-1", "", "", "", "", ""], [["2", "0.3"]], ["", "", ""], "平均なし"))
# Nine hole blocks: the dialog tells that one cannot be shown.
drive("Wtrrp", "nine", 2026, wtrrp_sheet(W_GENERAL, [[str(i + 1)] for i in range(9)], W_AVERAGES, ""))
expected("Wtrrp", "nine_after_ok.tmp", wtrrp_sheet(W_GENERAL, [[str(i + 1)] for i in range(8)], W_AVERAGES, ""))
# Holes 1 and 3 with 2 empty, a self-closing element read as empty.
short = block(WTRRP_HOLE, ["1", "0.1"])
short[20] = "<土質材料_含水比_ma/>"
drive("Wtrrp", "gap", 2026, wtrrp_sheet(W_GENERAL, [], W_AVERAGES, "")[:9] + short + block(WTRRP_HOLE, []) +
      block(WTRRP_HOLE, ["3"]) + wtrrp_sheet(W_GENERAL, [], W_AVERAGES, "")[9:])
# One hole without its "</測定>": no other hole shows where it ends, the
# program's layout does; the plain OK and the dialog's unchanged OK write
# the sheet as it was before the loss.
W_ONE = wtrrp_sheet(W_GENERAL, [W_HOLE1], W_AVERAGES, "")
drive("Wtrrp", "lost_close", 2026, [line for line in W_ONE if line != "</測定>"])
expected("Wtrrp", "lost_close_after_ok.tmp", W_ONE)
expected("Wtrrp", "empty_after_ok.tmp", wtrrp_sheet([""] * 6, [], ["", "", ""], ""))
expected("Wtrrp", "typed.tmp",
         wtrrp_sheet(["W-3", "250", "ロック材", "井戸水", "", ""],
                     [["abc", "", "20"], ["12000"]], ["10", "", ""], "テスト"))


# ---- Tpsnd ----------------------------------------------------------------------------

def moisture(prefix_no="含水比_容器No"):
    return ["<含水比>", prefix_no, "ma", "mb", "mc", "w", "</含水比>"]


TPSND_HOLE = (["<測定>", "試験孔No", "最大粒径", "試験方法", "容器No", "容器質量", "試験孔から取り出した土_容器_質量",
               "試験孔から取り出した土の湿潤質量", "試験用砂_容器_質量", "残った試験用砂_容器_質量",
               "ベースプレート部の砂の質量", "試験孔の体積", "測定_湿潤密度", "測定_乾燥密度"] +
              moisture() + moisture() + ["平均含水比", "</測定>"])
assert len(TPSND_HOLE) == 30


def tpsnd_sheet(calibration, sand, device, soil, holes, averages, comment):
    out = ["<試験情報>"]
    for col in calibration:
        out += ["<試験用砂の密度の較正>"] + [el(n, v) for n, v in zip(
            ["測定No", "較正容器と砂の質量", "較正容器の質量", "較正容器の容量", "乾燥密度"], col)] + \
               ["</試験用砂の密度の較正>"]
    out += [el("試験用砂の乾燥密度", sand), el("測定器No", device), el("土質名称", soil)]
    for h in holes:
        out += block(TPSND_HOLE, h)
    out += ["<平均値>"] + [el(n, v) for n, v in zip(["平均値_含水比", "平均値_湿潤密度", "平均値_乾燥密度"], averages)]
    out += ["</平均値>", "</試験情報>", el("コメント", comment), "</突き砂による土の密度試験データシート情報>"]
    return out


T_CAL = [["1", "6200.5", "4100.2", "1500", "1.40"], ["2", "6210.1", "4100.2", "1500", "1.41"],
         ["3", "6195.0", "4100.2", "1500", "1.40"], ["4", "6205.3", "4100.2", "1500", "1.40"]]
T_HOLE1 = ["1", "37.5", "A", "C-1", "850.2", "5600.1", "4749.9", "9800.5", "5200.3", "1200.4", "2350.1",
           "2.021", "1.730", "12", "50.1", "45.2", "20.3", "19.7", "13", "51.0", "46.1", "20.2", "18.9", "19.3"]
assert len(T_HOLE1) == 24
T_HOLE2 = ["2", "", "B"] + [""] * 20 + ["18.0"]
drive("Tpsnd", "full", 2026, tpsnd_sheet(T_CAL, "1.40", "T-5", "埋土", [T_HOLE1, T_HOLE2], ["19.3", "2.02", "1.73"],
                                         "突き砂 & テスト"))
drive("Tpsnd", "new", 2026)
expected("Tpsnd", "typed.tmp",
         tpsnd_sheet([["", "6200", "", "", ""], ["", "", "", "", ""], ["", "", "", "", ""], ["", "", "", "", "1.5"]],
                     "1.45", "T-1", "粘土", [["1", "", "A", "C-1"], ["2", "", "B", "C-2"], ["3", "", "B"]],
                     ["", "", ""], ""))


# ---- Sndrp ----------------------------------------------------------------------------

def sndrp_calibration(jar, sand, funnel, averages):
    out = ["<試験情報>", "<較正情報>"]
    groups = [("ジャーとピクノメータートップとの体積の較正",
               ["ジャー_測定No", "ジャー_m2", "ジャー_m1", "ジャー_m2_m1", "ジャー_t", "ジャー_k", "ジャー_V1"], jar,
               "ジャーとピクノメータートップとの体積平均値"),
              ("試験用砂の乾燥密度の較正", ["試験用砂_測定No", "試験用砂_m3", "試験用砂_m1", "試験用砂_m4", "試験用砂_ρds"],
               sand, "試験用砂の乾燥密度平均値"),
              ("漏斗を満たすのに必要な砂の質量の較正", ["漏斗_測定No", "漏斗_m3_dash", "漏斗_m5", "漏斗_m6"], funnel,
               "漏斗を満たすのに必要な砂の質量平均値")]
    for (blk, names, blocks, avg), a in zip(groups, averages):
        for b in range(5):
            values = blocks[b] if b < len(blocks) else []
            out += ["<%s>" % blk] + [el(n, values[i] if i < len(values) else "") for i, n in enumerate(names)] + \
                   ["</%s>" % blk]
        out.append(el(avg, a))
    out.append("</較正情報>")
    assert len(out) == 116
    return out


SNDRP_HOLE = (["<測定>", "試験孔No", "最大粒径", "容器No", "容器質量", "試験孔から取り出した土_容器_質量", "m7", "m0",
               "m3", "m8", "m9", "m10", "試験孔の体積", "湿潤密度", "乾燥密度"] + moisture() + moisture() +
              ["平均含水比", "</測定>"])
assert len(SNDRP_HOLE) == 31


def sndrp_measurement(general, holes, averages):
    out = ["<測定情報>", "<一般情報>"] + [el(n, v) for n, v in zip(["測定器No", "試験用砂の乾燥密度", "土質名称"], general)]
    out.append("</一般情報>")
    for h in holes:
        out += block(SNDRP_HOLE, h)
    out += ["<平均値>"] + [el(n, v) for n, v in zip(["平均値_含水比", "平均値_湿潤密度", "平均値_乾燥密度"], averages)]
    return out + ["</平均値>", "</測定情報>"]


def sndrp_closing(comment):
    return ["</試験情報>", el("コメント", comment), "</砂置換法による土の密度試験データシート情報>"]


def numbered(rows):
    return [[str(b + 1)] + r for b, r in enumerate(rows)]


S_JAR = numbered([["2800.5", "1200.3", "1600.2", "18", "0.9986", "1602.4"]] * 5)
S_SAND = numbered([["5000.1", "1200.3", "3100.2", "1.43"]] * 5)
S_FUNNEL = numbered([["6000.0", "4500.2", "1499.8"]] * 5)
S_CAL = sndrp_calibration(S_JAR, S_SAND, S_FUNNEL, ["1602.4", "1.43", "1499.8"])
S_HOLE1 = ["1", "37.5", "K-1", "820.5", "4100.2", "3279.7", "6100.0", "3200.1", "1500.2", "1400.3", "1499.8",
           "2100.4", "1.561", "1.352", "21", "60.1", "52.3", "20.5", "24.7", "22", "61.0", "53.0", "20.1", "24.3",
           "24.5"]
assert len(S_HOLE1) == 25
S_HOLE2 = ["2", "", "K-2"]
S_MEAS = sndrp_measurement(["S-1", "1.43", "粘土"], [S_HOLE1, S_HOLE2], ["24.5", "1.56", "1.35"])
SNDRP_FULL = S_CAL + S_MEAS + sndrp_closing("砂置換 & <テスト>")
drive("Sndrp", "full", 2017, SNDRP_FULL)
drive("Sndrp", "new", 2017)
# The full sheet as an editor that marks UTF-8 saves it: a byte-order mark
# in front of "<試験情報>".
drive("Sndrp", "bom", 2017, SNDRP_FULL)
BOM_SHEET = os.path.join(HERE, "Sndrp/fixtures/bom/c/Brenhol/Vemtra2017/A2017/Sndrp.tmp")
with open(BOM_SHEET, "rb") as f:
    BOM_BYTES = b"\xef\xbb\xbf" + f.read()
with open(BOM_SHEET, "wb") as f:
    f.write(BOM_BYTES)
# Calibration with a "No." of 7 in block 2 of the first group.
S_JAR7 = [list(r) for r in S_JAR]
S_JAR7[1][0] = "7"
drive("Sndrp", "seven", 2017, sndrp_calibration(S_JAR7, S_SAND, S_FUNNEL, ["1602.4", "1.43", "1499.8"]) + S_MEAS +
      sndrp_closing(""))
# Stray lines after each section's end: they belong to no section.
drive("Sndrp", "strays", 2017, S_CAL + [el("余分", "x")] + S_MEAS + [el("余分", "y")] + sndrp_closing("c"))
expected("Sndrp", "strays_after_ok.tmp", S_CAL + S_MEAS + sndrp_closing("c"))
# No calibration section and no opening line: OK writes it.
drive("Sndrp", "nocal", 2017, S_MEAS + sndrp_closing("n"))
expected("Sndrp", "nocal_after_ok.tmp", ["<試験情報>"] + S_MEAS + sndrp_closing("n"))
# A soil name the list lacks.
S_RARE = sndrp_measurement(["S-2", "", "珍しい土"], [["4"]], ["", "", ""])
drive("Sndrp", "rare", 2017, ["<試験情報>"] + S_RARE + sndrp_closing(""))
expected("Sndrp", "rare_after_ok.tmp", ["<試験情報>"] + S_RARE + sndrp_closing(""))
expected("Sndrp", "comment.tmp", ["<試験情報>"] + sndrp_closing("一行目二行目三行目"))
expected("Sndrp", "typed.tmp",
         sndrp_calibration(numbered([["2800"]] + [[]] * 4), numbered([[]] * 5), numbered([[]] * 5), ["", "", ""]) +
         sndrp_measurement(["M-1", "", "粘土"], [["0"], ["999"]], ["", "", "1.3"]) + sndrp_closing(""))

# A folder stands where the scratch files go: the sections cannot be stored.
drive("Wtrrp", "blocked", 2026, WTRRP_FULL, extra={"B0001.tmp/README": ["A folder in place of the scratch file."]})
drive("Sndrp", "blocked", 2017, SNDRP_FULL, extra={"A0001.tmp/README": ["A folder in place of the scratch file."]})

# Tpsnd: holes 1 and 3 with hole 2 empty, a self-closing element.
T_GAP = tpsnd_sheet(T_CAL, "1.40", "T-5", "埋土", [], ["", "", ""], "")
t_short = block(TPSND_HOLE, ["1", "", "C"])
t_short[5] = "<容器質量/>"
drive("Tpsnd", "gap", 2026, T_GAP[:32] + t_short + block(TPSND_HOLE, []) + block(TPSND_HOLE, ["3"]) + T_GAP[32:])
expected("Tpsnd", "gap_after_ok.tmp",
         tpsnd_sheet(T_CAL, "1.40", "T-5", "埋土", [["1", "", "C"], [], ["3"], ["abc"], ["12000"]],
                     ["", "", ""], ""))
