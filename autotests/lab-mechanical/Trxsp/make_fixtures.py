#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from prep_sheets import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
ROOT = "土の三軸試験の供試体作製設置データシート情報"
HEAD = ["<試験情報>", "供試体を用いる試験の基準番号", "供試体を用いる試験の名称", "<試料情報>", "試料の状態",
        "供試体の作製方法", "土質名称", "土粒子の密度", "液性限界", "塑性限界", "最大乾燥密度", "最小乾燥密度",
        "</試料情報>"]
LAYOUT = (["供試体No", "<初期状態>"] + ["初期状態_直径"] * 3 + ["初期状態_平均直径"] + ["初期状態_高さ"] * 3 +
          ["初期状態_平均高さ", "初期状態_体積", "初期状態_含水比", "初期状態_質量", "初期状態_湿潤密度",
           "初期状態_乾燥密度", "初期状態_間隙比", "初期状態_飽和度", "初期状態_相対密度", "</初期状態>",
           "<設置飽和過程>", "軸変位量の測定方法", "設置時の軸変位量", "飽和過程の軸変位量", "軸変位量",
           "体積変化量の測定方法", "設置時の体積変化量", "飽和過程の体積変化量", "体積変化量", "</設置飽和過程>",
           "<圧密前>", "圧密前_高さ", "圧密前_直径", "圧密前_体積", "圧密前_乾燥密度", "圧密前_間隙比",
           "圧密前_相対密度", "</圧密前>", "<炉乾燥後>", "容器No", "炉乾燥供試体_容器_質量", "容器質量", "炉乾燥質量",
           "</炉乾燥後>"])


def full_specimen(no):
    return [str(no), "5.01", "5.02", "5.03", "5.02", "10.0", "10.1", "9.9", "10.0", "197.9", "25.%d" % no,
            "372.1", "1.880", "1.50%d" % no, "0.765", "88.%d" % no, "62", "ダイヤルゲージ", "0.12", "0.34",
            "0.46", "ビュレット", "1.2", "3.4", "4.6", "9.54", "5.00", "196.1", "1.511", "0.752", "65",
            "C-%d" % no, "420.5", "120.2", "300.3"]


HEAD_FULL = ["JGS 0523", "圧密非排水 <CU>", "乱さない試料", "トリミング法", "粘土", "2.650", "45.2", "22.1", "1.65",
             "1.20"]
FULL = sheet(HEAD, HEAD_FULL, LAYOUT, [full_specimen(1), full_specimen(2), full_specimen(3)], "三軸 & 供試体", ROOT)

reset()
drive("full", ED, "Trxsp", FULL)
drive("new", ED)
# The full sheet with its second specimen written twice.
drive("twice", ED, "Trxsp", sheet(HEAD, HEAD_FULL, LAYOUT, [full_specimen(k) for k in (1, 2, 2, 3)], "三軸 & 供試体",
                                  ROOT))
put("expected/full.tmp", FULL)
put("expected/typed.tmp", sheet(
    HEAD, ["JGS 0521", "土の非圧密非排水三軸圧縮試験", "", "", "砂", "", "", "", "1.70", "1.30"], LAYOUT,
    [["1", "5.0", "5.1", "5.2"], ["2"] + [""] * 16 + ["ダイヤルゲージ"] + [""] * 13 + ["C-2"]], "typed", ROOT))
