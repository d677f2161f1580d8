# Shared pieces of the fixture scripts (sourced): each script writes its
# scenarios' fixture drives and expected files beside itself, in code page
# 932 with CR LF line ends.

# put FILE: stdin (UTF-8, LF) -> FILE (CP932, CR LF)
put() {
  mkdir -p "$(dirname "$1")"
  sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$1"
}

# put_raw FILE TEXT: TEXT as printf renders it, in CP932 without line-end changes
put_raw() {
  mkdir -p "$(dirname "$1")"
  printf "$2" | iconv -f UTF-8 -t CP932 > "$1"
}

# location_file EDITION: the fixture drive "loc" whose C: location file
# names the base folder on D.
location_file() {
  put_raw "fixtures/loc/c/Brenhol/Kesta$1.whr" "D:\\\\Brenhol\\\\Vemtra$1\\r\\n"
}
