#!/usr/bin/env python3
# Writes the fixture drives and expected sheets of the scenarios beside this
# script: UTF-8 text here, saved in code page 932 (iconv) with CR LF line ends.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

init(__file__)


# ---- Mmden ---------------------------------------------------------------------
ED = 2026


def block(prefix, first):
    return [tag("<%s_サンプル>" % prefix), el(prefix + "_炉乾燥試料_モールド質量", first),
            el(prefix + "_炉乾燥試料", first + 1), el(prefix + "_乾燥密度", first + 2), tag("</%s_サンプル>" % prefix)]


def sheet(values, min_blocks=None, max_blocks=None):
    """min_blocks / max_blocks: the first control of each block written (a
    control of 0 writes an empty block); the writer's five trials by default."""
    min_blocks = min_blocks if min_blocks is not None else [1005 + 3 * k for k in range(5)]
    max_blocks = max_blocks if max_blocks is not None else [1021 + 3 * k for k in range(5)]
    t = [tag("<試験情報>"), tag("<モールド>"), el("モールドNo", 1002), el("モールド質量", 1003), el("モールド容積", 1004),
         tag("</モールド>"), tag("<最小密度>")]
    for first in min_blocks:
        t += block("最小密度", first) if first else [tag("<最小密度_サンプル>"), tag("</最小密度_サンプル>")]
    t += [el("最小密度_平均値ρdmin", 1020), tag("</最小密度>"), tag("<最大密度>")]
    for first in max_blocks:
        t += block("最大密度", first)
    t += [el("最大密度_平均値ρdmax", 1036), tag("</最大密度>"), tag("<一般>")]
    t += [el(n, 1037 + i) for i, n in enumerate(["土粒子の密度", "間隙比", "最大間隙比", "最小間隙比", "乾燥密度", "相対密度"])]
    t += [tag("</一般>"), tag("</試験情報>"), el("コメント", 1095), tag("</砂の最小密度最大密度試験データシート情報>")]
    return render(t, values)


FULL = {1002: "Ｍ－２", 1003: "1523.4", 1004: "113.1"}
MIN = [("1660.2", "136.8", "1.210"), ("1659.1", "135.7", "1.200"), ("1661.0", "137.6", "1.217"),
       ("1658.7", "135.3", "1.196"), ("1660.0", "136.6", "1.208")]
MAX = [("1718.5", "195.1", "1.725"), ("1719.3", "195.9", "1.732"), ("1717.9", "194.5", "1.720"),
       ("1718.8", "195.4", "1.728"), ("1719.0", "195.6", "1.729")]
for k in range(5):
    for j in range(3):
        FULL[1005 + 3 * k + j] = MIN[k][j]
        FULL[1021 + 3 * k + j] = MAX[k][j]
FULL.update({1020: "1.206", 1036: "1.727", 1037: "2.650", 1038: "0.812", 1039: "1.197", 1040: "0.534",
             1041: "1.462", 1042: "57.0", 1095: "豊浦砂 <標準砂>。漏斗法（最小） & 振動台法（最大）"})

# A sixth minimum-density block (its values on controls 9001 to 9003, which
# the form does not have) is left out when the sheet is read.
SIX = {**FULL, 9001: "9999.9", 9002: "8888.8", 9003: "7.777"}


def without(values, ids):
    return {c: v for c, v in values.items() if c not in ids}


# Only two minimum-density blocks: trials 3 to 5 stay empty.
TWO = without(FULL, range(1011, 1020))
# An empty second block still counts as trial 2: the third block's values
# land in trial 3.
GAPS = without(FULL, list(range(1008, 1011)) + list(range(1014, 1020)))

# Trials 1 and 2 of the minimum density typed alike (and nothing else): the
# writer's.
ALIKE = {1005 + k: MIN[0][k % 3] for k in range(6)}

reset()
for f in ("full", "new", "six", "two", "gaps", "twice", "alike"):
    put(work(f, ED) + "/VeskSiti.tmp", SITE)
put(work("full", ED) + "/Mmden.tmp", sheet(FULL))
put(work("six", ED) + "/Mmden.tmp", sheet(SIX, min_blocks=[1005, 1008, 1011, 1014, 1017, 9001]))
put(work("two", ED) + "/Mmden.tmp", sheet(TWO, min_blocks=[1005, 1008]))
put(work("gaps", ED) + "/Mmden.tmp", sheet(GAPS, min_blocks=[1005, 0, 1011]))
# The full sheet with its third minimum-density block written twice.
put(work("twice", ED) + "/Mmden.tmp", sheet(FULL, min_blocks=[1005, 1008, 1011, 1011, 1014, 1017]))
put(work("alike", ED) + "/Mmden.tmp", sheet(ALIKE))
blocked(ED, "Mmden")
put("expected/empty.tmp", sheet({}))
put("expected/two.tmp", sheet(TWO))
put("expected/gaps.tmp", sheet(GAPS))
