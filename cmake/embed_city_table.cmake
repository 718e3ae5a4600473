# Turns the table of the world's cities (exact/data/world_cities.tsv, made by
# tools/cities/make_city_table.py) into a C++ source that holds it as a few long texts of
# whole lines, so that the program carries it without a relocation per line. The texts are
# character arrays, not string literals: the linker keeps an array whole and in place, where
# it would sort literals in among the program's other strings, and the table, which a start
# never reads, would then be mapped in with the strings a start does read. The arrays go to
# .rodata1, which the linker places whole after all of .rodata, so that they are not mapped in
# either with the constant data of the objects linked beside them.
#   cmake -DINPUT=world_cities.tsv -DOUTPUT=world_cities_table.cpp -P embed_city_table.cmake
# The table holds no '"', '\', ';' or brackets (the tool leaves them out), so each line is
# a plain piece of a string literal and a plain list item.
set(chunk_limit 60000) # bytes of one text, below the compilers' limit of a string literal
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(text "// Made by the build from exact/data/world_cities.tsv: edit that file, not this one.\n")
string(APPEND text "#include \"exact/city_table.h\"\n\nnamespace {\n\n[[gnu::section(\".rodata1\")]] constexpr char Chunk0[] =\n    \"\"")
set(chunk_size 0)
set(chunk_count 1)
foreach(line IN LISTS lines)
  string(LENGTH "${line}" length)
  math(EXPR chunk_size "${chunk_size} + ${length} + 1")
  if(chunk_size GREATER chunk_limit)
    string(APPEND text ";\n\n[[gnu::section(\".rodata1\")]] constexpr char Chunk${chunk_count}[] =\n    \"\"")
    math(EXPR chunk_count "${chunk_count} + 1")
    math(EXPR chunk_size "${length} + 1")
  endif()
  string(APPEND text "\n    \"${line}\\n\"")
endforeach()
string(APPEND text ";\n\nconstexpr std::string_view Chunks[] = {\n")
math(EXPR last_chunk "${chunk_count} - 1")
foreach(index RANGE ${last_chunk})
  string(APPEND text "    {Chunk${index}, sizeof Chunk${index} - 1},\n")
endforeach()
string(APPEND text "};\n\n}\n\nstd::span<const std::string_view> CityTableChunks() { return Chunks; }\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
