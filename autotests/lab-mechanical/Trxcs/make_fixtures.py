#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from prep_sheets import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
ROOT = "粗粒土の三軸試験の供試体作製設置データシート情報"
HEAD = ["<試験情報>", "供試体を用いる試験の基準番号", "供試体を用いる試験の名称", "<試料情報>", "試料の状態",
        "供試体の作製方法", "土質名称", "土粒子の密度", "試料の最大粒径", "液性限界", "塑性限界", "最大乾燥密度",
        "最小乾燥密度", "</試料情報>", "<締固め法>", "締固め方法", "締め固め機器の諸元", "</締固め法>", "<分級した試料>",
        "試料調製方法", "分級の方法", "指定乾燥密度"]
CLASS = ["粒度階の数", "最大粒径", "最小粒径", "粒度階_含水比", "指定構成百分率", "算定質量"]
LAYOUT = (["供試体No", "<初期状態>"] +
          ["<分級した試料を用いた場合>", "粒度階j", "粒度階毎の質量", "</分級した試料を用いた場合>"] * 6 +
          ["初期状態_直径", "初期状態_高さ", "初期状態_体積", "初期状態_質量", "初期状態_含水比", "初期状態_炉乾燥質量",
           "初期状態_湿潤密度", "初期状態_乾燥密度", "初期状態_間隙比", "初期状態_飽和度", "初期状態_相対密度",
           "</初期状態>", "<設置飽和過程>", "軸変位量の測定方法", "設置時の軸変位量", "飽和過程の軸変位量", "軸変位量",
           "体積変化量の測定方法", "設置時の体積変化量", "飽和過程の体積変化量", "体積変化量", "</設置飽和過程>",
           "<圧密前>", "圧密前_高さ", "圧密前_直径", "圧密前_体積", "圧密前_乾燥密度", "圧密前_間隙比", "圧密前_相対密度",
           "</圧密前>"])


def grading(classes):
    out = []
    for c in classes:
        out += ["<粒度階>"] + ["<%s>%s</%s>" % (n, esc(v), n) for n, v in zip(CLASS, c)] + ["</粒度階>"]
    return out or ["<粒度階>", "</粒度階>"]


def trxcs_sheet(head, classes, specimens, comment=""):
    lines = sheet(HEAD, head, LAYOUT, specimens, comment, ROOT)
    # The grading blocks and "</分級した試料>" go after "<指定乾燥密度>".
    at = lines.index("<供試体>") if "<供試体>" in lines else lines.index("</試験情報>")
    return lines[:at] + grading(classes) + ["</分級した試料>"] + lines[at:]


def specimen(no, mass="1500"):
    return [no, "1", "10.1", "2", "20.2", "3", "30.3", "4", "", "5", "", "6", "", "10.0", "20.0", "1570.8", mass,
            "8.2", "2800.1", "1.95", "1.80", "0.47", "46", "80", "ダイヤルゲージ", "0.1", "0.2", "0.3", "ビュレット",
            "1.1", "1.2", "2.3", "19.7", "10.0", "1547", "1.81", "0.46", "82"]


HEAD_FULL = ["JGS 0530", "粗粒土 <繰返し>", "乱さない試料", "締固め法", "砂", "2.650", "37.5", "", "", "2.10", "1.60",
             "振動締固め", "φ300 & 10kg", "1", "2", "1.80"]
CLASSES = [["1", "37.5", "19", "2.1", "30", "900"], ["2", "19", "9.5", "2.5", "40", "1200"],
           ["3", "9.5", "4.75", "3.0", "30", "900"]]
FULL = trxcs_sheet(HEAD_FULL, CLASSES, [specimen("1"), specimen("2", "1490")], "粗粒 & 三軸")

reset()
drive("full", ED, "Trxcs", FULL)
# The full sheet with its last grading class without "</粒度階>".
drive("unclosed", ED, "Trxcs", damaged(FULL, left_out=[46]))
drive("new", ED)
# The full sheet without the first line of its second specimen, its number.
drive("number_lost", ED, "Trxcs", damaged(FULL, left_out=[107]))
# Enter moves across the record columns (setting b = 0).
drive("across", ED, "Trxcs", FULL)
put(work("across", ED) + "/Vav.ndx", ["Trxcs,1,0,0,0,$", "_"])
drive("sorted", ED, "Trxcs", trxcs_sheet([], [], [[n, "x"] for n in ("2", "5", "3", "1", "A1", "")]))
drive("classes", ED, "Trxcs", trxcs_sheet([], CLASSES, []))
drive("ten_classes", ED, "Trxcs", trxcs_sheet([], [[str(k), "", "", "", "", ""] for k in range(1, 11)], [["1"]]))
put("expected/full.tmp", FULL)
put("expected/sorted.tmp", trxcs_sheet([], [], [[n, "x"] for n in ("1", "2", "3", "5", "A1")]))
put("expected/unsorted.tmp", trxcs_sheet([], [], [[n, "x"] for n in ("2", "5", "3", "1", "A1")]))
put("expected/six_classes.tmp", trxcs_sheet([], [["1", "9.5", "", "", "", ""]] +
                                            [[str(k), "", "", "", "", ""] for k in range(2, 7)], []))
put("expected/classes_confirmed.tmp",
    trxcs_sheet([], CLASSES + [["", "1.0", "", "", "", ""]] + [["", "", "", "", "", ""]] * 2, []))
put("expected/classes.tmp", trxcs_sheet([], CLASSES, []))
put("expected/typed.tmp", trxcs_sheet(
    ["", "", "", "", "", "", "", "", "", "", "", "振動", "", "", "2"], [],
    [["1", "1", "", "2", "", "3", "", "4", "", "5", "", "6"], ["3", "1", "", "2", "", "3", "", "4", "", "5", "", "6"]],
    "typed"))
# The full sheet with a third specimen whose diameter was typed before its
# number.
put("expected/unnumbered.tmp", trxcs_sheet(
    HEAD_FULL, CLASSES,
    [specimen("1"), specimen("2", "1490"), ["3", "1", "", "2", "", "3", "", "4", "", "5", "", "6", "", "10.0"]],
    "粗粒 & 三軸"))
# Grading values holding ",", a double quote and "$"; what the grading
# dialog makes of "9,5" and "5\"" typed into class 1.
AWKWARD = [["1", "37,5", "19", "2.1", "30", "900"], ["2", "19\"0", "\"9.5\"", "2.5", "40", "1200"],
           ["3", "$9.5", "4.75$,", "3.0", "30", "900"]] + [[str(k), "", "", "", "", ""] for k in (4, 5, 6)]
drive("awkward", ED, "Trxcs", trxcs_sheet(HEAD_FULL, AWKWARD, [specimen("1")]))
put("expected/awkward_typed.tmp", trxcs_sheet(
    HEAD_FULL, [["1", "9,5", "5\"", "2.1", "30", "900"]] + AWKWARD[1:], [specimen("1")]))
