#!/bin/bash
# Writes the fixture drives of the block-attribute scenarios: programs' full
# fixture drives with a block's opening line carrying other attributes than
# the program writes (one a newer writer adds, or a graph entry's left
# out, one whose quoted value holds a ">"), a value line's opening tag
# carrying one, or a closing line something after its name. What OK is to
# write is each program's own fixture sheet, which the scenarios name.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures
mkdir -p fixtures

DYCON=../../field-sounding/Dycon/fixtures
SNDRP=../../field-sounding/Sndrp/fixtures/full/c
VNSHR=../../field-sounding/Vnshr/fixtures
CBRFD=../../lab-mechanical/Cbrfd/fixtures
CGPRM=../../field-groundwater/Cgprm/fixtures
GWLVL=../../field-groundwater/Gwlvl/fixtures
GRDTN=../../lab-physical/Grdtn/fixtures/full/c
TRXCP=../../lab-mechanical/Trxcp/fixtures/full/c

damage $DYCON/full/d dycon_head/d Brenhol/Vemtra2026/A2026 Dycon.tmp
refilter sed 's|^<試験情報>\r$|<試験情報 version="2">\r|'
cp -r $DYCON/loc/c fixtures/dycon_head/c
damage $SNDRP sndrp_head/c Brenhol/Vemtra2017/A2017 Sndrp.tmp
refilter sed 's|^<試験情報>\r$|<試験情報 version="2">\r|'
damage $DYCON/full/d dycon_record/d Brenhol/Vemtra2026/A2026 Dycon.tmp
refilter awk '/^<測定>\r$/ && ++n == 2 { print "<測定 no=\"2\">\r"; next } { print }'
cp -r $DYCON/loc/c fixtures/dycon_record/c
damage $VNSHR/full/d vnshr_record/d Brenhol/Vemtra2026/A2026 Vnshr.tmp
refilter awk '/^<測定>\r$/ && ++n == 1 { print "<測定 no=\"2\">\r"; next } { print }'
cp -r $VNSHR/loc/c fixtures/vnshr_record/c
damage $CBRFD/full/d cbrfd_graph/d Brenhol/Vemtra2026/A2026 Cbrfd.tmp
refilter awk '/^<グラフ DTD_version="04">\r$/ && ++n == 1 { print "<グラフ>\r"; next } { print }'
cp -r $CBRFD/loc/c fixtures/cbrfd_graph/c
damage $CGPRM/full/d cgprm_graph/d Brenhol/Vemtra2017/A2017 Cgprm.tmp
refilter sed 's|^<グラフ DTD_version="04">\r$|<グラフ>\r|'
cp -r $CGPRM/loc/c fixtures/cgprm_graph/c

# A ">" in a quoted attribute value: on the head's line (Grdtn, whose
# sections its own split reads), on a graph entry's line (Gwlvl), and on a
# record's block inside it, beside a quoted "<" (Sndrp).
damage $GRDTN grdtn_head_gt/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
refilter sed 's|^<試験情報>\r$|<試験情報 note="a>b">\r|'
damage $GWLVL/full/d gwlvl_graph_gt/d Brenhol/Vemtra2017/A2017 Gwlvl.tmp
refilter awk '/^<グラフ DTD_version="04">\r$/ && ++n == 1 { print "<グラフ DTD_version=\"0>4\">\r"; next } { print }'
cp -r $GWLVL/loc/c fixtures/gwlvl_graph_gt/c
damage $SNDRP sndrp_record_gt/c Brenhol/Vemtra2017/A2017 Sndrp.tmp
refilter awk '/^<含水比>\r$/ && ++n == 1 { print "<含水比 a=\"x>y\" b='"'<'"'>\r"; next } { print }'

# The head's closing line with something after its name (</試験情報 x>):
# Gwlvl, Grdtn and Sndrp (the two with sections of their own).
damage $GWLVL/full/d gwlvl_head_closing/d Brenhol/Vemtra2017/A2017 Gwlvl.tmp
refilter sed 's|^</試験情報>\r$|</試験情報 x>\r|'
cp -r $GWLVL/loc/c fixtures/gwlvl_head_closing/c
damage $GRDTN grdtn_head_closing/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
refilter sed 's|^</試験情報>\r$|</試験情報 x>\r|'
damage $SNDRP sndrp_head_closing/c Brenhol/Vemtra2017/A2017 Sndrp.tmp
refilter sed 's|^</試験情報>\r$|</試験情報 x>\r|'

# A value line whose opening tag carries an attribute: a record's first
# line (Trxcp's 供試体No, Sndrp's 試験孔No), and the comment (Grdtn).
damage $TRXCP trxcp_value/c Brenhol/Vemtra2017/A2017 Trxcp.tmp
refilter awk '/^<供試体No>1<\/供試体No>\r$/ { print "<供試体No unit=\"%\">1</供試体No>\r"; next } { print }'
damage $SNDRP sndrp_value/c Brenhol/Vemtra2017/A2017 Sndrp.tmp
refilter awk '/^<試験孔No>1<\/試験孔No>\r$/ { print "<試験孔No unit=\"%\">1</試験孔No>\r"; next } { print }'
damage $GRDTN grdtn_comment/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
refilter sed 's|^<コメント>|<コメント lang="ja">|'
