# Fails when the model or a section family's model code (src/model, and src/sections outside
# its ui/ folders) names the document layer's class CTARNODoc or includes its header, and when
# any file of src/sections casts to a document type. Sections reach their document through
# EDSDocument (Section::GetDocument), whose document layer builds on it.
# Run with -DSOURCE_DIR=<the project's folder>.
set(name_pattern "(^|[^A-Za-z0-9_])CTARNODoc([^A-Za-z0-9_]|$)")
set(cast_pattern "dynamic_cast<[ \t]*(const[ \t]+)?[A-Za-z0-9_:]*Doc[A-Za-z0-9_]*[ \t]*[*&]")

set(failures "")
file(GLOB_RECURSE model_sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/model/*.cpp ${SOURCE_DIR}/src/model/*.h
     ${SOURCE_DIR}/src/sections/*.cpp ${SOURCE_DIR}/src/sections/*.h)
foreach(source IN LISTS model_sources)
  if(source MATCHES "/ui/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} uses REGEX "${name_pattern}")
  foreach(use IN LISTS uses)
    string(STRIP "${use}" use)
    string(APPEND failures "${source} names CTARNODoc:\n    ${use}\n")
  endforeach()
endforeach()

file(GLOB_RECURSE section_sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/sections/*.cpp ${SOURCE_DIR}/src/sections/*.h)
foreach(source IN LISTS section_sources)
  file(STRINGS ${SOURCE_DIR}/${source} casts REGEX "${cast_pattern}")
  foreach(cast IN LISTS casts)
    string(STRIP "${cast}" cast)
    string(APPEND failures "${source} casts to a document type:\n    ${cast}\n")
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "The model's code reaches its document through EDSDocument only:\n${failures}")
endif()
