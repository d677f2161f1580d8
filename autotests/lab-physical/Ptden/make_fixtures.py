#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2017
ITEMS = ["ピクノメーターNo", "ピクノメーター質量", "蒸留水_ピクノメーター質量", "ma時の蒸留水の温度",
         "温度T_dashにおける蒸留水の密度", "試料_蒸留水_ピクノメーター質量", "mb時の温度", "温度Tにおける蒸留水の密度",
         "温度Tの蒸留水_ピクノメーター質量", "容器No", "試料_容器質量", "容器質量", "炉乾燥質量ms", "土粒子の密度"]


def sample(values):
    """One "<サンプル>" block; values: the 14 items (missing ones empty)."""
    v = list(values) + [""] * (14 - len(values))
    lines = ["<サンプル>"]
    for i, name in enumerate(ITEMS):
        if i == 9:
            lines.append("<炉乾燥質量>")
        lines.append("<%s>%s</%s>" % (name, esc(v[i]), name))
        if i == 12:
            lines.append("</炉乾燥質量>")
    return lines + ["</サンプル>"]


def sheet(samples, mean="", comment=""):
    t = ["<試験情報>"]
    for s in samples:
        t += sample(s)
    return t + ["<土粒子密度の平均値>%s</土粒子密度の平均値>" % esc(mean), "</試験情報>",
                "<コメント>%s</コメント>" % esc(comment), "</土粒子の密度試験データシート情報>"]


S1 = ["P-12", "35.412", "135.210", "18.5", "0.99851", "147.688", "19.0", "0.99841", "135.205", "A-3", "55.62",
      "35.61", "20.01", "2.653"]
S2 = ["P-15", "36.001", "136.118", "18.5", "0.99851", "148.620", "19.0", "0.99841", "136.113", "A-7", "56.02",
      "36.00", "20.02", "2.661"]
S3 = ["P-21", "34.950", "134.877", "18.5", "0.99851", "147.350", "19.5", "0.99831", "134.870", "B-1", "55.00",
      "34.99", "20.01", "2.657"]
BLANK = [""] * 14
FULL = sheet([S1, S2, S3], "2.657", "豊浦砂 <標準砂> & 蒸留水")
GAP = sheet([S1, BLANK, S3], "2.655", "")

reset()
for f in ("full", "new", "gap", "four", "selfclose", "settings", "twice"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Ptden.tmp", FULL)
put(work("gap", ED) + "/Ptden.tmp", GAP)
put(work("four", ED) + "/Ptden.tmp", sheet([S1, S2, S3, S1], "2.657", "four"))
# The full sheet with its second sample written twice.
put(work("twice", ED) + "/Ptden.tmp", sheet([S1, S2, S2, S3], "2.657", "豊浦砂 <標準砂> & 蒸留水"))
# The sample's elements written as empty-element tags read as empty values;
# the last one still closes the sample.
selfclose = sheet([S1[:12] + ["", ""]], "", "")
selfclose = [line.replace("<炉乾燥質量ms></炉乾燥質量ms>", "<炉乾燥質量ms/>")
             .replace("<土粒子の密度></土粒子の密度>", "<土粒子の密度/>") for line in selfclose]
put(work("selfclose", ED) + "/Ptden.tmp", selfclose)
put(work("settings", ED) + "/Vav.ndx", ["Wtcnt,1,1,0,0,$", "Ptden,0,0,1,1,$kept,1", "_"])
blocked(ED, "Ptden")
put("expected/gap.tmp", GAP)
put("expected/selfclose.tmp", sheet([S1[:12] + ["", ""]], "", ""))
put("expected/deleted.tmp", sheet([S1, BLANK, S3], "2.657", "豊浦砂 <標準砂> & 蒸留水"))
put("expected/three.tmp", sheet([S1, S2, S3], "2.657", "four"))
put("expected/typed.tmp", sheet([["P-1", "", "", "", "", "162.5", "", "0.9982", "150", "", "", "", "20", "2.66187"],
                                 ["P-2", "", "", "", "", "", "", "", "", "", "", "", "", "2.66813"]], "2.665", "typed"))
# ρs typed for sample 1 and kept there by Yes when another sample was clicked.
put("expected/click_kept.tmp", sheet([S1[:13] + ["2.700"], S2, S3], "2.657", "豊浦砂 <標準砂> & 蒸留水"))
# "←" copies the ρs the entries give when clicked: ma corrected to 151.
put("expected/copy_follows_masses.tmp",
    sheet([["P-1", "", "", "", "", "180", "", "0.997", "151", "", "", "", "50", "2.37381"]]))
