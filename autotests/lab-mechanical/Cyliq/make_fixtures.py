#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the Cyliq scenarios beside
# this script: UTF-8 text here, saved in code page 932 with CR LF line ends.
# Run it again after changing it; the scenarios compare bytes.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2017
ROOT = "土の繰返し非排水三軸試験データシート情報"
DICTIONARY = ["[試料の状態]", "乱さない試料", "[供試体の作成方法]", "トリミング法", "[飽和方法]", "二重負圧法", "[END]"]
SOILS = ["埋土", "砂", "シルト"]


def el(name, value):
    return "<%s>%s</%s>" % (name, esc(value), name)


def fill(names, values):
    values = list(values) + [""] * (len(names) - len(values))
    return [n if n.startswith("<") else el(n, v) for n, v in zip(names, pad(names, values))]


def pad(names, values):
    out, k = [], 0
    for n in names:
        if n.startswith("<"):
            out.append("")
        else:
            out.append(values[k] if k < len(values) else "")
            k += 1
    return out


HEAD = ["<試験情報>", "<試料情報>", "試料の状態", "供試体の作製方法", "飽和方法", "土質名称", "土粒子の密度", "最小乾燥密度",
        "最大乾燥密度", "</試料情報>", "<試験条件>", "背圧", "圧密応力", "有効拘束圧", "</試験条件>"]
SPEC_A = ["<供試体>", "供試体No", "<圧密前>", "圧密前_高さ", "圧密前_直径", "圧密前_乾燥密度", "圧密前_間隙比", "圧密前_相対密度",
          "</圧密前>", "<圧密後>", "圧密後_体積変化量", "圧密後_軸変位量", "圧密後_体積", "圧密後_高さ", "圧密後_断面積",
          "圧密後_炉乾燥質量", "圧密後_乾燥密度", "圧密後_間隙比", "圧密後_相対密度", "</圧密後>", "<間隙圧係数B>",
          "<間隙圧係数B_圧密前>", "圧密前_セル圧変化", "圧密前_間隙水圧変化", "圧密前_測定に要した時間", "圧密前_B値",
          "</間隙圧係数B_圧密前>", "<間隙圧係数B_圧密後>", "圧密後_セル圧変化", "圧密後_間隙水圧変化Δuu",
          "圧密後_間隙水圧変化Δul", "圧密後_測定に要した時間", "B値", "</間隙圧係数B_圧密後>", "</間隙圧係数B>", "<波形記録>",
          "載荷波形", "載荷周波数", "繰返し応力振幅比"]
RECORD = ["軸ひずみの両振幅_コード", "軸ひずみの両振幅", "圧縮_伸張荷重の比", "繰返し軸差応力", "繰返し載荷回数"]
SPEC_B = ["Nu95", "</波形記録>", "供試体スケッチ", "</供試体>"]
TAIL_A = ["<試験装置>", "荷重計容量", "荷重計位置", "載荷ピストン摩擦補正", "間隙水圧測定経路体積変化", "</試験装置>",
          "<ゴムスリーブ>", "材質", "厚さ", "ゴムスリーブ貫入量", "</ゴムスリーブ>"]


def specimen(items, records):
    """items: the 29 values of items 1-27, 29, 30 (missing ones empty);
    records: lists of five values."""
    items = list(items) + [""] * (29 - len(items))
    out = fill(SPEC_A, items[:27])
    if records:
        for r in records:
            out += ["<両振幅軸ひずみ>"] + [el(n, v) for n, v in zip(RECORD, r)] + ["</両振幅軸ひずみ>"]
    else:
        out += ["<両振幅軸ひずみ>", "</両振幅軸ひずみ>"]
    return out + fill(SPEC_B, items[27:])


def graph(n, m, title, orientation, image):
    return ['<グラフ DTD_version="04">', "<グラフ基本情報>", el("グラフ番号", n), el("繰返し番号", m), el("グラフタイトル", title),
            el("グラフの向き", orientation), "</グラフ基本情報>", el("イメージファイル名", image), "</グラフ>"]


def sheet(head, specimens, tail, graphs, comment):
    out = fill(HEAD, head)
    for s in specimens:
        out += s
    return out + fill(TAIL_A, tail) + graphs + ["</試験情報>", el("コメント", comment), "</%s>" % ROOT]


def drive(name, lines=None):
    base = "fixtures/%s/c/Brenhol/Vemtra%d" % (name, ED)
    put(base + "/CommonDic.txt", DICTIONARY)
    put(base + "/Mst/Zbn.mst", SOILS)
    put(work(name, ED) + "/VeskSiti.tmp", SITE)
    if lines is not None:
        put(work(name, ED) + "/Cyliq.tmp", lines)


def numbered(no):
    return specimen([no, "10.0"], [])


reset()

# ---- a full sheet ---------------------------------------------------------------------
HEAD_FULL = ["乱さない試料", "トリミング法", "二重負圧法", "砂", "2.650", "1.201", "1.580", "20", "100", "98"]
S1 = specimen(["1", "10.01", "5.02", "1.45", "0.83", "55.1", "1.2", "0.3", "192.1", "9.97", "19.3", "280.4", "1.46",
               "0.82", "57.0", "20", "19.4", "60", "0.97", "20", "19.8", "19.7", "60", "0.99", "正弦波", "0.1", "0.20",
               "12", "SK01.TIF"],
              [["1", "DA≦1%", "1.02", "38.5", "3"], ["3", "DA=2%", "0.98", "38.6", "9"]])
S2 = specimen(["2", "10.02", "5.01", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
               "", "", "3角波", "0.5", "0.25", "", "SK02.TIF"], [])
S3 = specimen(["3", "9.99"] + [""] * 22 + ["", "", "0.30", "4", "SK03.TIF"],
              [["1", "DA≦1%", "", "", "1"], ["", "", "", "", ""], ["4", "DA=5%", "1.1", "40 & 1", "4"],
               ["", "", "", "", ""], ["5", "その他", "", "", ""]])
TAIL_FULL = ["2 kN", "1  セルの中", "2  無", "0.02", "ラテックス", "0.3", "3  影響除去"]
GRAPHS = graph("1", "1", "繰返し軸差応力,軸荷重-時間", "0", "GR0101.TIF") + graph("3", "1", "時間,過剰間隙水圧比", "1", "GR0301.JPG")
FULL = sheet(HEAD_FULL, [S1, S2, S3], TAIL_FULL, GRAPHS, "液状化 <ケース1> & 補足")
drive("full", FULL)
# The full sheet with specimen 1's last "<両振幅軸ひずみ>" without its closing line.
drive("unclosed", damaged(FULL, left_out=[68]))
put("expected/full.tmp", FULL)

# ---- a sixth record beyond the waveform dialog's five rows --------------------------------
SIX_RECORDS = [["1", "DA≦1%", "1.02", "38.5", "3"], ["2", "DA=1%", "1.00", "38.5", "5"], ["3", "DA=2%", "0.98", "38.6", "9"],
               ["4", "DA=5%", "0.97", "38.6", "14"], ["5", "その他", "0.96", "38.7", "20"], ["5", "その他", "0.95", "38.7", "31"]]
drive("six_records", sheet([], [specimen(["1", "10.01"], SIX_RECORDS)], [], [], ""))
put("expected/five_records.tmp", sheet([], [specimen(["1", "10.01"], SIX_RECORDS[:5])], [], [], ""))

# ---- a first start ---------------------------------------------------------------------
drive("new")
TYPED_S = specimen(["2", "10.00"] + [""] * 22 + ["正弦波", "0.1", "0.20", "15", "SK02.TIF"],
                   [["2", "DA=1%", "1.0", "30", "12"], ["", "", "", "", ""], ["", "", "", "", ""],
                    ["", "", "", "", ""], ["", "", "", "", ""]])
put("expected/typed.tmp", sheet(["", "", "二重負圧法", "シルト", "2.70"], [TYPED_S],
                                ["", "1  セルの中", "", "", "ラテックス"],
                                graph("1", "1", "繰返し軸差応力,軸荷重-時間", "0", "GR0101.TIF"), "新規"))
put("expected/empty.tmp", sheet([], [], [], [], ""))
# a specimen number refused (letters, 4011) then corrected: the one specimen typed
put("expected/refused_number_kept_nowhere.tmp", sheet([], [specimen(["2", "10.00"], [])], [], [], ""))

# ---- the order of the specimens ----------------------------------------------------------
drive("ten", sheet([], [numbered(n) for n in ("10", "2", "7")], [], [], ""))
put("expected/ten_sorted.tmp", sheet([], [numbered(n) for n in ("2", "7", "10")], [], [], ""))
put("expected/ten_unsorted.tmp", sheet([], [numbered(n) for n in ("10", "2", "7")], [], [], ""))
drive("letter", sheet([], [numbered(n) for n in ("2", "A1", "3", "1")], [], [], ""))
put("expected/letter_sorted.tmp", sheet([], [numbered(n) for n in ("1", "2", "3", "A1")], [], [], ""))

# ---- more specimens than the grid's twelve columns ------------------------------------------
drive("thirteen", sheet([], [numbered(str(n)) for n in range(1, 14)], [], [], ""))
put("expected/twelve.tmp", sheet([], [numbered(str(n)) for n in range(1, 13)], [], [], ""))

# ---- repeated trailer and comment elements: their values add up ------------------------------
REPEATED = fill(HEAD, []) + fill(TAIL_A[:2], ["2"]) + [el("荷重計容量", " kN")] + fill(TAIL_A[2:], []) + \
    ["</試験情報>", el("コメント", "一"), el("コメント", "二"), "</%s>" % ROOT]
drive("repeated", REPEATED)
put("expected/repeated.tmp", sheet([], [], ["2 kN"], [], "一二"))

# ---- columns 1 and 2 deleted: the third specimen alone ---------------------------------------
put("expected/deleted.tmp", sheet(HEAD_FULL, [S3], TAIL_FULL, GRAPHS, "液状化 <ケース1> & 補足"))
put("expected/graphs.tmp", GRAPHS)

# ---- an earlier run's graph section is no part of a new sheet -----------------------------------
drive("stale")
put(work("stale", ED) + "/B0000.tmp", graph("2", "1", "軸ひずみ,軸変位量-時間", "0", "GR0201.TIF"))

# ---- Trxcs's settings record ---------------------------------------------------------------
drive("keyed")
put(work("keyed", ED) + "/CyliqHelp.txt", ["Cyliq ヘルプ", "・一行目"])
put(work("keyed", ED) + "/Vav.ndx", ["Trxcs,2,1,0,0,$", "_"])

# ---- a fourth specimen typed before its number -----------------------------------------------
put("expected/ten_unnumbered.tmp", sheet([], [numbered(n) for n in ("2", "5", "7", "10")], [], [], ""))

# ---- waveform records whose values hold ",", a double quote or "$" ------------------------
AWKWARD = sheet(HEAD_FULL, [specimen(["1", "10.01"], [["1", "DA≦1%", "1.02", "38\"5", "3"],
                                                      ["3", "DA=2%", "$0.98", "38,6", "9$,"]] + [[""] * 5] * 3)],
                TAIL_FULL, [], "記号")
drive("awkward", AWKWARD)
# What the waveform dialog makes of "4\"0,1$" typed into record 1's stress.
put("expected/awkward_typed.tmp", sheet(HEAD_FULL, [specimen(["1", "10.01"], [["1", "DA≦1%", "1.02", "4\"0,1$", "3"],
                                                                            ["3", "DA=2%", "$0.98", "38,6", "9$,"]] + [[""] * 5] * 3)],
                                        TAIL_FULL, [], "記号"))
# ---- OK after a pick in the waveform dialog -------------------------------------------------
# A specimen number and the pick "2,DA=1%" in the first row's combo, then
# the dialog's OK by Enter, by dialog-ok or by a click: the pick is kept.
put("expected/waveform_ok.tmp", sheet([], [specimen(["2"], [["2", "DA=1%", "", "", ""]] + [[""] * 5] * 4)],
                                      [], [], ""))
