# Fails when a file of src writes a kind word as a hexadecimal number on more lines (or fewer)
# than tests/model/KindWords.txt allows it: a section's word comes from its kind's record
# (SectionKindRegistry::SectionWord), an entry's from its entry and section kinds (EntryWord).
# Run with -DSOURCE_DIR=<the project's folder>.
set(word "m_dwKind|ItemKind|NumberedEntrySection|[Kk]ind[Ww]ord|[Ss]ection[Ww]ord|[Ee]ntry[Ww]ord")
# A number in a kind word's place, or one with a section's flag and nothing above it.
set(pattern "(${word})[^;]*0[xX][0-9A-Fa-f]+|0[xX]01[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]([^0-9A-Fa-f]|$)")
set(root src)
set(globs "*.cpp;*.h")
set(list_file tests/model/KindWords.txt)
set(uses_are "write a kind word as a number")
set(title "Kind words written as numbers outside the allowed list")
include(${CMAKE_CURRENT_LIST_DIR}/../AllowedUses.cmake)
