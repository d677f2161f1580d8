#!/bin/bash
# Writes the Tpsnd fixtures derived from the full sheet (which, with the
# other fixtures, is kept as it stands), in code page 932 with CR LF.
set -euo pipefail
cd "$(dirname "$0")"

FULL=fixtures/full/c
V=Brenhol/Vemtra2026

# A fifth sand calibration, one more than the form's four.
rm -rf fixtures/five_calibrations
mkdir -p fixtures/five_calibrations/c/Brenhol
cp -r "$FULL/$V" fixtures/five_calibrations/c/Brenhol/
iconv -f CP932 -t UTF-8 "$FULL/$V/A2026/Tpsnd.tmp" | sed '29a\
<試験用砂の密度の較正>\r\
<測定No>5</測定No>\r\
<較正容器と砂の質量>6199.9</較正容器と砂の質量>\r\
<較正容器の質量>4100.2</較正容器の質量>\r\
<較正容器の容量>1500</較正容器の容量>\r\
<乾燥密度>1.40</乾燥密度>\r\
</試験用砂の密度の較正>\r' | iconv -f UTF-8 -t CP932 > fixtures/five_calibrations/c/$V/A2026/Tpsnd.tmp
