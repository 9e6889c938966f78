# Fails when a file of src/ or tools/ sets a document's modified flag (SetModifiedFlag) on more
# lines (or fewer) than tests/document/ModifiedFlagUses.txt allows it: every change of a document
# is a step of its history, which keeps the flag; only load, save and new set it themselves.
# Run with -DSOURCE_DIR=<the project's folder>.
set(pattern "SetModifiedFlag[ \t]*\\(")
set(root "")
set(globs "src/*.cpp;src/*.h;tools/*.cpp;tools/*.h")
set(list_file tests/document/ModifiedFlagUses.txt)
set(uses_are "set the modified flag")
set(title "The modified flag set outside the history, load, save and new")
include(${CMAKE_CURRENT_LIST_DIR}/../AllowedUses.cmake)
