# tarno-check as a program: the reports of the fixture folder in each format, exactly as
# expected; the exit codes; the standard input; and files that must not stop the run (a pipe,
# a link in a loop, a file without permissions), each within a time limit, so that a hang fails.
# cmake -DTOOL=<tarno-check> -DDATA=<tests/data/check> -DWORK=<scratch folder> -P CommandCases.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

function(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR n "${failures} + 1")
  set(failures ${n} PARENT_SCOPE)
endfunction()

# Runs the tool in the fixture folder (so that the reports name the files as "files/...").
function(run)
  cmake_parse_arguments(RUN "" "INPUT;DIR" "ARGS" ${ARGN})
  set(input)
  if(RUN_INPUT)
    set(input INPUT_FILE "${RUN_INPUT}")
  endif()
  if(NOT RUN_DIR)
    set(RUN_DIR "${DATA}")
  endif()
  execute_process(COMMAND "${TOOL}" ${RUN_ARGS} WORKING_DIRECTORY "${RUN_DIR}" ${input} TIMEOUT 120
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Each format's report of the fixture folder, byte for byte.
foreach(case "text;report.txt" "json;report.json" "sarif;report.sarif" "github;report.github" "gitlab;report.gitlab")
  list(GET case 0 format)
  list(GET case 1 name)
  run(ARGS --format ${format} files)
  file(READ "${DATA}/expected/${name}" expected)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    file(WRITE "${WORK}/${name}" "${out}")
    fail("--format ${format}: expected exit 1 and expected/${name}, got exit ${rc}; the output is in ${WORK}/${name}\n${err}")
  endif()
endforeach()

# The diff of --diff on the standard output, the report on the standard error; a file that would
# change fails the run.
run(ARGS --diff files/edited.eds files/normalised.eds)
file(READ "${DATA}/expected/edited.diff" expected)
if(NOT rc EQUAL 1 OR NOT out STREQUAL expected
   OR NOT err STREQUAL "2 files checked: 0 errors, 0 warnings, 0 notes; 1 would change\n")
  fail("--diff: expected exit 1 and expected/edited.diff, got exit ${rc}\n${out}${err}")
endif()

# Short options as getopt reads them: alone, in a cluster, their value joined or next.
foreach(args "-j4;files" "-j;4;files" "--jobs=4;files" "--jo;4;files" "-qj4;--werror;files" "-o;/dev/stdout;-j2;--;files")
  run(ARGS ${args})
  if(NOT rc EQUAL 1 OR NOT out MATCHES "^files/broken.eds:7: error: ")
    fail("${args}: expected exit 1 and the report, got exit ${rc}\n${out}${err}")
  endif()
endforeach()

# An output that cannot be written is a message and exit 2, never a cut report and a pass: the
# standard output on a full disk, an output file there, an output file in a folder that is not.
execute_process(COMMAND "${TOOL}" files WORKING_DIRECTORY "${DATA}" OUTPUT_FILE /dev/full TIMEOUT 120
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err STREQUAL "tarno-check: cannot write the output: No space left on device\n")
  fail("> /dev/full: expected exit 2 and a message, got exit ${rc}\n${err}")
endif()
foreach(case "/dev/full;No space left on device" "${WORK}/missing/report.txt;No such file or directory")
  list(GET case 0 target)
  list(GET case 1 reason)
  run(ARGS --exit-zero -o "${target}" files)
  if(NOT rc EQUAL 2 OR NOT err STREQUAL "tarno-check: cannot write ${target}: ${reason}\n" OR NOT out STREQUAL "")
    fail("-o ${target}: expected exit 2 and a message, got exit ${rc}\n${out}${err}")
  endif()
endforeach()

# --output-file puts the whole report in place, over a file that was there.
file(WRITE "${WORK}/report.txt" "old")
run(ARGS --output-file "${WORK}/report.txt" files)
file(READ "${WORK}/report.txt" written)
file(READ "${DATA}/expected/report.txt" expected)
if(NOT rc EQUAL 1 OR NOT written STREQUAL expected OR NOT out STREQUAL "")
  fail("--output-file: expected exit 1 and expected/report.txt in the file, got exit ${rc}\n${written}${err}")
endif()

# Paths that hold no EDS file.
file(MAKE_DIRECTORY "${WORK}/no-eds")
run(ARGS "${WORK}/no-eds")
if(NOT rc EQUAL 2 OR NOT err STREQUAL "tarno-check: no EDS file found in the paths given\n")
  fail("a folder without EDS files: expected exit 2 and a message, got exit ${rc}\n${out}${err}")
endif()

# The patch of --diff is taken by git apply as it is, in a repository of the files, and gives
# the files that --write writes.
find_program(GIT git)
if(GIT)
  set(repo "${WORK}/repo")
  file(MAKE_DIRECTORY "${repo}")
  file(COPY "${DATA}/files/" DESTINATION "${repo}/eds")
  file(COPY "${DATA}/files/" DESTINATION "${WORK}/written")
  execute_process(COMMAND "${GIT}" init -q WORKING_DIRECTORY "${repo}" RESULT_VARIABLE made)
  # Into a file: the lines of the patch end in CR LF where the files' lines do.
  execute_process(COMMAND "${TOOL}" --diff=full eds WORKING_DIRECTORY "${repo}" OUTPUT_FILE "${WORK}/eds.patch"
    TIMEOUT 120 RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT made EQUAL 0)
    fail("--diff=full in a repository: expected exit 1, got exit ${rc}\n${err}")
  endif()
  execute_process(COMMAND "${GIT}" apply "${WORK}/eds.patch" WORKING_DIRECTORY "${repo}"
    RESULT_VARIABLE applied ERROR_VARIABLE why)
  run(DIR "${WORK}" ARGS --write written)
  file(GLOB_RECURSE names RELATIVE "${WORK}/written" "${WORK}/written/*")
  foreach(name ${names})
    file(READ "${repo}/eds/${name}" patched HEX)
    file(READ "${WORK}/written/${name}" rewritten HEX)
    if(NOT patched STREQUAL rewritten)
      fail("git apply of the patch of --diff=full: ${name} differs from the file --write writes")
    endif()
  endforeach()
  if(NOT applied EQUAL 0)
    fail("git apply did not take the patch of --diff=full: ${why}")
  endif()
  # A file whose only change is its line ends is named in one line, unless --diff=full.
  file(READ "${DATA}/files/normalised.eds" normalised)
  string(REPLACE "\r\n" "\n" lf "${normalised}")
  file(WRITE "${WORK}/lf.eds" "${lf}")
  run(DIR "${WORK}" ARGS --diff written/clean.eds lf.eds)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "Only the line ends of lf.eds would change (LF to CR LF)\n")
    fail("--diff of a file with LF line ends: expected exit 1 and one line, got exit ${rc}\n${out}${err}")
  endif()
endif()

# Exit codes: 0 without errors (warnings pass unless --werror), 1 with errors, 2 for a path
# that cannot be read or wrong arguments.
foreach(case "0;files/clean.eds" "0;files/warnings.eds" "1;--werror;files/warnings.eds" "1;files/errors.eds"
             "1;files/broken.eds" "0;files/normalised.eds;files/sub" "2;files/clean.eds;files/missing.eds"
             "2;--jobs;0;files" "2;--format;yaml;files" "0;--help")
  list(POP_FRONT case status)
  run(ARGS ${case})
  if(NOT rc EQUAL status)
    fail("${case}: expected exit ${status}, got ${rc}\n${out}${err}")
  endif()
endforeach()

# The standard input.
run(ARGS - INPUT "${DATA}/files/errors.eds")
if(NOT rc EQUAL 1 OR NOT out MATCHES "^<stdin>:25: error: \\[Params\\] - Param1 - ")
  fail("-: expected exit 1 and <stdin>:25 first, got exit ${rc}\n${out}${err}")
endif()

# A folder that holds what must not stop the run: a pipe nobody writes to (named on the command
# line too), a link that leads to itself, an empty file, a file without permissions (which root
# reads all the same) and a link back up the tree.
set(odd "${WORK}/odd")
file(MAKE_DIRECTORY "${odd}/sub")
file(COPY "${DATA}/files/clean.eds" DESTINATION "${odd}")
file(COPY "${DATA}/files/clean.eds" DESTINATION "${odd}/locked")
file(RENAME "${odd}/locked/clean.eds" "${odd}/locked.eds")
file(REMOVE_RECURSE "${odd}/locked")
execute_process(COMMAND chmod 000 "${odd}/locked.eds")
file(TOUCH "${odd}/empty.eds")
file(CREATE_LINK "loop.eds" "${odd}/loop.eds" SYMBOLIC)
file(CREATE_LINK ".." "${odd}/sub/up" SYMBOLIC)
execute_process(COMMAND mkfifo "${odd}/pipe.eds" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  fail("mkfifo failed: ${made}")
endif()
run(DIR "${WORK}" ARGS odd odd/pipe.eds)
string(CONCAT expected
  "odd/empty.eds: error: The file is empty. [E902]\n"
  "@LOCKED@"
  "odd/loop.eds: error: The file odd/loop.eds could not be read: [E901]\n    Too many levels of symbolic links.\n"
  "odd/pipe.eds: error: The file odd/pipe.eds could not be read: [E901]\n    not a regular file.\n"
  "odd/pipe.eds: error: The file odd/pipe.eds could not be read: [E901]\n    not a regular file.\n")
# Whether this user can read a file without permissions (root can).
file(READ "${odd}/locked.eds" probe LIMIT 1)
if(probe STREQUAL "")
  string(REPLACE "@LOCKED@" "odd/locked.eds: error: The file odd/locked.eds could not be read: [E901]\n    Permission denied.\n"
         expected "${expected}")
  string(APPEND expected "6 files checked: 5 errors, 0 warnings, 0 notes; 4 not read\n")
else()
  string(REPLACE "@LOCKED@" "" expected "${expected}")
  string(APPEND expected "6 files checked: 4 errors, 0 warnings, 0 notes; 3 not read\n")
endif()
if(NOT rc EQUAL 2 OR NOT out STREQUAL expected)
  fail("odd files: expected exit 2 and\n${expected}got exit ${rc} and\n${out}${err}")
endif()
file(CHMOD "${odd}/locked.eds" PERMISSIONS OWNER_READ OWNER_WRITE)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
