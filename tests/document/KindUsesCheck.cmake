# Fails when a file of src/document names a section or entry kind (by its constant or by its name
# written as a string) on more lines (or fewer) than
# tests/document/KindUses.txt allows it: the document asks the records of the section kinds
# (model/SectionKinds.h). Run with -DSOURCE_DIR=<the project's folder>.
set(pattern "kSectionKind[A-Za-z]*|(^|[^A-Za-z0-9_])EK_[A-Za-z]*|[Ss]ectionKind(\\(\\))?[ \t]*(==|!=|<=?|>=?)[ \t]*[0-9]")
# A kind named as a string counts too: the name of a kind's record ("Params", "[Params]") quoted
# alone, as the records of the families spell it.
file(GLOB_RECURSE records ${SOURCE_DIR}/src/sections/*Sections.cpp)
set(kind_names "")
foreach(record IN LISTS records)
  file(STRINGS ${record} named REGEX "\\.name = \"[^\"]+\",")
  foreach(line IN LISTS named)
    string(REGEX REPLACE ".*\\.name = \"([^\"]+)\",.*" "\\1" name "${line}")
    list(APPEND kind_names "${name}")
  endforeach()
endforeach()
list(LENGTH kind_names kind_name_count)
if(kind_name_count LESS 20)
  message(FATAL_ERROR "Found only ${kind_name_count} names of kinds in the records of src/sections")
endif()
list(JOIN kind_names "|" names)
string(APPEND pattern "|\"(<lbracket>|\\[)?(${names})(<rbracket>|\\])?\"")
set(root src/document)
set(globs "*.cpp;*.h")
set(list_file tests/document/KindUses.txt)
set(uses_are "name a kind")
set(title "Kinds named in the document's code outside the allowed list")
include(${CMAKE_CURRENT_LIST_DIR}/../AllowedUses.cmake)
