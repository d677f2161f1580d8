#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from prep_sheets import *  # noqa: E402,F401,F403

init(__file__)

ED = 2017
ROOT = "土のねじりせん断試験用中空円筒供試体の作製設置データシート情報"
HEAD = ["<試験情報>", "<試料情報>", "供試体を用いる試験の基準番号", "供試体を用いる試験の名称", "試料の状態",
        "供試体の作製方法", "土質名称", "土粒子の密度", "液性限界", "塑性限界", "最小乾燥密度", "最大乾燥密度",
        "</試料情報>"]
LAYOUT = (["供試体No", "<初期状態>"] + ["初期状態_外径"] * 3 + ["初期状態_平均外径"] + ["初期状態_内径"] * 3 +
          ["初期状態_平均内径"] + ["初期状態_高さ"] * 3 +
          ["初期状態_平均高さ", "初期状態_体積", "初期状態_含水比", "初期状態_質量", "初期状態_湿潤密度",
           "初期状態_乾燥密度", "初期状態_間隙比", "初期状態_飽和度", "初期状態_相対密度", "</初期状態>",
           "<設置飽和過程>", "軸変位の測定方法", "設置時の軸変位量", "飽和時の軸変位量", "軸変位量",
           "体積変化量の測定方法", "設置時の体積変化量", "飽和時の体積変化量", "体積変化量", "</設置飽和過程>",
           "<圧密前>", "圧密前_高さ", "圧密前_外径", "圧密前_内径", "圧密前_体積", "圧密前_乾燥密度", "圧密前_間隙比",
           "圧密前_相対密度", "</圧密前>", "<炉乾燥後>", "容器No", "炉乾燥供試体_容器_質量", "容器質量", "炉乾燥質量",
           "</炉乾燥後>"])


def full_specimen(no):
    return [str(no), "10.01", "10.02", "10.03", "10.02", "6.01", "6.02", "6.00", "6.01", "20.0", "20.1", "19.9",
            "20.0", "1005.3", "25.%d" % no, "1890.2", "1.880", "1.50%d" % no, "0.765", "88.%d" % no, "62",
            "ダイヤルゲージ", "0.12", "0.34", "0.46", "ビュレット", "1.2", "3.4", "4.6", "19.54", "10.00", "6.01",
            "1000.1", "1.511", "0.752", "65", "C-%d" % no, "1680.5", "180.2", "1500.3"]


HEAD_FULL = ["JGS 0543", "ねじり <中空>", "乱さない試料", "トリミング法", "粘土", "2.650", "45.2", "22.1", "1.20",
             "1.65"]
FULL = sheet(HEAD, HEAD_FULL, LAYOUT, [full_specimen(1), full_specimen(2)], "中空 & 円筒", ROOT)

reset()
drive("full", ED, "Hcspc", FULL)
drive("new", ED)
# The full sheet with its second specimen written twice.
drive("twice", ED, "Hcspc", sheet(HEAD, HEAD_FULL, LAYOUT, [full_specimen(1), full_specimen(2), full_specimen(2)],
                                  "中空 & 円筒", ROOT))
drive("thirteen", ED, "Hcspc", sheet(HEAD, [], LAYOUT, [[str(k)] for k in range(1, 14)], "", ROOT))
put("expected/full.tmp", FULL)
put("expected/twelve.tmp", sheet(HEAD, [], LAYOUT, [[str(k)] for k in range(1, 13)], "", ROOT))
put("expected/typed.tmp", sheet(
    HEAD, ["JGS 0543", "ねじり中空", "乱さない試料", "", "", "", "", "", "1.85", "1.60"], LAYOUT,
    [["1", "10.0"] + [""] * 19 + ["ダイヤルゲージ"] + [""] * 17 + ["1500.3"],
     ["2"] + [""] * 20 + ["ダイヤルゲージ", "0.5"]], "typed", ROOT))
# The test's standard picked on a first start under the Enter setting that
# presses the default button, then OK by Enter or by a click: its number
# and name are copied.
drive("enter0", ED)
put(work("enter0", ED) + "/Vav.ndx", ["Hcspc,0,1,0,0,$", "_"])
put("expected/enter_ok.tmp", sheet(HEAD, ["JGS 0543", "ねじり中空"], LAYOUT, [], "", ROOT))
