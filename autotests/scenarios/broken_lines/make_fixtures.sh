#!/bin/bash
# Writes the fixture drives and expected sheets of the broken-line
# scenarios: programs' full fixture drives with their sheet damaged inside a
# line (a line cut and glued to the next, a closing tag cut), completed by
# the launcher with its first line lost, or cut after its head; and what OK
# writes on them, made from the full sheets by the same kind of filter.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures expected
mkdir -p fixtures expected

# expect SOURCE-SHEET NAME COMMAND...: the expected sheet NAME, the source
# sheet through a filter as above.
expect() {
  local source="$1" name="$2"
  shift 2
  iconv -f CP932 -t UTF-8 "$source" | "$@" | iconv -f UTF-8 -t CP932 > "expected/$name"
}

CNSCR=../../lab-mechanical/Cnscr/fixtures/full/d
CNSCR_SHEET=$CNSCR/Brenhol/Vemtra2017/A2017/Cnscr.tmp
CMPCT=../../lab-mechanical/Cmpct/fixtures/full/d
CMPCT_SHEET=$CMPCT/Brenhol/Vemtra2017/A2017/Cmpct.tmp
GRDTN=../../lab-physical/Grdtn/fixtures/full/c
GRDTN_SHEET=$GRDTN/Brenhol/Vemtra2026/A2026/Grdtn.tmp
LAUNCHER='<?xml version="1.0" encoding="Shift_JIS"?>\r\n'

# ---- Cnscr: "<背圧>200</背圧>" cut after its "2" and glued to "</試験条件>" --------
damage $CNSCR glued/d Brenhol/Vemtra2017/A2017 Cnscr.tmp
refilter awk '/^<背圧>200<\/背圧>\r$/ { printf "<背圧>2"; next } { print }'
expect $CNSCR_SHEET cnscr_glued.tmp sed 's|^<背圧>200</背圧>\r$|<背圧></背圧>\r|'

# ---- Cnscr: the sheet ends at "</試験情報>": its comment and the root's closing
# line cut away; and without only the root's closing line ----------------------
damage $CNSCR head_only/d Brenhol/Vemtra2017/A2017 Cnscr.tmp
refilter awk 'cut { next } { print } /^<\/試験情報>\r$/ { cut = 1 }'
expect $CNSCR_SHEET cnscr_head_only.tmp sed 's|^<コメント>.*</コメント>\r$|<コメント></コメント>\r|'
damage $CNSCR no_root_end/d Brenhol/Vemtra2017/A2017 Cnscr.tmp
refilter awk 'cut { next } /^<\/土の定ひずみ速度載荷による圧密試験データシート情報>/ { cut = 1; next } { print }'

# ---- Cmpct: "<ma>53.00</ma>" lost its "ma>" and its line end: "</<mb>48.20</mb>" --
damage $CMPCT closing_tag_cut/d Brenhol/Vemtra2017/A2017 Cmpct.tmp
refilter awk '/^<ma>53.00<\/ma>\r$/ { printf "<ma>53.00</"; next } { print }'
# ... and lost its whole closing tag with its line end: the value may be cut
damage $CMPCT value_glued/d Brenhol/Vemtra2017/A2017 Cmpct.tmp
refilter awk '/^<ma>53.00<\/ma>\r$/ { printf "<ma>53.00"; next } { print }'
expect $CMPCT_SHEET cmpct_value_glued.tmp sed 's|^<ma>53.00</ma>\r$|<ma></ma>\r|'

# ---- Cmpct: cut inside its first graph entry, in the graph's title ---------------
damage $CMPCT graph_cut/d Brenhol/Vemtra2017/A2017 Cmpct.tmp
refilter awk 'cut { next } /^<グラフタイトル>/ { printf "<グラフタイトル>乾燥"; cut = 1; next } { print }'
expect $CMPCT_SHEET cmpct_graph_cut.tmp awk '
  !cut && /^<グラフタイトル>/ { print "<グラフタイトル></グラフタイトル>\r"; print "<グラフの向き></グラフの向き>\r";
                        print "</グラフ基本情報>\r"; print "<イメージファイル名></イメージファイル名>\r"; print "</グラフ>\r";
                        print "</試験結果>\r"; print "</試験情報>\r"; print "<コメント></コメント>\r"; cut = 1 }
  !cut { print }
  cut && /^<\/突固めによる土の締固め試験データシート情報>/ { print }'

# ---- Cmpct and Grdtn: completed by the launcher, "<試験情報>" lost ------------------
damage $CMPCT completed_no_first/d Brenhol/Vemtra2017/A2017 Cmpct.tmp
refilter awk -v decl="$LAUNCHER" 'NR == 1 { printf decl; print "<突固めによる土の締固め試験データシート情報>\r"; next } { print }'
damage $GRDTN completed_no_first/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
refilter awk -v decl="$LAUNCHER" 'NR == 1 { printf decl; print "<土の粒度試験データシート情報>\r"; next } { print }'
