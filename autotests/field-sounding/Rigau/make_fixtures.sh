#!/bin/bash
# Writes the fixture drives and expected files of the Rigau scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

B=Brenhol/Vemtra2026
W=$B/A2026
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2026

drive() {
  put "$1/$W/VeskSiti.tmp" <<'EOF2'
VEMTRA-SITE 2026 現場R
No.8 RI
0.00
0.30
EOF2
  mkdir -p "$1/$B/Mst"
  printf 'コード,名称\r\n埋土,1\r\n礫まじり砂,2\r\nローム,3\r\n' | iconv -f UTF-8 -t CP932 > "$1/$B/Mst/Zbn.mst"
}

head_() {
  cat <<EOF2
<試験情報>
<RI計器の種類_番号No>
<RI計器の種類>透過型</RI計器の種類>
<RI計器型番>MC-3</RI計器型番>
<RI計器No>1234</RI計器No>
</RI計器の種類_番号No>
<土質名称>ローム</土質名称>
<校正式>
<校正式_湿潤密度>loge(Rg)=A+B・ρt</校正式_湿潤密度>
<校正式_含水量>loge(Rn)=C+D・(ρm+E・ρmi)+F・ρdi</校正式_含水量>
</校正式>
EOF2
  for k in A B C D E F G H; do
    echo "<校正定数>"
    echo "<校正定数_記号>$k</校正定数_記号>"
    echo "<校正定数_値>0.$k</校正定数_値>"
    echo "</校正定数>"
  done
  cat <<EOF2
<ガンマ線計数率>
<ガンマ線計数率_標準体計数率>1500</ガンマ線計数率_標準体計数率>
<ガンマ線計数率_標準体バックグラウンド>12</ガンマ線計数率_標準体バックグラウンド>
<ガンマ線計数率_現場バックグラウンド計数率>10</ガンマ線計数率_現場バックグラウンド計数率>
</ガンマ線計数率>
<中性子計数率>
<中性子計数率_標準体計数率>800</中性子計数率_標準体計数率>
<中性子計数率_標準体バックグラウンド>5</中性子計数率_標準体バックグラウンド>
<中性子計数率_現場バックグラウンド計数率>4</中性子計数率_現場バックグラウンド計数率>
</中性子計数率>
EOF2
}

# point NO: a measurement point whose values end in its No.
point() {
  echo "<測定>"
  echo "<測定No>$1</測定No>"
  local k=2
  for name in 測定地点 ガンマ線現場計数率 中性子現場計数率 ガンマ線計数率比 中性子計数率比 含水量 湿潤密度 乾燥密度 含水比; do
    echo "<$name>$k.$1</$name>"
    k=$((k + 1))
  done
  echo "</測定>"
}

tail_() {
  echo "</試験情報>"
  echo "<コメント>$1</コメント>"
  echo "</RI計器による土の密度試験データシート情報>"
}

drive fixtures/new/d

drive fixtures/full/d
{
  head_
  point 2
  point 1
  tail_ "RI &amp; 計器"
} | put fixtures/full/d/$W/Rigau.tmp

# The full sheet with a third point typed, its No. first refused (letters,
# 4011) and then corrected: its place alone.
{
  head_
  point 2
  point 1
  echo "<測定>"
  echo "<測定No>3</測定No>"
  echo "<測定地点>P3</測定地点>"
  for name in ガンマ線現場計数率 中性子現場計数率 ガンマ線計数率比 中性子計数率比 含水量 湿潤密度 乾燥密度 含水比; do
    echo "<$name></$name>"
  done
  echo "</測定>"
  tail_ "RI &amp; 計器"
} | put expected/refused_number_kept_nowhere.tmp

# The full sheet without a measurement's first line, its No.: start-up
# is quiet, OK names the measurement it cannot write.
drive fixtures/number_lost/d
damaged fixtures/full/d/$W/Rigau.tmp 67 "" > fixtures/number_lost/d/$W/Rigau.tmp

drive fixtures/full32/d
{
  head_
  for n in $(seq 1 32); do point $n; done
  tail_ ""
} | put fixtures/full32/d/$W/Rigau.tmp
