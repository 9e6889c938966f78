# Fails when a file of src/document names a section or entry kind on more lines (or fewer) than
# tests/document/KindUses.txt allows it: the document asks the records of the section kinds
# (model/SectionKinds.h). Run with -DSOURCE_DIR=<the project's folder>.
set(pattern "kSectionKind[A-Za-z]*|(^|[^A-Za-z0-9_])EK_[A-Za-z]*|[Ss]ectionKind(\\(\\))?[ \t]*(==|!=|<=?|>=?)[ \t]*[0-9]")
set(root src/document)
set(globs "*.cpp;*.h")
set(list_file tests/document/KindUses.txt)
set(uses_are "name a kind")
set(title "Kinds named in the document's code outside the allowed list")
include(${CMAKE_CURRENT_LIST_DIR}/../AllowedUses.cmake)
