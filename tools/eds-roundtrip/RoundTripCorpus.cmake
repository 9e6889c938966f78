# Runs eds-roundtrip over every file of the corpus: each loads and is written, and the written
# file, loaded and written again, needs no repair and gives the same bytes.
# cmake -DTOOL=<eds-roundtrip> -DCORPUS=<folder> -DWORK=<scratch folder> -P RoundTripCorpus.cmake

if(NOT IS_DIRECTORY "${CORPUS}")
  message(FATAL_ERROR "No corpus folder at ${CORPUS}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# This file writes a port path as plain numbers with blanks between them (Port1 = ..., 20 66
# 24 01, 1;), which no field may hold unquoted: the reader refuses it, and the open command
# with it.
set(refused "omidbimo__eds_pie__t.eds")
set(refusedOutput "box: Error while reading\\n\\n[Port]\\n\t.\\n\t.\\n\t.\\n\tPort1 = ... 20...\nbox: Could not open EDS\n")

# Only the EDS files: a log that some program left beside them is no part of the corpus.
file(GLOB files LIST_DIRECTORIES false "${CORPUS}/*.eds" "${CORPUS}/*.EDS")
set(failures 0)
set(checked 0)
foreach(in IN LISTS files)
  get_filename_component(name "${in}" NAME)
  math(EXPR checked "${checked} + 1")
  execute_process(COMMAND "${TOOL}" "${in}" "${WORK}/first.eds"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)

  if(name STREQUAL refused)
    if(NOT rc EQUAL 1 OR NOT out STREQUAL refusedOutput)
      message(SEND_ERROR "${name}: expected exit 1 and\n${refusedOutput}got exit ${rc} and\n${out}${err}")
      math(EXPR failures "${failures} + 1")
    endif()
    continue()
  endif()

  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${name}: exit ${rc}\n${out}${err}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()

  execute_process(COMMAND "${TOOL}" "${WORK}/first.eds" "${WORK}/second.eds"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${name}: the written file did not load again (exit ${rc})\n${out}${err}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  string(REGEX MATCHALL "(^|\n)box: [^\n]*" boxes "${out}")
  if(boxes)
    message(SEND_ERROR "${name}: loading the written file showed boxes:\n${boxes}")
    math(EXPR failures "${failures} + 1")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/first.eds" "${WORK}/second.eds"
    RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    file(COPY_FILE "${WORK}/first.eds" "${WORK}/${name}.first" ONLY_IF_DIFFERENT)
    file(COPY_FILE "${WORK}/second.eds" "${WORK}/${name}.second" ONLY_IF_DIFFERENT)
    message(SEND_ERROR "${name}: writing the written file changed it (both kept in ${WORK})")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "The corpus folder ${CORPUS} holds no EDS file")
endif()
message(STATUS "${checked} corpus files through eds-roundtrip, ${failures} failed")
if(NOT failures EQUAL 0)
  message(FATAL_ERROR "eds-roundtrip failed on ${failures} corpus files")
endif()
