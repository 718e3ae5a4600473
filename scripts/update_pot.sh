#!/bin/bash
# Makes po/meridex.pot, the template of the program's message catalogues, from the texts the
# sources mark: Marked("...") and MarkedText("...") in constant tables, Translated("..."),
# TextInLanguage("..."), FormatInLanguage("...", ...) and the layer's TranslatedString("...")
# where a text is shown. A comment starting TRANSLATORS: just above goes into the template.
#   bash scripts/update_pot.sh              (make pot: writes po/meridex.pot)
#   bash scripts/update_pot.sh OUTPUT.pot   (the build's own copy, for the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-po/meridex.pot}
# A file of this run's own beside the output, so that two runs at once never write one file.
made=$(mktemp "$output.XXXXXX")
trap 'rm -f "$made"' EXIT
mapfile -t sources < <(find app dialogs controls resources engine exact settings platform tools/meridex-texts \
    -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
xgettext --language=C++ --no-wrap --from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --sort-by-file \
    --keyword= --keyword=Marked --keyword=MarkedText --keyword=Translated --keyword=TextInLanguage \
    --keyword=FormatInLanguage:1 --keyword=TranslatedString:1 \
    --package-name=Meridex --package-version=2.1 --msgid-bugs-address=- \
    --output="$made" "${sources[@]}"
sed -i -e '1s/.*/# The texts of Meridex, the template every language'"'"'s catalogue starts from./' \
    -e '2s/.*/# Copyright (C) 2027 the Meridex developers/' -e '/^"Report-Msgid-Bugs-To:/d' "$made"
# The creation date changes on every run; a template whose texts did not change stays as it is.
if ! { [ -f "$output" ] && diff -q -I '^"POT-Creation-Date:' "$output" "$made" > /dev/null; }; then
    chmod 644 "$made"
    mv "$made" "$output"
fi
