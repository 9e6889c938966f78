# tarno where there is no display, as on a build machine or over ssh: --help and --version
# print and exit 0; a start says so in one line and exits 1, whether no display is named or the
# one named cannot be reached, and never aborts.
#   cmake -DTARNO=... -DVERSION=... -P StartWithoutDisplay.cmake
cmake_minimum_required(VERSION 3.22)

set(noDisplay ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
              --unset=XDG_SESSION_TYPE)

function(start expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" " " command "${ARGN}")
  if(NOT status STREQUAL expected)
    message(FATAL_ERROR "${command}: exit status ${status}, not ${expected}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

start(0 ${noDisplay} ${TARNO} --help)
if(NOT out MATCHES "^Usage: tarno \\[options\\]" OR NOT out MATCHES "--version")
  message(FATAL_ERROR "tarno --help prints:\n${out}")
endif()
foreach(option --version -v)
  start(0 ${noDisplay} ${TARNO} ${option})
  if(NOT out STREQUAL "tarno (TARNO) ${VERSION}\n")
    message(FATAL_ERROR "tarno ${option} prints: ${out}")
  endif()
endforeach()

# No display named, and a display named that is not there.
foreach(display "" ":4711")
  if(display STREQUAL "")
    start(1 ${noDisplay} ${TARNO} file.eds)
  else()
    start(1 ${noDisplay} DISPLAY=${display} ${TARNO} file.eds)
  endif()
  if(NOT err MATCHES "^tarno: cannot open a window: [^\n]*\n$")
    message(FATAL_ERROR "tarno without a display (DISPLAY=${display}) says:\n${err}")
  endif()
  message(STATUS "DISPLAY=${display}: ${err}")
endforeach()
