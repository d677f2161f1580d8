#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
# The measurement block: None marks a group tag, else the element of item k.
BLOCK = [
    "測定No", "収縮皿No",
    "<湿潤試料体積>", "ガラス板の質量", "収縮皿の質量", "水の入った収縮皿とガラス板の質量", "水温", "水の密度",
    "湿潤試料の体積", "</湿潤試料体積>",
    "<炉乾燥試料体積>", "パラフィン塗布後試料の質量", "水中における吊り皿見掛け質量",
    "水中における試料及び吊り皿見掛け質量", "炉乾燥試料の質量", "パラフィンの密度", "炉乾燥試料の体積",
    "</炉乾燥試料体積>",
    "<含水比>", "湿潤試料と収縮皿の質量", "湿潤試料の含水比", "</含水比>",
    "収縮限界", "収縮比", "ある含水比", "体積収縮率", "線収縮",
]


def measurement(values, close=True):
    v = list(values) + [""] * (21 - len(values))
    out, k = ["<サンプル>"], 0
    for b in BLOCK:
        if b.startswith("<"):
            out.append(b)
        else:
            out.append("<%s>%s</%s>" % (b, esc(v[k]), b))
            k += 1
    return out + (["</サンプル>"] if close else [])


def sheet(blocks, means=("", "", ""), comment=""):
    t = ["<試験情報>"]
    for b in blocks:
        t += b if isinstance(b, list) and b and b[0] == "<サンプル>" else measurement(b)
    return t + ["<平均値>", "<含水比の平均値>%s</含水比の平均値>" % esc(means[0]),
                "<収縮限界の平均値>%s</収縮限界の平均値>" % esc(means[1]),
                "<収縮比の平均値>%s</収縮比の平均値>" % esc(means[2]), "</平均値>", "</試験情報>",
                "<コメント>%s</コメント>" % esc(comment), "</土の収縮定数試験データシート情報>"]


def full_measurement(no, w):
    return [str(no), "S-%d" % no, "20.11", "15.32", "68.70", "20.0", "0.99820", "33.48", "41.25", "10.02",
            "23.55", "22.10", "0.91", "14.84", "62.30", w, "18.6", "1.78", "40", "36.2", "12.1"]


M1, M2, M3 = full_measurement(1, "30"), full_measurement(2, "31.5"), full_measurement(3, "32")
FULL = sheet([M1, M2, M3], ("31.2", "18.6", "1.78"), "収縮 <皿> & 110℃")

reset()
for f in ("full", "new", "ten", "noclose", "settings"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Shrnk.tmp", FULL)
put(work("ten", ED) + "/Shrnk.tmp", sheet([full_measurement(k, "3%d" % k) for k in range(1, 11)]))
# The second block lacks its closing tag: it ends where the third block
# opens.
put(work("noclose", ED) + "/Shrnk.tmp",
    sheet([M1, measurement(["7", "S-7", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                            "9.9"], close=False), ["3", "S-3"]]))
put(work("settings", ED) + "/Vav.ndx", ["Shrnk,1,0,1,0,$kept", "_"])
blocked(ED, "Shrnk")
put("expected/full.tmp", FULL)
# Measurement 1 shown, its number typed as 77: the overwrite refused, then added.
put("expected/new_key_after_refusal.tmp",
    sheet([M1, M2, M3, ["77"] + M1[1:]], ("31.2", "18.6", "1.78"), "収縮 <皿> & 110℃"))
put("expected/gap.tmp", sheet([M1, M3], ("31.2", "18.6", "1.78"), "収縮 <皿> & 110℃"))
put("expected/nine.tmp", sheet([full_measurement(k, "3%d" % k) for k in range(1, 10)]))
put("expected/typed.tmp", sheet([["1", "S-1", "", "", "", "", "", "", "", "", "", "", "", "", "", "30"],
                                 ["2"] + [""] * 14 + ["32", "", "", "", "", "4.5"]],
                                ("31", "", ""), "typed"))
