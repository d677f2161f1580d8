#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from prep_sheets import *  # noqa: E402,F401,F403

init(__file__)

ED = 2017
HEAD = (["<試験情報>", "<試料>", "土質名称", "最大粒径", "土粒子の密度", "</試料>", "<スタンドパイプ>",
         "スタンドパイプ_内径", "スタンドパイプ_断面積", "</スタンドパイプ>", "<透水円筒>", "透水円筒_容器No",
         "透水円筒_内径", "透水円筒_長さ", "透水円筒_質量", "</透水円筒>", "試験用水", "供試体作製方法", "飽和方法",
         "<供試体寸法>", "供試体寸法_供試体No", "供試体寸法_直径", "供試体寸法_断面積", "供試体寸法_長さ",
         "供試体寸法_体積", "</供試体寸法>", "<供試体の状態>"] +
        sum([["<供試体の状態_%s>" % w] + ["%s_%s" % (w, n) for n in ("m1", "m", "ρt", "ρd", "e", "Sr")] +
             ["</供試体の状態_%s>" % w] for w in ("試験前", "試験後")], []) +
        ["</供試体の状態>", "<含水比>"] +
        sum([["<含水比_%s>" % w] +
             (["<%s_含水比>" % w] + ["%s_%s" % (w, n) for n in ("容器No", "ma", "mb", "mc", "w")] +
              ["</%s_含水比>" % w]) * 3 + ["%s_平均含水比" % w, "</含水比_%s>" % w] for w in ("試験前", "試験後")], []) +
        ["</含水比>"])
BLOCK = ["測定No", "t1", "t2", "t2-t1", "<定水位>", "h", "Q", "定水位_kT", "</定水位>", "<変水位>", "h1", "h2",
         "変水位_kT", "</変水位>", "測定時の水温", "温度補正係数", "k15"]


def lines(names, values):
    v = list(values) + [""] * 100
    out, k = [], 0
    for n in names:
        if n.startswith("<"):
            out.append(n)
        else:
            out.append("<%s>%s</%s>" % (n, esc(v[k]), n))
            k += 1
    return out


def sheet(head, measurements, k15="", comment=""):
    out = lines(HEAD, head)
    for m in measurements:
        out += ["<測定>"] + lines(BLOCK, m) + ["</測定>"]
    return out + ["<代表値k15>%s</代表値k15>" % esc(k15), "</試験情報>", "<コメント>%s</コメント>" % esc(comment),
                  "</土の透水試験データシート情報>"]


FULL_HEAD = ["砂", "2.0", "2.650", "1.20", "1.131", "P-3", "10.0", "12.0", "1250.5", "水道水", "締固め法", "水浸脱気法",
             "S-1", "10.0", "78.54", "12.0", "942.5", "1950.2", "1700.0", "1.804", "1.560", "0.699", "62.3",
             "1990.1", "1740.0", "1.846", "1.580", "0.677", "75.0"] + \
            ["C%d" % k for k in range(1)] + ["45.1", "40.2", "20.3", "24.6",
                                             "C2", "46.1", "41.0", "20.4", "24.8", "C3", "44.9", "40.0", "20.2",
                                             "24.7", "24.7"] + \
            ["D1", "47.1", "41.2", "20.3", "28.2", "D2", "48.0", "41.9", "20.1", "28.0", "D3", "47.5", "41.6",
             "20.2", "27.6", "27.9"]


def full_measurement(no):
    return [str(no), "10:0%d" % no, "10:1%d" % no, "600", "80.0", "12.5", "1.2E-3", "", "", "", "15.%d" % no,
            "1.000", "1.2E-3"]


def full(head):
    return sheet(head, [full_measurement(1), full_measurement(2), ["3", "", "", "", "", "", "", "120.0", "95.5",
                                                                 "3.4E-4", "16", "0.9 & <1>", "3.1E-4"]],
                 "1.2E-3", "透水 <試験> & 比較")


FULL = full(FULL_HEAD)

reset()
drive("full", ED, "Lbprm", FULL, codes=False)
drive("new", ED, codes=False)
drive("eleven", ED, "Lbprm", sheet([], [[str(k)] for k in range(1, 12)]), codes=False)
drive("none", ED, "Lbprm", sheet([], [], "5.0E-5", "測定なし"), codes=False)
put("expected/full.tmp", FULL)
put("expected/ten.tmp", sheet([], [[str(k)] for k in range(1, 11)]))
put("expected/none.tmp", sheet([], [], "5.0E-5", "測定なし"))
put("expected/empty.tmp", sheet([], []))
GAP = sheet([], [["1", "", "", "", "5"], ["3", "", "", "", "7"]])
put("expected/gap.tmp", GAP)
drive("gap", ED, "Lbprm", GAP, codes=False)
TYPED_HEAD = (["粘土", "", "", "", "", "", "", "", "", "水道水", "締固め法"] + [""] * 22 + ["12.5"] + [""] * 4 +
              ["13.1"] + [""] * 5 + ["12.8"])
put("expected/typed.tmp", sheet(TYPED_HEAD,
                                [["1", "", "", "", "80.0"], ["2", "", "", "", "", "", "", "120"]], "", "typed"))
# The third w before the test typed as 30.0: the mean before the test follows it.
put("expected/mean_follows.tmp", full(FULL_HEAD[:43] + ["30.0", "26.4667"] + FULL_HEAD[45:]))
