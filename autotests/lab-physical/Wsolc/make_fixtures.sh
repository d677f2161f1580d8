#!/bin/bash
# Writes the fixture drives and expected sheets of the Wsolc scenarios:
# UTF-8 text below, saved in code page 932 with CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")"

. ../../support/fixtures.sh

W=Brenhol/Vemtra2017/A2017
rm -rf fixtures expected
mkdir -p fixtures expected

location_file 2017

site() {
  put "$1/$W/VeskSiti.tmp" <<'EOF'
VEMTRA-SITE 2017 現場A
No.1 試料ア
1.00
1.50
EOF
}

# ---- a full sheet: every element filled ----------------------------------------
put fixtures/full/d/$W/Wsolc.tmp <<'EOF'
<試験情報>
<含水比>
<容器No>A-12</容器No>
<ma>52.31</ma>
<mb>47.88</mb>
<mc>21.05</mc>
<w>16.5</w>
</含水比>
<含水比>
<容器No>Ｂ－３</容器No>
<ma>50.02</ma>
<mb>45.70</mb>
<mc>20.11</mc>
<w>16.9</w>
</含水比>
<含水比>
<容器No>缶①</容器No>
<ma>49.96</ma>
<mb>45.61</mb>
<mc>19.87</mc>
<w>16.9</w>
</含水比>
<平均含水比>16.8</平均含水比>
<溶出液の調製>
<振とう瓶No>瓶-7</振とう瓶No>
<試料の湿潤質量>35.0</試料の湿潤質量>
<炉乾燥試料の質量>30.0</炉乾燥試料の質量>
<試料中の水の量>5.0</試料中の水の量>
<加えた水の量>145.0</加えた水の量>
<換算係数>5.0</換算係数>
</溶出液の調製>
<サンプル>
<水溶性ナトリウム含有量>
<Cna>12.5</Cna>
<Vna>50</Vna>
<Sna>0.625</Sna>
</水溶性ナトリウム含有量>
<水溶性カリウム含有量>
<Ck>3.2</Ck>
<Vk>50</Vk>
<Sk>0.16</Sk>
</水溶性カリウム含有量>
<水溶性カルシウム含有量>
<Cca>20.4</Cca>
<Vca>25</Vca>
<Sca>0.51</Sca>
</水溶性カルシウム含有量>
<水溶性マグネシウム含有量>
<Cmg>4.8</Cmg>
<Vmg>25</Vmg>
<Smg>0.12</Smg>
</水溶性マグネシウム含有量>
<塩化物含有量>
<Ccl>18.0</Ccl>
<Vcl>20</Vcl>
<Scl>0.36</Scl>
</塩化物含有量>
<硫酸塩含有量>
<Cso4>9.6</Cso4>
<Vso4>20</Vso4>
<Sso4>0.192</Sso4>
</硫酸塩含有量>
</サンプル>
<サンプル>
<水溶性ナトリウム含有量>
<Cna>12.9</Cna>
<Vna>50</Vna>
<Sna>0.645</Sna>
</水溶性ナトリウム含有量>
<水溶性カリウム含有量>
<Ck>3.0</Ck>
<Vk>50</Vk>
<Sk>0.15</Sk>
</水溶性カリウム含有量>
<水溶性カルシウム含有量>
<Cca>19.6</Cca>
<Vca>25</Vca>
<Sca>0.49</Sca>
</水溶性カルシウム含有量>
<水溶性マグネシウム含有量>
<Cmg>5.2</Cmg>
<Vmg>25</Vmg>
<Smg>0.13</Smg>
</水溶性マグネシウム含有量>
<塩化物含有量>
<Ccl>17.0</Ccl>
<Vcl>20</Vcl>
<Scl>0.34</Scl>
</塩化物含有量>
<硫酸塩含有量>
<Cso4>10.4</Cso4>
<Vso4>20</Vso4>
<Sso4>0.208</Sso4>
</硫酸塩含有量>
</サンプル>
<平均値>
<平均値Sna>0.635</平均値Sna>
<平均値Sk>0.155</平均値Sk>
<平均値Sca>0.5</平均値Sca>
<平均値Smg>0.125</平均値Smg>
<平均値Scl>0.35</平均値Scl>
<平均値Sso4>0.2</平均値Sso4>
</平均値>
</試験情報>
<コメント>褐色の粘土 ｶﾀｶﾅ混在～ &lt;a &amp; b&gt; 50% (再試験)</コメント>
</土の水溶性成分試験データシート情報>
EOF
site fixtures/full/d

# ---- a first start: only the site file -------------------------------------------
site fixtures/new/d

# ---- the sheet that the typing scenario writes --------------------------------------
# (typed: 1002 "No.5", 1006 "10", 1011 "12", 1018 "瓶Ａ", 1024 "1.5", 1044 "0.7",
#  1059 "0.2", 1065 "0.25", comment "<a & b>")
gen_sheet() {  # values of fields 1..65 on stdin, one a line
  local -a v
  mapfile -t v
  local i=0
  local cur
  next() { cur="${v[$i]}"; i=$((i + 1)); }
  {
    echo "<試験情報>"
    for s in 1 2 3; do
      echo "<含水比>"
      for e in 容器No ma mb mc w; do next; echo "<$e>$cur</$e>"; done
      echo "</含水比>"
    done
    next; echo "<平均含水比>$cur</平均含水比>"
    echo "<溶出液の調製>"
    for e in 振とう瓶No 試料の湿潤質量 炉乾燥試料の質量 試料中の水の量 加えた水の量 換算係数; do next; echo "<$e>$cur</$e>"; done
    echo "</溶出液の調製>"
    for s in 1 2; do
      echo "<サンプル>"
      for c in "水溶性ナトリウム含有量 na" "水溶性カリウム含有量 k" "水溶性カルシウム含有量 ca" \
               "水溶性マグネシウム含有量 mg" "塩化物含有量 cl" "硫酸塩含有量 so4"; do
        set -- $c
        echo "<$1>"
        for q in C V S; do next; echo "<$q$2>$cur</$q$2>"; done
        echo "</$1>"
      done
      echo "</サンプル>"
    done
    echo "<平均値>"
    for c in na k ca mg cl so4; do next; echo "<平均値S$c>$cur</平均値S$c>"; done
    echo "</平均値>"
    echo "</試験情報>"
    next; echo "<コメント>$cur</コメント>"
    echo "</土の水溶性成分試験データシート情報>"
  }
}
typed_values() {
  for k in $(seq 1 65); do
    case $k in
      1) echo "No.5" ;; 5) echo "10" ;; 10) echo "12" ;; 17) echo "瓶Ａ" ;; 23) echo "1.5" ;;
      43) echo "0.7" ;; 58) echo "0.2" ;; 64) echo "0.25" ;; 65) echo "&lt;a &amp; b&gt;" ;; *) echo "" ;;
    esac
  done
}
typed_values | gen_sheet | put expected/typed.tmp
for k in $(seq 1 65); do echo ""; done | gen_sheet | put expected/empty.tmp

# ---- reader edge cases ---------------------------------------------------------------
# The second sample block missing; an extra element in and out of the
# sections; an empty-element line; an element with both tags and nothing
# between; trailing blanks of a value.
put fixtures/edge/d/$W/Wsolc.tmp <<'EOF'
<試験情報>
<含水比>
<容器No>C-1  </容器No>
<ma>  40.0</ma>
<mb/>
<mc></mc>
<w>12.0</w>
</含水比>
<余分な要素>捨てる</余分な要素>
<含水比>
<容器No>C-2</容器No>
</含水比>
<含水比>
<容器No>C-3</容器No>
</含水比>
<平均含水比>12.5</平均含水比>
<サンプル>
<水溶性ナトリウム含有量>
<Cna>1.1</Cna>
<Sna>0.11</Sna>
</水溶性ナトリウム含有量>
</サンプル>
<平均値>
<平均値Sna>0.11</平均値Sna>
<平均値Sso4>0.3</平均値Sso4>
</平均値>
</試験情報>
<備考>なし</備考>
<コメント>途中のサンプル欠落</コメント>
</土の水溶性成分試験データシート情報>
EOF
put fixtures/edge/d/$W/VeskSiti.tmp <<'EOF'
line 1
S-3
2.00
EOF

# Elements in another order than the templates, within a sample and within
# the means (told, each taken in its own field), and the comment still
# found after "/試験情報".
put fixtures/order/d/$W/Wsolc.tmp <<'EOF'
<試験情報>
<含水比>
<w>11.0</w>
<ma>30.0</ma>
<容器No>X-1</容器No>
</含水比>
<平均値>
<平均値Sk>0.9</平均値Sk>
<平均値Sna>0.8</平均値Sna>
</平均値>
</試験情報>
<コメント>順不同</コメント>
EOF
put fixtures/order/d/$W/VeskSiti.tmp <<'EOF'
only one line
EOF

# ---- a line doubled or two lines swapped inside the first sample ----------------------
# "<ma>" written twice (the second time with another value), and "<ma>"
# swapped with the "<mb>" after it.
for v in doubled twice swapped; do site fixtures/$v/d; done
derive fixtures/full/d/$W/Wsolc.tmp fixtures/doubled/d/$W/Wsolc.tmp '0,/<ma>52.31/{/<ma>52.31/p}'
derive fixtures/full/d/$W/Wsolc.tmp fixtures/twice/d/$W/Wsolc.tmp '0,/<ma>52.31/{/<ma>52.31/{p;s/52.31/60.00/}}'
derive fixtures/full/d/$W/Wsolc.tmp fixtures/swapped/d/$W/Wsolc.tmp '/<ma>52.31/{N;s/\(.*\)\n\(.*\)/\2\n\1/}'

# ---- the full sheet with the first w typed as 17.1: the mean follows it ---------------
derive fixtures/full/d/$W/Wsolc.tmp expected/mean_follows.tmp \
  's|<w>16.5</w>|<w>17.1</w>|; s|<平均含水比>16.8</平均含水比>|<平均含水比>16.9667</平均含水比>|'

# ---- settings records ----------------------------------------------------------------
for a in 0 1 2; do
  site fixtures/enter$a/d
  printf 'Dbshr,1,1,0,0,$1,0,0\r\nWsolc,%s,1,0,0,$\r\n_\r\n' "$a" > fixtures/enter$a/d/$W/Vav.ndx
done

# ---- a sheet that cannot be written: its place is taken by a folder ------------------
site fixtures/blocked/d
mkdir -p fixtures/blocked/d/$W/Wsolc.tmp
echo "a folder where the sheet should be" > fixtures/blocked/d/$W/Wsolc.tmp/README

# ---- a work folder with neither a sheet nor a site file -------------------------------
mkdir -p fixtures/bare/d/$W
echo "the work folder holds nothing of the sample yet" > fixtures/bare/d/$W/README

# ---- a settings file that cannot be written: its place is taken by a folder ------------
site fixtures/nosettings/d
mkdir -p fixtures/nosettings/d/$W/Vav.ndx
echo "a folder where the settings file should be" > fixtures/nosettings/d/$W/Vav.ndx/README
