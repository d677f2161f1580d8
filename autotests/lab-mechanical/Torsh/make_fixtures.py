#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of Torsh's scenarios beside
# this script: UTF-8 text here, saved in code page 932 with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
ROOT = "土の中空円筒供試体によるねじりせん断試験データシート情報"
DICTIONARY = ["[試料の状態]", "乱さない試料", "[供試体の作成方法]", "トリミング法", "[END]"]
SOILS = ["埋土", "粘土", "砂"]

SAMPLE = ["試料の状態", "供試体の作製方法", "土質名称", "土粒子の密度", "液性限界", "塑性限界", "最小乾燥密度",
          "最大乾燥密度"]
# Group tags and element names of a specimen block, in order.
BLOCK = (["供試体No", "<圧密前>", "圧密前_高さ", "圧密前_外径", "圧密前_内径", "</圧密前>", "<間隙圧係数B>",
          "等方応力増加量", "間隙水圧増加量", "測定に要した時間", "B値", "</間隙圧係数B>", "<試験条件>", "軸方向応力",
          "側方向応力", "背圧", "軸方向圧密応力", "側方向圧密応力", "異方圧密応力比", "</試験条件>", "<圧密後>",
          "体積変化量", "軸変位量", "圧密後_体積", "圧密後_高さ", "圧密後_外径", "圧密後_内径", "圧密後_断面積",
          "圧密後_乾燥質量", "圧密後_乾燥密度", "圧密後_間隙比", "圧密後_相対密度", "</圧密後>", "<強度特性>",
          "<せん断応力最大時>", "ねじりせん断強さτu", "ねじりせん断強さτd", "せん断ひずみ", "間隙水圧", "σ_dash_1f",
          "σ_dash_3f", "τu_σ_dash_ac", "τd_σ_dash_ac", "</せん断応力最大時>", "<有効主応力比最大時>", "σ_dash_1",
          "σ_dash_3", "</有効主応力比最大時>", "</強度特性>", "<試験装置容量>", "トルク計容量", "荷重計容量",
          "間隙水圧計容量", "</試験装置容量>", "供試体スケッチ"])
APPARATUS = ["回転角計容量", "セル圧計容量", "せん断ひずみ速度", "ゴムスリーブの弾性ヤング率", "ゴムスリーブの厚さ",
             "試験装置スケッチ", "金属製リブスケッチ"]
TOTAL = ["正規圧密_c", "正規圧密_φ", "正規圧密tan_φ", "過圧密_c", "過圧密_φ", "過圧密tan_φ"]
EFFECTIVE = ["正規圧密_c_dash", "正規圧密_φ_dash", "過圧密_c_dash", "過圧密_φ_dash"]


def el(name, value):
    return "<%s>%s</%s>" % (name, esc(value), name)


def pad(values, n):
    return list(values) + [""] * (n - len(values))


def specimen(values):
    v, k, out = pad(values, 39), 0, ["<供試体>"]
    for b in BLOCK:
        if b.startswith("<"):
            out.append(b)
        else:
            out.append(el(b, v[k]))
            k += 1
    return out + ["</供試体>"]


def graph(n, m, title, orientation, image):
    return ['<グラフ DTD_version="04">', "<グラフ基本情報>", el("グラフ番号", n), el("繰返し番号", m),
            el("グラフタイトル", title), el("グラフの向き", orientation), "</グラフ基本情報>",
            el("イメージファイル名", image), "</グラフ>"]


def sheet(standard="", sample=(), specimens=(), apparatus=(), total=(), effective=(), graphs=(), comments=("",)):
    out = ["<試験情報>", el("試験基準", standard), "<試料情報>"]
    out += [el(n, x) for n, x in zip(SAMPLE, pad(sample, 8))] + ["</試料情報>"]
    for s in specimens:
        out += specimen(s)
    out += ["<試験装置>"] + [el(n, x) for n, x in zip(APPARATUS, pad(apparatus, 7))] + ["</試験装置>"]
    out += ["<強度定数>", "<全応力>"] + [el(n, x) for n, x in zip(TOTAL, pad(total, 6))] + ["</全応力>", "<有効応力>"]
    out += [el(n, x) for n, x in zip(EFFECTIVE, pad(effective, 4))] + ["</有効応力>", "</強度定数>"]
    out += list(graphs)
    out += ["</試験情報>"] + [el("コメント", c) for c in comments] + ["</%s>" % ROOT]
    return out


def full_specimen(no):
    return [str(no), "10.0%d" % no, "7.00", "3.00", "50", "48.%d" % no, "5", "0.96", "150", "150", "100", "50",
            "50", "1.0", "1.2%d" % no, "0.34", "450.%d" % no, "9.9", "7.01", "2.99", "31.4", "480.5", "1.55",
            "0.71", "62.%d" % no, "45.%d" % no, "44.0", "15.0", "12.3", "120.5", "40.1", "0.90", "0.88", "130.2",
            "42.2", "100", "5000", "1000", "SK0%d.TIF" % no]


def drive(name, lines=None):
    base = "fixtures/%s/c/Brenhol/Vemtra%d" % (name, ED)
    put(base + "/CommonDic.txt", DICTIONARY)
    put(base + "/Mst/Zbn.mst", SOILS)
    put(work(name, ED) + "/VeskSiti.tmp", SITE)
    if lines is not None:
        put(work(name, ED) + "/Torsh.tmp", lines)


FULL = sheet("2", ["乱さない試料", "トリミング法", "粘土 <シルト混じり>", "2.650", "45.2", "22.1", "1.20", "1.65"],
             [full_specimen(1), full_specimen(2), full_specimen(3)],
             ["360", "500", "0.1", "1500", "0.3", "SS01.TIF", "SR01.TIF"],
             ["10", "30.5", "0.589", "15", "28.0", "0.532"], ["5", "33.1", "8", "31.0"],
             graph("1", "1", "体積変化量-時間", "0", "GR0101.TIF")
             + graph("7", "1", "せん断応力-直応力", "1", "GR0701.JPG"),
             ["ねじり & 中空"])

reset()
drive("full", FULL)
put("expected/full.tmp", FULL)
drive("new")
put("expected/typed.tmp", sheet(
    "2", ["乱さない試料", "", "粘土", "", "", "", "1.20", "1.65"],
    [["3", "10.0"] + [""] * 36 + ["SK03.TIF"], ["4"] + [""] * 13 + ["1.0"]],
    ["", "", "", "", "", "SS03.TIF", "SR03.TIF"], ["10"], ["", "", "", "31.0"],
    graph("1", "1", "体積変化量-時間", "0", "GR0101.TIF"), ["typed"]))
# Two comments after "</試験情報>" and a repeated apparatus element: the
# first of each is kept.
TWICE = sheet("1", specimens=[["1"]], apparatus=["360"], comments=["first", "second"])
TWICE.insert(TWICE.index(el("回転角計容量", "360")) + 1, el("回転角計容量", "999"))
drive("comments", TWICE)
put("expected/one_comment.tmp", sheet("1", specimens=[["1"]], apparatus=["360"], comments=["first"]))
# Specimens 1 and 3 written as two blocks, read back into columns 1 and 2.
GAP = sheet(specimens=[["1", "10.1"], ["3", "10.3"]])
put("expected/gap.tmp", GAP)
drive("gap", GAP)
# A specimen number refused (letters, 4011) then corrected: the one specimen typed.
put("expected/refused_number_kept_nowhere.tmp", sheet(specimens=[["3", "10.0"]]))
# A specimen number blanked in the grid: its block is still written.
put("expected/blanked.tmp", sheet(specimens=[["", "10.1"]]))
drive("blanked", sheet(specimens=[["1", "10.1"]]))
# Nine specimen blocks are more than the eight columns.
drive("nine", sheet(specimens=[[str(k)] for k in range(1, 10)]))
put("expected/eight.tmp", sheet(specimens=[[str(k)] for k in range(1, 9)]))
# The coded standard picked on a first start under the Enter setting that
# presses the default button, then OK by Enter or by a click: its code is
# written.
drive("enter0")
put(work("enter0", ED) + "/Vav.ndx", ["Torsh,0,1,0,0,$", "_"])
put("expected/enter_ok.tmp", sheet("1"))
