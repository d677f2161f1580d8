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

# values VALUE...: the values the following `val` calls write, in turn.
# val NAME: <NAME>next value</NAME>
values() { _values=("$@"); _next=0; }
val() { echo "<$1>${_values[$_next]}</$1>"; _next=$((_next + 1)); }

# graph NUMBER REPEAT TITLE ORIENTATION IMAGE: a graph entry (a script
# whose sheets write it otherwise defines its own).
graph() {
  echo '<グラフ DTD_version="04">'
  echo "<グラフ基本情報>"
  echo "<グラフ番号>$1</グラフ番号>"
  echo "<繰返し番号>$2</繰返し番号>"
  echo "<グラフタイトル>$3</グラフタイトル>"
  echo "<グラフの向き>$4</グラフの向き>"
  echo "</グラフ基本情報>"
  echo "<イメージファイル名>$5</イメージファイル名>"
  echo "</グラフ>"
}

# damaged SHEET LEFT_OUT TWICE: SHEET (a written fixture) as damaged after it
# was written, to stdout: the lines numbered (from 1) in LEFT_OUT are gone,
# those in TWICE are written twice in a row (blank-separated numbers).
damaged() {
  LC_ALL=C awk -v out=" $2 " -v twice=" $3 " \
    'index(out, " " NR " ") == 0 { print; if (index(twice, " " NR " ")) print }' "$1"
}

# pasted SHEET FIRST LAST: SHEET (a written fixture) with its lines FIRST to
# LAST (numbered from 1) pasted again right after them, to stdout: a record
# written twice.
pasted() {
  LC_ALL=C awk -v first="$2" -v last="$3" \
    '{ print; if (NR >= first && NR <= last) kept[NR] = $0 } NR == last { for (i = first; i <= last; ++i) print kept[i] }' "$1"
}

# derive FROM TO SCRIPT: the sheet FROM (CP932, CR LF) changed by the sed
# SCRIPT (on its UTF-8 lines, each still ending in CR), saved as TO: a
# sheet damaged by hand after it was written.
derive() {
  mkdir -p "$(dirname "$2")"
  iconv -f CP932 -t UTF-8 "$1" | sed "$3" | iconv -f UTF-8 -t CP932 > "$2"
}

# damage SOURCE-DRIVE FIXTURE WORK-FOLDER SHEET: fixtures/FIXTURE, a copy of
# the drive SOURCE-DRIVE, whose sheet WORK-FOLDER/SHEET (`$sheet`) the
# `refilter` calls after it then damage.
damage() {
  mkdir -p "fixtures/$2"
  cp -r "$1/." "fixtures/$2/"
  sheet="fixtures/$2/$3/$4"
}

# refilter COMMAND...: `$sheet` through a filter of UTF-8 lines (CR LF
# kept), code page 932 in and out.
refilter() {
  iconv -f CP932 -t UTF-8 "$sheet" | "$@" | iconv -f UTF-8 -t CP932 > "$sheet.new"
  mv "$sheet.new" "$sheet"
}
