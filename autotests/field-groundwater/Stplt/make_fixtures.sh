#!/bin/bash
# Writes the fixture drives and expected files of the Stplt scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2017
W=$B/A2017
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2017

site() {
  put "$1/$W/VeskSiti.tmp" <<'SITE'
VEMTRA-SITE 2017 現場S
No.3 沈下板
0.00
1.20
SITE
}
soil() {
  mkdir -p "$1/$B/Mst"
  printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\nシルト質砂,3\r\n' | iconv -f UTF-8 -t CP932 > "$1/$B/Mst/Zbn.mst"
}

header() {
  cat <<'HEAD'
<試験情報>
<測定内容>
<対象地盤>シルト質砂</対象地盤>
<盛土材料>礫まじり砂</盛土材料>
<最大粒径>37.5</最大粒径>
<沈下板設置年月日>2017/04/20</沈下板設置年月日>
<沈下板設置場所>盛土法尻 &lt;A&amp;B&gt;</沈下板設置場所>
<沈下板仕様>鋼板（400mm×400mm×9mm）</沈下板仕様>
<不動杭設置年月日>2017/04/21</不動杭設置年月日>
<不動杭設置場所>盛土側方部</不動杭設置場所>
<不動杭仕様>木杭(末口10cm×10cm)</不動杭仕様>
</測定内容>
<試験方法スケッチ>SKA.TIF</試験方法スケッチ>
<試験方法スケッチ>板の構造.JPG</試験方法スケッチ>
<試験方法スケッチ>SKC.TIF</試験方法スケッチ>
<測定結果>
<測定地点No>P-1 ｶﾅ</測定地点No>
<測定開始日>2017/04/22</測定開始日>
HEAD
}
reading() {
  printf '<測定>\n<測定日>%s</測定日>\n<沈下量>%s</沈下量>\n<盛土高さ>%s</盛土高さ>\n</測定>\n' "$1" "$2" "$3"
}
graphs() {
  cat <<'GRAPH'
<グラフ DTD_version="04">
<グラフ番号>1</グラフ番号>
<繰り返し番号>1</繰り返し番号>
<グラフタイトル>盛土高さ経時変化図</グラフタイトル>
<向き>0</向き>
<図ファイル名>GR0101.TIF</図ファイル名>
<グラフ番号>2</グラフ番号>
<繰り返し番号>1</繰り返し番号>
<グラフタイトル>沈下量経時変化図</グラフタイトル>
<向き>0</向き>
<図ファイル名>GR0201.JPG</図ファイル名>
</グラフ>
GRAPH
}
trailer() {
  printf '</試験情報>\n<コメント>%s</コメント>\n</沈下板を用いた地表面沈下量測定データシート情報>\n' "$1"
}

# full: every element, Japanese and ASCII values, an empty row between
# readings, a graph section.
site fixtures/full/d
soil fixtures/full/d
{
  header
  reading 2017/05/03 12.5 1.20
  reading abc "沈下 &lt;大&gt;" ""
  reading "" "" ""
  reading 2017/05/01 3.0 "0.80 &amp; 盛土"
  echo '</測定結果>'
  graphs
  trailer "沈下板 ｺﾒﾝﾄ &amp; 日本語"
} | put fixtures/full/d/$W/Stplt.tmp
# ... a graph added in the graph dialog: the section in the dialog's form
{
  header
  reading 2017/05/03 12.5 1.20
  reading abc "沈下 &lt;大&gt;" ""
  reading "" "" ""
  reading 2017/05/01 3.0 "0.80 &amp; 盛土"
  echo '</測定結果>'
  graph 1 1 盛土高さ経時変化図 0 GR0101.TIF
  graph 2 1 沈下量経時変化図 0 GR0201.JPG
  graph 3 1 追加の図 "" GR0301.TIF
  trailer "沈下板 ｺﾒﾝﾄ &amp; 日本語"
} | put expected/full_graph_added.tmp

# graphs: the graph section as the graph dialog writes it (one block an
# entry, in order).
site fixtures/graphs/d
soil fixtures/graphs/d
{
  header
  reading 2017/05/03 12.5 1.20
  echo '</測定結果>'
  graph 1 1 盛土高さ経時変化図 0 GR0101.TIF
  graph 2 1 沈下量経時変化図 0 GR0201.JPG
  trailer ""
} | put fixtures/graphs/d/$W/Stplt.tmp

# full, saved with the sort box ticked: the row without a date and the
# empty row first (as 1 January 1980, in grid order), then by date.
{
  header
  reading abc "沈下 &lt;大&gt;" ""
  reading "" "" ""
  reading 2017/05/01 3.0 "0.80 &amp; 盛土"
  reading 2017/05/03 12.5 1.20
  echo '</測定結果>'
  graphs
  trailer "沈下板 ｺﾒﾝﾄ &amp; 日本語"
} | put expected/sorted.tmp

# new: the site and the soil names, no sheet yet.
site fixtures/new/d
soil fixtures/new/d
mkdir -p fixtures/new/d/$W

# typed from the empty form: no graph section, the default sketch names.
{
  cat <<'HEAD'
<試験情報>
<測定内容>
<対象地盤>埋土</対象地盤>
<盛土材料>礫まじり砂</盛土材料>
<最大粒径>19</最大粒径>
<沈下板設置年月日>2017/04/20</沈下板設置年月日>
<沈下板設置場所>盛土法尻</沈下板設置場所>
<沈下板仕様>鋼板（400mm×400mm×10mm）</沈下板仕様>
<不動杭設置年月日>2017/04/21</不動杭設置年月日>
<不動杭設置場所>盛土側方部</不動杭設置場所>
<不動杭仕様>木杭(15cm×15cm角)</不動杭仕様>
</測定内容>
<試験方法スケッチ>SH01.TIF</試験方法スケッチ>
<試験方法スケッチ>SH02.TIF</試験方法スケッチ>
<試験方法スケッチ>SH03.TIF</試験方法スケッチ>
<測定結果>
<測定地点No>No.1</測定地点No>
<測定開始日>2017/05/01</測定開始日>
HEAD
  reading 2017/05/01 0.0 0.50
  reading 2017/05/08 -1.5 "1.00 &amp; 盛土"
  echo '</測定結果>'
  trailer "入力 &lt;テスト&gt;"
} | put expected/typed.tmp

# overflow: 97 readings, one more than the grid's rows.
site fixtures/overflow/d
soil fixtures/overflow/d
{
  header
  for i in $(seq 1 97); do reading "$(printf '2017/%02d/%02d' $(( (i - 1) / 28 + 1 )) $(( (i - 1) % 28 + 1 )))" "$i" ""; done
  echo '</測定結果>'
  trailer ""
} | put fixtures/overflow/d/$W/Stplt.tmp

# ---- the full sheet with its sketch names cleared by the person (a new sheet's default) ----
site fixtures/nosketch/d
soil fixtures/nosketch/d
derive fixtures/full/d/$W/Stplt.tmp fixtures/nosketch/d/$W/Stplt.tmp 's|\(スケッチ>\)[^<]*<|\1<|'
