# Fails when a file of the shell (src/app) or the form kit (src/ui) names a section or entry kind
# on more lines (or fewer) than tests/app/KindUses.txt allows it. Run with -DSOURCE_DIR=<the project's folder>.
set(pattern "kSectionKind[A-Za-z]*|(^|[^A-Za-z0-9_])EK_[A-Za-z]*|[Ss]ectionKind(\\(\\))?[ \t]*(==|!=|<=?|>=?)[ \t]*[0-9]")
set(root src)
set(globs "app/*.cpp;app/*.h;ui/*.cpp;ui/*.h")
set(list_file tests/app/KindUses.txt)
set(uses_are "name a kind")
set(title "Kinds named in the window's code outside the allowed list")
include(${CMAKE_CURRENT_LIST_DIR}/../AllowedUses.cmake)
