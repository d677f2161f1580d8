#!/usr/bin/env python3
# Writes the fixture drives and expected files of the Tltmt scenarios beside
# this script: UTF-8 text here, saved in code page 932 (iconv) with CR LF.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)

ED = 2017

BODY = [
    tag("<試験情報>"), tag("<測定内容>"), el("傾斜計設置年月日", 1002),
    tag("<N-S方向傾斜計の仕様>"), el("N-S方向_製作会社", 1064), el("N-S方向_製造No", 1004),
    el("N-S方向_較正係数", 1005), tag("</N-S方向傾斜計の仕様>"),
    tag("<E-W方向傾斜計の仕様>"), el("E-W方向_製作会社", 1078), el("E-W方向_製造No", 1007),
    el("E-W方向_較正係数", 1008), tag("</E-W方向傾斜計の仕様>"), tag("</測定内容>"),
    el("試験方法スケッチ", 1009), el("試験方法スケッチ", 1010), el("試験方法スケッチ", 1011),
    tag("<測定結果>"), el("測定地点No", 1012), el("測定開始日", 1013), el("測定日", 1014), el("経過日数", 1015),
    tag("<N-S方向傾斜角>"), el("N-S方向傾斜角_前回の読み値", 1016), el("N-S方向傾斜角_今回の読み値", 1017),
    el("N-S方向傾斜角_較正係数", 1018), el("N-S方向傾斜角_変動量", 1019), el("N-S方向傾斜角_累積変動量", 1020),
    tag("</N-S方向傾斜角>"),
    tag("<E-W方向傾斜角>"), el("E-W方向傾斜角_前回の読み値", 1021), el("E-W方向傾斜角_今回の読み値", 1022),
    el("E-W方向傾斜角_較正係数", 1023), el("E-W方向傾斜角_変動量", 1024), el("E-W方向傾斜角_累積変動量", 1025),
    tag("</E-W方向傾斜角>"),
    el("最大傾斜角", 1026), el("累積傾斜角変動量", 1027), el("日平均傾斜角変動量", 1028), el("傾斜方向角", 1029),
    el("累積傾斜角", 1030), el("累積傾斜方向角", 1031), tag("</測定結果>"),
]
GRAPH = [
    tag('<グラフ DTD_version="04">'), tag("<グラフ基本情報>"), el("グラフ番号", "n"), el("繰返し番号", "m"),
    el("グラフタイトル", "t"), el("グラフの向き", "o"), tag("</グラフ基本情報>"), el("イメージファイル名", "i"),
    tag("</グラフ>"),
]
TRAILER = [tag("</試験情報>"), el("コメント", 1107), tag("</水管式地盤傾斜計を用いた地表面の傾斜変動量測定データシート情報>")]


def sheet(values, graph=None):
    """The sheet of the values; graph None: the graph entry left out."""
    lines = render(BODY, values)
    if graph is not None:
        lines += render(GRAPH, graph)
    return lines + render(TRAILER, values)


FULL = {
    1002: "2017/04/10", 1064: "坂田電機", 1004: "NS-0417", 1005: "0.0125",
    1078: "共和 & Co", 1007: "EW-0418", 1008: "0.0131",
    1009: "SH11.TIF", 1010: "設置位置図.JPG", 1011: "SH13.TIF",
    1012: "No.3 法肩", 1013: "2017/04/12", 1014: "2017/05/12", 1015: "30",
    1016: "12.50", 1017: "12.78", 1018: "0.0125", 1019: "0.0035", 1020: "0.0112",
    1021: "-3.20", 1022: "-3.05", 1023: "0.0131", 1024: "0.0020", 1025: "-0.0041",
    1026: "0.0040", 1027: "0.0119", 1028: "0.00013", 1029: "N29.7°E", 1030: "0.0119", 1031: "S20.1°E",
    1107: "傾斜 <N-S> & 記録",
}
FULL_GRAPH = {"n": "1", "m": "1", "t": "傾斜変動量経時変化図 <累積>", "o": "0", "i": "GR0101.TIF"}
HISTORY = ["旧社名", "第二社"]

TYPED = {
    1002: "2017/06/01", 1064: "甲社", 1004: "N1", 1005: "0.01", 1078: "乙社", 1007: "E1", 1008: "0.02",
    1009: "SH01.TIF", 1010: "SH02.TIF", 1011: "SH03.TIF",
    1012: "P-1", 1013: "2017/06/02", 1014: "2017/06/09", 1015: "7",
    1016: "1", 1017: "2", 1018: "0.01", 1019: "0.01", 1020: "0.01",
    1021: "3", 1022: "4", 1023: "0.02", 1024: "0.02", 1025: "0.02",
    1026: "0.03", 1027: "0.04", 1028: "0.005", 1029: "N45°E", 1030: "0.05", 1031: "N40°E",
    1107: "手入力",
}
TYPED_GRAPH = {"n": "1", "m": "2", "t": "傾斜変動量経時変化図", "o": "1", "i": "GR0102.TIF"}

# A title long enough that the summary is past 128 bytes after it.
LONG_GRAPH = dict(FULL_GRAPH, t="傾斜変動量の経時変化" * 7)

reset()
for f in ("full", "new", "nograph", "early", "long", "blocked"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
for f in ("full", "new", "blocked"):
    put(work(f, ED) + "/DicMntrsCO.txt", HISTORY)
put(work("full", ED) + "/Tltmt.tmp", sheet(FULL, FULL_GRAPH))
put(work("full", ED) + "/TltmtHelp.txt", ["Tltmt 操作案内", "・グラフ情報"])
put(work("full", ED) + "/Vav.ndx", ["Tltmt,2,1,0,0,$", "_"])
# A sheet without graph section: the results close, then the root's end.
put(work("nograph", ED) + "/Tltmt.tmp", sheet(FULL))
# A comment before the graph section; the one after it is empty.
NO_COMMENT = {c: v for c, v in FULL.items() if c != 1107}
early = sheet(NO_COMMENT, FULL_GRAPH)
early.insert(len(render(BODY, FULL)), "<コメント>前の行</コメント>")
put(work("early", ED) + "/Tltmt.tmp", early)
put(work("long", ED) + "/Tltmt.tmp", sheet(FULL, LONG_GRAPH))
# The three sketch names cleared by the person (a new sheet's defaults).
put(work("nosketch", ED) + "/VeskSiti.tmp", SITE)
put(work("nosketch", ED) + "/Tltmt.tmp", sheet({**FULL, 1009: "", 1010: "", 1011: ""}, FULL_GRAPH))
put(work("blocked", ED) + "/Tltmt.tmp/README", ["A folder in place of the sheet."])

put("expected/full_history.txt", [FULL[1078]] + HISTORY)
put("expected/early.tmp", sheet(NO_COMMENT, FULL_GRAPH))
put("expected/nograph.tmp", sheet(FULL, {}))
put("expected/typed.tmp", sheet(TYPED, TYPED_GRAPH))
put("expected/typed_history.txt", [TYPED[1078]] + HISTORY)
put("expected/empty.tmp", sheet({1009: "SH01.TIF", 1010: "SH02.TIF", 1011: "SH03.TIF"}, {}))
