#!/bin/bash
# Writes the fixture drives and expected sheets of the line-damage
# scenarios: programs' full fixture drives with their sheet damaged as a
# hand edit damages single lines (a line break typed into a value, a tag
# misspelt), or saved in UTF-8; and the sheets OK writes on a sheet in
# UTF-8 (those of an empty form).
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures expected
mkdir -p fixtures expected

# expect NAME LINE...: the expected sheet NAME, the lines in code page 932.
expect() {
  local name="$1"
  shift
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932 > "expected/$name"
}

WTCNT=../../lab-physical/Wtcnt/fixtures/full/c
DBSHR=../../lab-mechanical/Dbshr/fixtures/full/c
TPSND=../../field-sounding/Tpsnd/fixtures/full/c
WTRRP=../../field-sounding/Wtrrp/fixtures/full/c
GRDTN=../../lab-physical/Grdtn/fixtures/full/c
SNDRP=../../field-sounding/Sndrp/fixtures/full/c
SMPEC=../../field-groundwater/Smpec/fixtures/full/d
CBRLB=../../lab-mechanical/Cbrlb/fixtures/full/d
TRCLG=../../field-groundwater/Trclg/fixtures/res/d
GWLVL=../../field-groundwater/Gwlvl/fixtures/full/d
VNSHR=../../field-sounding/Vnshr/fixtures
CMPCT=../../lab-mechanical/Cmpct/fixtures

# lose LINE: `$sheet` without its line LINE (numbered from 1), and
# expected/NAME (the fixture's name) the sheet as it was, that line's value
# written empty.
lose() {
  iconv -f CP932 -t UTF-8 "$sheet" | awk -v n="$1" 'NR == n { sub(/>[^<]*</, "><") } { print }' |
    iconv -f UTF-8 -t CP932 > "expected/$fixture.tmp"
  refilter awk -v n="$1" 'NR != n'
}

# ---- A line break typed into a value: Wtcnt's "<mb>75.10</mb>" after "75" and
# its comment after its first character; Dbshr's second specimen's dry mass,
# in the specimen section ------------------------------------------------------
damage $WTCNT wtcnt_broken/c Brenhol/Vemtra2017/A2017 Wtcnt.tmp
refilter awk '/^<mb>75.10<\/mb>\r$/ { print "<mb>75\r"; print ".10</mb>\r"; next }
  /^<コメント>自/ { rest = $0; sub(/^<コメント>自/, "", rest); print "<コメント>自\r"; print rest; next } { print }'
damage $DBSHR dbshr_broken/c Brenhol/Vemtra2026/A2026 Dbshr.tmp
refilter awk '/^<炉乾燥供試体質量>60.5<\/炉乾燥供試体質量>\r$/ && ++n == 2 { print "<炉乾燥供試体質量>60\r"; print ".5</炉乾燥供試体質量>\r"; next }
  { print }'

# ---- A tag misspelt: Wtcnt's "<mb>" in both tags; the opening line of Tpsnd's
# and Wtrrp's second measurement, and of Dbshr's fourth water content ----------
damage $WTCNT wtcnt_misspelt/c Brenhol/Vemtra2017/A2017 Wtcnt.tmp
refilter sed 's|^<mb>75.10</mb>\r$|<mX>75.10</mX>\r|'
damage $TPSND tpsnd_misspelt/c Brenhol/Vemtra2026/A2026 Tpsnd.tmp
refilter awk '/^<測定>\r$/ && ++n == 2 { print "<測X>\r"; next } { print }'
damage $WTRRP wtrrp_misspelt/c Brenhol/Vemtra2026/A2026 Wtrrp.tmp
refilter awk '/^<測定>\r$/ && ++n == 2 { print "<測X>\r"; next } { print }'
damage $DBSHR dbshr_misspelt/c Brenhol/Vemtra2026/A2026 Dbshr.tmp
refilter awk '/^<削りくずによる含水比>\r$/ && ++n == 4 { print "<削りくずによる含水X>\r"; next } { print }'

# ---- Saved in UTF-8: Grdtn's and Sndrp's full sheets --------------------------
damage $GRDTN grdtn_utf8/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
iconv -f CP932 -t UTF-8 "$sheet" > "$sheet.new" && mv "$sheet.new" "$sheet"
damage $SNDRP sndrp_utf8/c Brenhol/Vemtra2017/A2017 Sndrp.tmp
iconv -f CP932 -t UTF-8 "$sheet" > "$sheet.new" && mv "$sheet.new" "$sheet"
# The same sheets saved in UTF-16, their byte-order mark in front.
damage $GRDTN grdtn_utf16/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
{ printf '\xff\xfe'; iconv -f CP932 -t UTF-16LE "$sheet"; } > "$sheet.new" && mv "$sheet.new" "$sheet"
damage $SNDRP sndrp_utf16/c Brenhol/Vemtra2017/A2017 Sndrp.tmp
{ printf '\xff\xfe'; iconv -f CP932 -t UTF-16LE "$sheet"; } > "$sheet.new" && mv "$sheet.new" "$sheet"
# Grdtn's in UTF-16 without its byte-order mark, little-endian and big-endian.
damage $GRDTN grdtn_utf16le/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
iconv -f CP932 -t UTF-16LE "$sheet" > "$sheet.new" && mv "$sheet.new" "$sheet"
damage $GRDTN grdtn_utf16be/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
iconv -f CP932 -t UTF-16BE "$sheet" > "$sheet.new" && mv "$sheet.new" "$sheet"
# Wtcnt's full sheet in UTF-8, with and without its byte-order mark: its
# reader names some elements in ASCII ("<ma>"), the same in UTF-8.
damage $WTCNT wtcnt_utf8/c Brenhol/Vemtra2017/A2017 Wtcnt.tmp
iconv -f CP932 -t UTF-8 "$sheet" > "$sheet.new" && mv "$sheet.new" "$sheet"
damage $WTCNT wtcnt_utf8_bom/c Brenhol/Vemtra2017/A2017 Wtcnt.tmp
{ printf '\xef\xbb\xbf'; iconv -f CP932 -t UTF-8 "$sheet"; } > "$sheet.new" && mv "$sheet.new" "$sheet"
expect grdtn_empty.tmp '<試験情報>' '</試験情報>' '<コメント></コメント>' '</土の粒度試験データシート情報>'
expect sndrp_empty.tmp '<試験情報>' '</試験情報>' '<コメント></コメント>' '</砂置換法による土の密度試験データシート情報>'
expect wtcnt_empty.tmp '<試験情報>' '<平均値w></平均値w>' '</試験情報>' '<コメント></コメント>' '</土の含水比試験データシート情報>'

# ---- A value line deleted by hand from a record: Dbshr's "<ma>" of its first
# water content, Smpec's soil name of its second soil layer, Cbrlb's second
# reading of a penetration step, Tpsnd's hole number (the first line of its
# first measurement), Trclg's elapsed time (the first line of a reading), and
# Gwlvl's graph number of its second graph ----------------------------------
fixture=dbshr_lost; damage $DBSHR $fixture/c Brenhol/Vemtra2026/A2026 Dbshr.tmp; lose 43
fixture=smpec_lost; damage $SMPEC $fixture/d Brenhol/Vemtra2017/A2017 Smpec.tmp; lose 45
fixture=cbrlb_lost; damage $CBRLB $fixture/d Brenhol/Vemtra2017/A2017 Cbrlb.tmp; lose 158
fixture=tpsnd_lost; damage $TPSND $fixture/c Brenhol/Vemtra2026/A2026 Tpsnd.tmp; lose 34
fixture=trclg_lost; damage $TRCLG $fixture/d Brenhol/Vemtra2026/A2026 Trclg.tmp; lose 27
fixture=gwlvl_lost; damage $GWLVL $fixture/d Brenhol/Vemtra2017/A2017 Gwlvl.tmp; lose 68

# The second sample's last value line ("<w>27.9</w>") swapped with the third
# sample's first ("<容器No>B-1</容器No>"), over the edge between the two.
damage $WTCNT wtcnt_swapped/c Brenhol/Vemtra2017/A2017 Wtcnt.tmp
refilter awk '/^<w>27.9<\/w>\r$/ { print "<容器No>B-1</容器No>\r"; next }
  /^<容器No>B-1<\/容器No>\r$/ { print "<w>27.9</w>\r"; next } { print }'
iconv -f CP932 -t UTF-8 $WTCNT/Brenhol/Vemtra2017/A2017/Wtcnt.tmp |
  sed 's|^<w>27.9</w>\r$|<w></w>\r|; s|^<容器No>B-1</容器No>\r$|<容器No></容器No>\r|' |
  iconv -f UTF-8 -t CP932 > expected/wtcnt_swapped.tmp

# swap_lines A B: `$sheet` with its lines A and B (numbered from 1)
# swapped, and expected/NAME (the fixture's name) the sheet as it was, the
# values of both written empty.
swap_lines() {
  iconv -f CP932 -t UTF-8 "$sheet" |
    awk -v a="$1" -v b="$2" 'NR == a || NR == b { sub(/>[^<]*</, "><") } { print }' |
    iconv -f UTF-8 -t CP932 > "expected/$fixture.tmp"
  refilter awk -v a="$1" -v b="$2" '{ line[NR] = $0 } END { t = line[a]; line[a] = line[b]; line[b] = t
    for (i = 1; i <= NR; ++i) print line[i] }'
}

# A record's last value line swapped with the next record's first, where the
# record ends with a block of a run: Vnshr's first measurement's last load
# (<荷重>3.15</荷重>, in its last reading) with the second's kind; Cmpct's
# first measurement's last water content (<w>6.0</w>) with the second's 測定No.
fixture=vnshr_swapped; damage $VNSHR/full/d $fixture/d Brenhol/Vemtra2026/A2026 Vnshr.tmp; swap_lines 23 27
cp -r $VNSHR/loc/c fixtures/$fixture/c
fixture=cmpct_swapped; damage $CMPCT/full/d $fixture/d Brenhol/Vemtra2017/A2017 Cmpct.tmp; swap_lines 44 48
cp -r $CMPCT/loc/c fixtures/$fixture/c

# A file cut to its first line, the declaration the launcher writes.
damage $GRDTN grdtn_declaration/c Brenhol/Vemtra2026/A2026 Grdtn.tmp
printf '%s\r\n' '<?xml version="1.0" encoding="Shift_JIS"?>' > "$sheet"
# A value line whose opening tag has a blank before its ">".
damage $SNDRP sndrp_blank_tag/c Brenhol/Vemtra2017/A2017 Sndrp.tmp
refilter sed 's|^<容器No>K-2</容器No>\r$|<容器No >K-2</容器No>\r|'
