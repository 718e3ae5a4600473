# Turns the compiled message catalogues (msgfmt's .mo files) into a C++ source that holds each
# as a character array, with the table BuiltInCatalogues() of platform/core/program_texts.h.
#   cmake -DOUTPUT=message_catalogues.cpp -DLANGUAGES="de;fr" -DFOLDER=build/locale
#         -P embed_catalogues.cmake
# Each FOLDER/<language>.mo becomes one array; no language gives an empty table. The arrays go
# to .rodata1, after all of .rodata, as the city table's do: a start reads at most one of them
# and an English start none, so they must not be mapped in with the constant data a start reads.
set(text "// Made by the build from po/*.po: edit those files, not this one.\n")
string(APPEND text "#include \"platform/core/program_texts.h\"\n\nnamespace {\n\n")
set(rows "")
foreach(language IN LISTS LANGUAGES)
  file(READ "${FOLDER}/${language}.mo" bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR byte_count "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  # Forty bytes to a line keeps the source readable in an editor.
  string(REGEX REPLACE "(('[^']+',){40})" "\\1\n    " bytes "${bytes}")
  string(APPEND text "[[gnu::section(\".rodata1\")]] constexpr char Catalogue_${language}[] = {\n    ${bytes}};\n\n")
  string(APPEND rows "    {\"${language}\", {Catalogue_${language}, ${byte_count}}},\n")
endforeach()
if(rows STREQUAL "")
  string(APPEND text "constexpr std::span<const BuiltInCatalogue> Catalogues;\n\n}\n\n")
else()
  string(APPEND text "constexpr BuiltInCatalogue Catalogues[] = {\n${rows}};\n\n}\n\n")
endif()
string(APPEND text "std::span<const BuiltInCatalogue> BuiltInCatalogues() { return Catalogues; }\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
