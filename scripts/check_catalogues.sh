#!/bin/bash
# Checks the message catalogues: each po/<language>.po that po/LINGUAS lists is compiled by
# msgfmt --check (syntax, header, the same closing newlines as the English) with its count of
# translated, fuzzy and untranslated texts against the template; then the built tests check
# every catalogue's placeholders and mnemonics and that its texts fit their boxes.
#   bash scripts/check_catalogues.sh [BUILD_DIR]      (make check-po)
# A text without its translation shows its English; the count says how many there are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
status=0
total=$(msgattrib --no-obsolete po/meridex.pot | grep -c '^msgid ' || true)
total=$((total - 1)) # the header
while read -r language; do
    case $language in '' | '#'*) continue ;; esac
    echo "po/$language.po (of $total texts):"
    if ! msgfmt --check --statistics --output-file=/dev/null "po/$language.po"; then
        status=1
    fi
    missing=$(msgcmp --use-untranslated "po/$language.po" po/meridex.pot 2>&1 | grep -c 'this message is used but not defined' || true)
    [ "$missing" -eq 0 ] || echo "  $missing texts of the template are not in it: msgmerge --update po/$language.po po/meridex.pot"
done < po/LINGUAS
cmake --build "$build" --target gui_translated_texts_test gui_dialog_look_test > /dev/null
(cd "$build" && QT_QPA_PLATFORM=offscreen MERIDEX_BUILD_DIR="$PWD" \
    tests/gui_translated_texts_test --gtest_filter='TranslatedTexts.*:*NoticeLine*' --gtest_brief=1 &&
 QT_QPA_PLATFORM=offscreen tests/gui_dialog_look_test --gtest_filter='*Fits*' --gtest_brief=1) || status=1
exit $status
