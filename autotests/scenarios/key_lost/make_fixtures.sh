#!/bin/bash
# Writes the fixture drives of the key-lost scenarios: programs' full
# fixture drives with a record's key line deleted (the line the writer
# orders the records by), or a line of a run the writer writes whole.
set -euo pipefail
cd "$(dirname "$0")"
. ../../support/fixtures.sh

rm -rf fixtures expected
mkdir -p fixtures

CNSIL=../../lab-mechanical/Cnsil/fixtures

damage $CNSIL/full/d cnsil/d Brenhol/Vemtra2026/A2026 Cnsil.tmp
refilter sed '/^<載荷段階>2<\/載荷段階>\r$/d'
cp -r $CNSIL/loc/c fixtures/cnsil/c
CGPRM=../../field-groundwater/Cgprm/fixtures
GWLVL=../../field-groundwater/Gwlvl/fixtures
LQPLM=../../lab-physical/Lqplm/fixtures/full/c
TRXCP=../../lab-mechanical/Trxcp/fixtures/full/c

damage $CGPRM/full/d cgprm/d Brenhol/Vemtra2017/A2017 Cgprm.tmp
refilter sed '/^<経過時間>1.2<\/経過時間>\r$/d'
cp -r $CGPRM/loc/c fixtures/cgprm/c
damage $GWLVL/full/d gwlvl/d Brenhol/Vemtra2017/A2017 Gwlvl.tmp
refilter sed '/^<年月日>2017-05-01<\/年月日>\r$/d'
cp -r $GWLVL/loc/c fixtures/gwlvl/c
damage $LQPLM lqplm/c Brenhol/Vemtra2026/A2026 Lqplm.tmp
refilter sed '/^<落下回数>\(12\|25\)<\/落下回数>\r$/d'
# The first specimen's first measured diameter deleted: a run of three the
# writer writes whole.
damage $TRXCP trxcp/c Brenhol/Vemtra2017/A2017 Trxcp.tmp
refilter sed '/^<初期状態_直径>35.01<\/初期状態_直径>\r$/d'
expect() {
  iconv -f CP932 -t UTF-8 "$1" | "${@:3}" | iconv -f UTF-8 -t CP932 > "expected/$2"
}
mkdir -p expected
# What OK writes on it: the specimen's two diameters left, and an empty
# third.
expect $TRXCP/Brenhol/Vemtra2017/A2017/Trxcp.tmp trxcp.tmp awk '
  /^<初期状態_直径>35.01<\/初期状態_直径>\r$/ { next }
  /^<初期状態_直径>35.00<\/初期状態_直径>\r$/ && !done { print; print "<初期状態_直径></初期状態_直径>\r"; done = 1; next }
  { print }'
