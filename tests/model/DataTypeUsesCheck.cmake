# Fails when a source file (src and tools) asks a data type question outside the data type
# table: a case label or a comparison on a data type code (DT_...), on a raw elementary type
# code 0xC1 to 0xDE, or on the text of a Data Type field. Other hexadecimal numbers (masks, character tables, options) are neither
# cased nor compared as whole tokens in that range, so they do not match.
# Run with -DSOURCE_DIR=<the project's folder>.

# CMake's regular expressions allow few groups: the alternatives are spelled out instead.
set(codes "DT_[A-Za-z_0-9]+" "0[xX]C[1-9A-F]" "0[xX]D[0-9A-E]")
set(alternatives "")
foreach(code IN LISTS codes)
  foreach(after "[^0-9A-Za-z_]" "$")
    list(APPEND alternatives "case[ \t]+${code}${after}" "[=!<>]=[ \t]*${code}${after}"
         "[^-<>][<>][ \t]*${code}${after}")
  endforeach()
  list(APPEND alternatives "${code}[ \t]*[=!<>]=" "${code}[ \t]*[<>][^<>]")
endforeach()
# A stored Data Type compared as text is a code compared too.
list(APPEND alternatives "[Dd]ataType[ \t]*[!=]=[ \t]*\"" "DataTypeText\\(\\)[ \t]*[!=]="
     "PF_DataType\\][ \t]*[!=]=")
list(JOIN alternatives "|" pattern)
set(root "")
set(globs "src/*.cpp;src/*.h;tools/*.cpp;tools/*.h")
set(list_file tests/model/DataTypeUses.txt)
set(uses_are "ask a data type question")
set(title "Data type codes cased or compared outside the data type table")
include(${CMAKE_CURRENT_LIST_DIR}/../AllowedUses.cmake)
