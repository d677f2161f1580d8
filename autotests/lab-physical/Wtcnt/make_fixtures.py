#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2017
ITEMS = ["容器No", "ma", "mb", "mc", "w"]


def sample(values):
    v = list(values) + [""] * (5 - len(values))
    return ["<サンプル>"] + ["<%s>%s</%s>" % (n, esc(v[i]), n) for i, n in enumerate(ITEMS)] + ["</サンプル>"]


def sheet(samples, mean="", comment=""):
    t = ["<試験情報>"]
    for s in samples:
        t += sample(s)
    return t + ["<平均値w>%s</平均値w>" % esc(mean), "</試験情報>", "<コメント>%s</コメント>" % esc(comment),
                "</土の含水比試験データシート情報>"]


S1 = ["A-3", "85.20", "74.32", "35.61", "28.1"]
S2 = ["A-7", "86.02", "75.10", "36.00", "27.9"]
S3 = ["B-1", "84.77", "73.95", "34.99", "27.8"]
BLANK = [""] * 5
FULL = sheet([S1, S2, S3], "27.9", "自然含水比 <炉乾燥> & 110℃")
GAP = sheet([S1, BLANK, S3], "27.95", "")

reset()
for f in ("full", "new", "gap", "four", "selfclose", "settings", "nolastw", "twice"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Wtcnt.tmp", FULL)
put(work("gap", ED) + "/Wtcnt.tmp", GAP)
put(work("four", ED) + "/Wtcnt.tmp", sheet([S1, S2, S3, S1], "27.9", "four"))
# The full sheet with its second sample written twice.
put(work("twice", ED) + "/Wtcnt.tmp", sheet([S1, S2, S2, S3], "27.9", "自然含水比 <炉乾燥> & 110℃"))
selfclose = [line.replace("<mc></mc>", "<mc/>").replace("<w></w>", "<w/>")
             for line in sheet([S1[:3]], "", "")]
put(work("selfclose", ED) + "/Wtcnt.tmp", selfclose)
# Sample 1 without its last item <w>: its closing tag ends it.
put(work("nolastw", ED) + "/Wtcnt.tmp", [line for i, line in enumerate(FULL) if i != 6])
put(work("settings", ED) + "/Vav.ndx", ["Ptden,1,1,0,0,$", "Wtcnt,2,1,1,1,$kept,1", "_"])
blocked(ED, "Wtcnt")
put("expected/gap.tmp", GAP)
put("expected/selfclose.tmp", sheet([S1[:3]], "", ""))
put("expected/deleted.tmp", sheet([S1, BLANK, S3], "27.9", "自然含水比 <炉乾燥> & 110℃"))
put("expected/three.tmp", sheet([S1, S2, S3], "27.9", "four"))
put("expected/typed.tmp", sheet([["A-1", "50", "45", "20", "20"], ["A-2", "", "", "", "30.5"]], "25.25", "typed"))
# The computed w of "←" kept in the sample it was copied for.
put("expected/computed_w_kept.tmp", sheet([["W-1", "50.12", "45.33", "20.05", "18.9478"]]))
# "←" copies the w the masses give when clicked: mc corrected to 25.
put("expected/copy_follows_masses.tmp", sheet([["001", "50", "45", "25", "25"]]))
# The second stored sample's w worked out from its masses by "←".
put("expected/copy_follows_click.tmp",
    sheet([S1, S2[:4] + ["27.9284"], S3], "27.9", "自然含水比 <炉乾燥> & 110℃"))
# A value typed before the key of sample A-3, overwritten into it.
put("expected/typed_before_key.tmp",
    sheet([["A-3", "85.40"] + S1[2:], S2, S3], "27.9", "自然含水比 <炉乾燥> & 110℃"))
put("expected/nolastw.tmp", sheet([S1[:4], S2, S3], "27.9", "自然含水比 <炉乾燥> & 110℃"))
# Two samples typed one after another, the second added.
put("expected/samples_typed.tmp",
    sheet([["001", "50.25", "45.10", "20.05"], ["002", "60.00", "52.00", "22.00"]]))
# A sample added and clicked, the next typed over it with a key of its own
# and added: the first as it was typed.
put("expected/shown_sample_then_next_added.tmp", sheet([S1[:4], ["A-9", "1", "2", "3"]]))
