# Fails when a file of src compares a network type with a bare number on more lines (or fewer)
# than tests/model/NetworkTypeNumbers.txt allows it: the type is a NetworkType and its questions
# are asked of model/NetworkType.h. Run with -DSOURCE_DIR=<the project's folder>.
set(name "[A-Za-z0-9_]*([Ee][Dd][Ss]Type|[Nn]etworkType)[A-Za-z0-9_]*(\\(\\))?")
set(compare "(==|!=|<=?|>=?)")
set(pattern "${name}[ \t]*${compare}[ \t]*-?[0-9]|[0-9][ \t]*${compare}[ \t]*[A-Za-z0-9_.>()-]*${name}")
set(root src)
set(globs "*.cpp;*.h")
set(list_file tests/model/NetworkTypeNumbers.txt)
set(uses_are "compare a network type with a number")
set(title "Network types compared with bare numbers outside the allowed list")
include(${CMAKE_CURRENT_LIST_DIR}/../AllowedUses.cmake)
