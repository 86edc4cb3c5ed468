#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages under wine, in a fresh prefix:
#
#   tools/windows-installer-check.sh DIST_DIR VERSION
#
# DIST_DIR holds physics-demos-VERSION-setup.exe and -win64.zip
# (scripts/windows.sh). Checks, each one line:
#  - the installer, silent (/S), for the user: the programs, the licence,
#    the README and the uninstaller in %LOCALAPPDATA%\Programs\physics-demos,
#    the four Start-menu entries (the classroom ones with --classroom), the
#    uninstaller registered under HKCU with the version; the installed
#    program answers --version;
#  - its uninstaller, silent (and without /ALLUSERS, which it finds out
#    itself): every file, entry, folder and key gone. The
#    uninstaller runs from a copy in the temporary folder and returns at
#    once: the check waits for the prefix's programs to end, and the copy
#    goes with a restart (wineboot -r), as on Windows;
#  - the same for every user (/ALLUSERS): Program Files, the common Start
#    menu, HKLM;
#  - the portable archive: unzipped, its program runs and writes a figure,
#    and nothing appears outside its folder.
# The prefix is made afresh (build/wineprefix-packages) and left for a look.
# Ends with "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 2 ]; then
  echo "usage: tools/windows-installer-check.sh DIST_DIR VERSION" >&2
  exit 2
fi
dist=$(cd "$1" && pwd)
version=$2
setup=$dist/physics-demos-$version-setup.exe
archive=$dist/physics-demos-$version-win64.zip
for file in "$setup" "$archive"; do
  [ -f "$file" ] || { echo "windows-installer-check.sh: no $file" >&2; exit 2; }
done

export DEMOS_WINEPREFIX=$root/build/wineprefix-packages
export WINEPREFIX=$DEMOS_WINEPREFIX
export WINEDEBUG=-all
unset DISPLAY
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
wine() { "$root/tools/wine-run.sh" "$@"; }
settle() { "$wineserver" -w; }
"$wineserver" -k 2>/dev/null
rm -rf "$DEMOS_WINEPREFIX"
wine cmd /c exit >/dev/null 2>&1
settle

passed=0
failed=0
result() {  # result NAME STATUS [DETAIL]
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok: $1"
  else
    failed=$((failed + 1))
    echo "FAILED: $1${3:+ ($3)}"
  fi
}

drive=$DEMOS_WINEPREFIX/drive_c
user_dir=$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\physics-demos'
# Every file and folder of the prefix (the registry's own files change, so
# they are left out and the keys asked for instead).
tree() { (cd "$DEMOS_WINEPREFIX" && find . ! -name '*.reg' ! -name '.demos-ready' | sort); }
# A Start-menu entry's arguments (its strings are UTF-16).
arguments_of() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
text = data.decode("utf-16-le", "ignore") + data[1:].decode("utf-16-le", "ignore")
print("--classroom" if "--classroom" in text else "")
EOF
}

check_mode() {  # check_mode NAME FOLDER MENU HIVE [OPTION]
  local name=$1 folder=$2 menu=$3 hive=$4
  local before problems=() options=(/S)
  [ $# -lt 5 ] || options+=("$5")
  before=$(tree)
  wine "$setup" "${options[@]}"
  local status=$?
  settle
  [ $status -eq 0 ] || problems+=("exit status $status")
  for file in ohmwave.exe kinetrak.exe LICENSE.txt README.txt uninstall.exe; do
    [ -f "$folder/$file" ] || problems+=("no $file")
  done
  for entry in Kelvora Tarnivo; do
    [ -f "$menu/$entry.lnk" ] || problems+=("no entry $entry")
    local classroom
    classroom=$(find "$menu" -maxdepth 1 -name "$entry (*).lnk" | head -1)
    if [ -z "$classroom" ]; then
      problems+=("no classroom entry for $entry")
    elif [ "$(arguments_of "$classroom")" != "--classroom" ]; then
      problems+=("$(basename "$classroom") without --classroom")
    fi
  done
  wine reg query "$hive\\$key" /v DisplayVersion 2>/dev/null | grep -q "REG_SZ *$version" ||
    problems+=("no $hive key with version $version")
  local answer
  answer=$(wine "$folder/ohmwave.exe" --version 2>&1 | tr -d '\r' | head -1)
  [ "$answer" = "ohmwave $version" ] || problems+=("--version: $answer")
  result "$name: the installer puts the programs, entries and key in place" ${#problems[@]} \
    "$(IFS=';'; echo "${problems[*]}")"

  problems=()
  # Without /ALLUSERS: the uninstaller knows where it was installed.
  wine "$folder/uninstall.exe" /S
  status=$?
  settle
  [ $status -eq 0 ] || problems+=("exit status $status")
  # What is left before the restart: only the uninstaller's copy.
  local left
  left=$(diff <(echo "$before") <(tree) | grep '^>' | grep -v -i '/temp/~nsu' | sed 's/^> //')
  [ -z "$left" ] || problems+=("left: $(echo "$left" | tr '\n' ' ')")
  wine wineboot -r >/dev/null 2>&1
  settle
  left=$(diff <(echo "$before") <(tree) | grep '^[<>]' | sed 's/^. //')
  [ -z "$left" ] || problems+=("after a restart: $(echo "$left" | tr '\n' ' ')")
  if wine reg query "$hive\\$key" >/dev/null 2>&1; then problems+=("the $hive key is left"); fi
  result "$name: the uninstaller leaves nothing behind" ${#problems[@]} \
    "$(IFS=';'; echo "${problems[*]}")"
}

check_mode "for the user" "$user_dir/AppData/Local/Programs/physics-demos" \
  "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" HKCU
check_mode "for every user (/ALLUSERS)" "$drive/Program Files/physics-demos" \
  "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM /ALLUSERS

# The portable archive.
portable=$drive/portable
before=$(tree)
mkdir -p "$portable"
unzip -q "$archive" -d "$portable"
folder=$portable/physics-demos-$version
problems=()
listed=$(cd "$folder" && find . -type f | sort | tr '\n' ' ')
[ "$listed" = "./LICENSE.txt ./README.txt ./kinetrak.exe ./ohmwave.exe " ] ||
  problems+=("holds $listed")
(cd "$folder" && wine ohmwave.exe --set f=50.3 --export figure.png >/dev/null 2>&1) ||
  problems+=("ohmwave.exe --export failed")
[ -s "$folder/figure.png" ] || problems+=("no figure")
(cd "$folder" && wine kinetrak.exe --version >/dev/null 2>&1) || problems+=("kinetrak.exe --version failed")
settle
left=$(diff <(echo "$before") <(tree) | grep '^[<>]' | sed 's/^. //' | grep -v "^./drive_c/portable")
[ -z "$left" ] || problems+=("written outside its folder: $(echo "$left" | tr '\n' ' ')")
result "the portable archive runs from its folder and writes nothing outside it" ${#problems[@]} \
  "$(IFS=';'; echo "${problems[*]}")"

"$wineserver" -k 2>/dev/null
echo "windows packages: $passed passed, $failed failed"
[ $failed -eq 0 ]
