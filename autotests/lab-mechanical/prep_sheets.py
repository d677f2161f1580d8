# The sheets of the specimen-preparation programs for their fixture scripts:
# a head of value elements, one "<供試体>" block per specimen, the tail.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_fixtures import *  # noqa: E402,F401,F403

# The code list of the fixtures (the system reads it, never writes it).
CODES = [
    "Trxcp,土の圧密非排水三軸圧縮試験,CU,JGS 0523",
    "Trxun,土の非圧密非排水三軸圧縮試験,UU,JGS 0521",
    "Cydef,土の繰返し三軸試験,,JGS 0542",
    "Torsh,ねじり中空,,JGS 0543",
    "Shrsp,単純せん断,,JGS 0544",
]
DICTIONARY = ["[試料の状態]", "乱さない試料", "[供試体の作成方法]", "トリミング法", "[軸変位測定方法]", "ダイヤルゲージ",
              "[体積測定方法]", "ビュレット", "[END]"]
SOILS = ["埋土", "粘土", "砂"]


def block(layout, values):
    """layout: group tags ("<初期状態>") and element names; values fill the
    element names in order (missing ones empty)."""
    v = list(values) + [""] * 100
    out, k = ["<供試体>"], 0
    for b in layout:
        if b.startswith("<"):
            out.append(b)
        else:
            out.append("<%s>%s</%s>" % (b, esc(v[k]), b))
            k += 1
    return out + ["</供試体>"]


def sheet(head, head_values, layout, specimens, comment, root):
    v = list(head_values) + [""] * 20
    out, k = [], 0
    for h in head:
        if h.startswith("<"):
            out.append(h)
        else:
            out.append("<%s>%s</%s>" % (h, esc(v[k]), h))
            k += 1
    for s in specimens:
        out += block(layout, s)
    return out + ["</試験情報>", "<コメント>%s</コメント>" % esc(comment), "</%s>" % root]


def drive(name, edition, program=None, lines=None, codes=True):
    base = "fixtures/%s/c/Brenhol/Vemtra%d" % (name, edition)
    put(base + "/CommonDic.txt", DICTIONARY)
    put(base + "/Mst/Zbn.mst", SOILS)
    if codes:
        put(base + "/VeskCode.ndx", CODES)
    put(work(name, edition) + "/VeskSiti.tmp", SITE)
    if lines is not None:
        put(work(name, edition) + "/%s.tmp" % program, lines)
