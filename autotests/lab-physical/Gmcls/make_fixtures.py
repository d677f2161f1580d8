#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the Gmcls scenarios beside
# this script: UTF-8 text here, saved in code page 932 (iconv) with CR LF.
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2026
BASE = "fixtures/%s/c/Brenhol/Vemtra2026"


def sheet(v):
    t = [tag("<試験情報>"), tag("<粒度>")]
    t += [el(e, 1002 + i) for i, e in enumerate(["石分", "最大粒径をもつ石粒子の粒径", "礫分", "砂分", "細粒分", "シルト分",
                                                 "粘土分", "最大粒径", "石分の最大粒径", "均等係数"])]
    t += [tag("</粒度>"), tag("<コンシステンシー特性>"), el("液性限界", 1012), el("塑性限界", 1013), el("塑性指数", 1014),
          tag("</コンシステンシー特性>"), tag("<分類>"), el("地盤材料の分類名", 1015), el("分類記号", 1016),
          el("凡例記号", 1019), tag("</分類>"), el("グラフイメージファイル名", 1017), tag("</試験情報>"),
          el("コメント", 1095), tag("</地盤材料の工学的分類データシート情報>")]
    return render(t, v)


def class_list(fixture, last_line_end=True):
    """The soil-name list: a heading, then classes; the last line without its
    line end when last_line_end is False."""
    lines = ["地盤材料の分類名,分類記号", "礫,{G}", "細粒分まじり砂質礫,[GS-F]", "粘土(高液性限界),(CH)", "砂,S"]
    if not last_line_end:
        lines[-1] = "粘土,CH"
    text = "\r\n".join(lines) + ("\r\n" if last_line_end else "")
    path = os.path.join(HERE[0], BASE % fixture + "/Mst/Zbn.mst")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                               capture_output=True, check=True).stdout)


FULL = {1002: "0.0", 1003: "", 1004: "12.5", 1005: "55.3", 1006: "32.2", 1007: "20.1", 1008: "12.1", 1009: "19",
        1010: "", 1011: "85.2", 1012: "38.5", 1013: "22.1", 1014: "16.4", 1015: "細粒分質砂 <SF>",
        1016: "SF", 1019: "△", 1017: "GR0301.JPG", 1095: "分類 & 記録"}
TYPED = {1015: "細粒分まじり砂質礫", 1016: "GS-F", 1019: "●", 1017: "GR0102.TIF"}

reset()
for f in ("full", "new", "nolist", "noend"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
for f in ("full", "new"):
    class_list(f)
class_list("noend", last_line_end=False)
put(work("full", ED) + "/Gmcls.tmp", sheet(FULL))
# The bracket flag remembered in the settings record.
put(work("full", ED) + "/Vav.ndx", ["Gmcls,1,1,0,0,$1,", "_"])
blocked(ED, "Gmcls")
class_list("blocked")
put("expected/typed.tmp", sheet(TYPED))

# A legend mark that is none of the list's items.
put(work("othermark", ED) + "/VeskSiti.tmp", SITE)
class_list("othermark")
put(work("othermark", ED) + "/Gmcls.tmp", sheet({**FULL, 1019: "☆"}))
