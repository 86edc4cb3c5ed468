#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation catalogs in step with the sources, with gettext's
# own tools: for each domain of po/ (kit, infowin, ohmwave, kinetrak),
# xgettext extracts the marked texts of the files po/<domain>/POTFILES names
# into po/<domain>/<domain>.pot, and msgmerge updates po/<domain>/<lang>.po
# from it for each language po/LINGUAS lists (msginit starts a catalog that
# is not there yet: a new language's first run). New or changed texts come
# out untranslated or fuzzy; the build refuses the catalog until a
# translator has dealt with them.
#
# scripts/update-po.sh [DOMAIN...]
set -eu
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
languages=$(grep -v '^#' po/LINGUAS)
domains=${*:-kit infowin ohmwave kinetrak}
for domain in $domains; do
  dir=po/$domain
  [ -f "$dir/POTFILES" ] || { echo "update-po: no $dir/POTFILES" >&2; exit 2; }
  files=$(grep -v '^#' "$dir/POTFILES")
  # shellcheck disable=SC2086 # one file a word
  xgettext --from-code=UTF-8 --keyword=N_ --add-comments=TRANSLATORS: \
    --package-name=physics-demos --msgid-bugs-address=demos@example.org \
    --add-location=file --sort-by-file -o "$dir/$domain.pot" $files
  # The template's creation date changes on every run; keep the file as it was
  # when nothing else changed.
  sed -i '/^"POT-Creation-Date:/d' "$dir/$domain.pot"
  for lang in $languages; do
    po=$dir/$lang.po
    if [ -f "$po" ]; then
      msgmerge --quiet --update --backup=none --previous --add-location=file "$po" "$dir/$domain.pot"
    else
      msginit --no-translator --locale="$lang" --input="$dir/$domain.pot" --output-file="$po"
    fi
  done
  echo "update-po: $domain"
done
