#!/bin/bash
# Makes po/meridex.pot, the template of the program's message catalogues, from the texts the
# sources mark: Marked("...") and MarkedText("...") in constant tables, Translated("..."),
# TextInLanguage("..."), FormatInLanguage("...", ...) and the layer's TranslatedString("...")
# where a text is shown. A comment starting TRANSLATORS: just above goes into the template.
#   bash scripts/update_pot.sh          (make pot)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- \
    'app/*.cpp' 'app/*.h' 'dialogs/*.cpp' 'dialogs/*.h' 'controls/*.cpp' 'resources/*.cpp' 'resources/*.h' \
    'engine/*.cpp' 'engine/*.h' 'exact/*.cpp' 'exact/*.h' 'settings/*.cpp' 'settings/*.h' \
    'platform/core/*.cpp' 'platform/core/*.h' 'platform/ui/*.cpp' 'platform/ui/*.h' 'tools/meridex-texts/*.cpp' \
    | grep -v '^tests/' | LC_ALL=C sort)
xgettext --language=C++ --no-wrap --from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --sort-by-file \
    --keyword= --keyword=Marked --keyword=MarkedText --keyword=Translated --keyword=TextInLanguage \
    --keyword=FormatInLanguage:1 --keyword=TranslatedString:1 \
    --package-name=Meridex --package-version=2.1 --msgid-bugs-address=- \
    --output=po/meridex.pot.new "${sources[@]}"
sed -i -e '1s/.*/# The texts of Meridex, the template every language'"'"'s catalogue starts from./' \
    -e '2s/.*/# Copyright (C) 2027 the Meridex developers/' -e '/^"Report-Msgid-Bugs-To:/d' po/meridex.pot.new
# The creation date changes on every run; a template whose texts did not change stays as it is.
if [ -f po/meridex.pot ] && diff -q -I '^"POT-Creation-Date:' po/meridex.pot po/meridex.pot.new > /dev/null; then
    rm po/meridex.pot.new
else
    mv po/meridex.pot.new po/meridex.pot
fi
