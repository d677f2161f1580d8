#!/usr/bin/env python3
# Writes the fixture drives of the lost-block scenarios beside this script:
# programs' fixture drives copied, their sheet damaged as a hand edit or a
# garbled copy damages a block: a block's opening and closing lines deleted
# together, block lines overwritten by NULs (their line ends kept), a
# completed sheet's first line or root's opening line deleted. What OK is to
# write is each program's own fixture sheet, which the scenarios name.
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
os.chdir(HERE)
shutil.rmtree("fixtures", ignore_errors=True)


def damage(name, drive, sheet, deleted=(), nuls=()):
    """A copy of the fixture drive `drive` (below autotests/) as
    fixtures/NAME/<its letter>, with its sheet (a path below the drive) given
    NULs over the lines `nuls` and without the lines `deleted` (numbered from
    1 in the sheet as it stands)."""
    target = os.path.join("fixtures", name, os.path.basename(drive))
    shutil.copytree(os.path.join("..", "..", drive), target)
    path = os.path.join(target, sheet)
    with open(path, "rb") as f:
        lines = f.read().splitlines(keepends=True)
    for n in nuls:
        line = lines[n - 1]
        lines[n - 1] = b"\0" * (len(line) - 2) + b"\r\n"
    lines = [line for i, line in enumerate(lines, 1) if i not in deleted]
    with open(path, "wb") as f:
        f.write(b"".join(lines))


LAB26 = "Brenhol/Vemtra2026/A2026/"
LAB17 = "Brenhol/Vemtra2017/A2017/"

# A block without its opening and closing lines.
damage("trxun", "lab-mechanical/Trxun/fixtures/eleven/c", LAB26 + "Trxun.tmp", deleted=(79, 92))
damage("dbshr", "lab-mechanical/Dbshr/fixtures/full/c", LAB26 + "Dbshr.tmp", deleted=(129, 139))
damage("wrtnt", "lab-physical/Wrtnt/fixtures/full/c", LAB17 + "Wrtnt.tmp", deleted=(73, 80))
damage("cydef", "lab-mechanical/Cydef/fixtures/full/c", LAB17 + "Cydef.tmp", deleted=(67, 84))
damage("trxcp", "lab-mechanical/Trxcp/fixtures/full/c", LAB17 + "Trxcp.tmp", deleted=(22, 59))
damage("lbprm", "lab-mechanical/Lbprm/fixtures/full/c", LAB17 + "Lbprm.tmp", deleted=(114, 132))

# A graph entry without its "<グラフ基本情報>" and "</グラフ基本情報>" lines
# (the D drive; the C drive is the program's own "loc").
damage("cmpct_graph", "lab-mechanical/Cmpct/fixtures/full/d", LAB17 + "Cmpct.tmp", deleted=(135, 140))
damage("swsnd_graph", "field-sounding/Swsnd/fixtures/full/d", LAB17 + "Swsnd.tmp", deleted=(30, 35))
damage("cnscr_graph", "lab-mechanical/Cnscr/fixtures/full/d", LAB17 + "Cnscr.tmp", deleted=(37, 42))

# NULs over three block lines in a row.
damage("smpec_closings", "field-groundwater/Smpec/fixtures/full/d", LAB17 + "Smpec.tmp", nuls=(36, 37, 38))
damage("smpec_openings", "field-groundwater/Smpec/fixtures/full/d", LAB17 + "Smpec.tmp", nuls=(37, 38, 39))

# A completed sheet without its first line, or without its root's opening line.
damage("igols_no_first", "lab-physical/Igols/fixtures/completed/c", LAB26 + "Igols.tmp", deleted=(4,))
damage("igols_no_root", "lab-physical/Igols/fixtures/completed/c", LAB26 + "Igols.tmp", deleted=(2,))
damage("grdtn_no_root", "lab-physical/Grdtn/fixtures/completed/c", LAB26 + "Grdtn.tmp", deleted=(2,))
