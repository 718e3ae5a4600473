# Turns the table of the world's cities (exact/data/world_cities.tsv, made by
# tools/cities/make_city_table.py) into a C++ source that holds it, one string per line.
#   cmake -DINPUT=world_cities.tsv -DOUTPUT=world_cities_table.cpp -P embed_city_table.cmake
# The table holds no '"', '\', ';' or brackets (the tool leaves them out), so each line is
# a plain string literal and a plain list item.
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(text "// Made by the build from exact/data/world_cities.tsv: edit that file, not this one.\n")
string(APPEND text "#include \"exact/city_table.h\"\n\nnamespace {\n\nconstexpr std::string_view Lines[] = {\n")
foreach(line IN LISTS lines)
  string(APPEND text "    \"${line}\",\n")
endforeach()
string(APPEND text "};\n\n}\n\nstd::span<const std::string_view> CityTableLines() { return Lines; }\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
