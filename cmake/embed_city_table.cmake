# Turns the table of the world's cities (exact/data/world_cities.tsv, made by
# tools/cities/make_city_table.py) into a C++ source that holds it as a few long texts of
# whole lines, so that the program carries it without a relocation per line.
#   cmake -DINPUT=world_cities.tsv -DOUTPUT=world_cities_table.cpp -P embed_city_table.cmake
# The table holds no '"', '\', ';' or brackets (the tool leaves them out), so each line is
# a plain piece of a string literal and a plain list item. Each text is a literal with the sv
# suffix, whose length the compiler knows, rather than one whose length a constant evaluation
# would count out (clang's limit of steps is smaller than the table).
set(chunk_limit 60000) # bytes of one text, below the compilers' limit of a string literal
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(text "// Made by the build from exact/data/world_cities.tsv: edit that file, not this one.\n")
string(APPEND text "#include \"exact/city_table.h\"\n\nnamespace {\n\nusing namespace std::string_view_literals;\n\nconstexpr std::string_view Chunks[] = {\n    \"\"sv")
set(chunk_size 0)
foreach(line IN LISTS lines)
  string(LENGTH "${line}" length)
  math(EXPR chunk_size "${chunk_size} + ${length} + 1")
  if(chunk_size GREATER chunk_limit)
    string(APPEND text ",\n    \"\"sv")
    math(EXPR chunk_size "${length} + 1")
  endif()
  string(APPEND text "\n    \"${line}\\n\"")
endforeach()
string(APPEND text ",\n};\n\n}\n\nstd::span<const std::string_view> CityTableChunks() { return Chunks; }\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
