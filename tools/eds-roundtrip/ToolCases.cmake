# The tool's own contract: what it prints, its exit codes, the Safety CRC pass, and that it
# leaves no log file in the working folder or beside the file it read.
# cmake -DTOOL=<eds-roundtrip> -DWORK=<scratch folder> -P ToolCases.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/in" "${WORK}/out" "${WORK}/cwd")
set(failures 0)

function(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR n "${failures} + 1")
  set(failures ${n} PARENT_SCOPE)
endfunction()

function(run)
  execute_process(COMMAND "${TOOL}" ${ARGN} WORKING_DIRECTORY "${WORK}/cwd"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Wrong arguments: the usage and exit 2.
foreach(args "" "--time" "--time;--runs;0;x.eds" "one.eds" "a.eds;b.eds;c.eds" "--x;b.eds")
  run(${args})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^usage: eds-roundtrip IN OUT\n" OR NOT out STREQUAL "")
    fail("arguments '${args}': expected the usage and exit 2, got exit ${rc}\n${out}${err}")
  endif()
endforeach()

# A Safety EDS (it has EDSFileCRC) with a repair told in a box and an error of the check: both
# printed, one line each, and the file written all the same, with the CRC of what was written.
file(WRITE "${WORK}/in/safety.eds"
  "[File]\n        DescText = \"T\";\n        CreateDate = 01-02-2020;\n        CreateTime = 10:00:00;\n"
  "        ModDate = 01-02-2020;\n        ModTime = 10:00:00;\n        Revision = 1.0;\n"
  "        EDSFileCRC = 0x00000000;\n"
  "[Device]\n        VendCode = 1;\n        VendName = \"V\";\n        ProdType = 12;\n"
  "        ProdTypeStr = \"Communications Adapter\";\n        ProdCode = 1;\n        MajRev = 1;\n"
  "        MinRev = 1;\n        ProdName = L\"Wide\";\n")
run("${WORK}/in/safety.eds" "${WORK}/out/safety.eds")
set(expected "box: UNICODE in field 1 of Entry ProdName of the [Device] Section\\nwill be converted into a normal String.\n"
             "error: [Device Classification] - This required section is missing.\n")
string(CONCAT expected ${expected})
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  fail("safety.eds: expected exit 0 and\n${expected}got exit ${rc} and\n${out}${err}")
endif()
if(EXISTS "${WORK}/out/safety.eds")
  # (file(READ) leaves out carriage returns.)
  file(READ "${WORK}/out/safety.eds" written)
  if(NOT written MATCHES "\n        EDSFileCRC = 0x[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F];\n"
     OR written MATCHES "0x00000000")
    fail("safety.eds: no CRC of its own was written:\n${written}")
  endif()
else()
  fail("safety.eds: nothing was written")
endif()

# The log file of the check stays out of the working folder and away from the file read.
file(GLOB left "${WORK}/cwd/*")
file(GLOB beside "${WORK}/in/*")
if(left OR NOT beside STREQUAL "${WORK}/in/safety.eds")
  fail("files left behind: ${left} ${beside}")
endif()

# The two questions of the [Params] reader are printed as boxes, each with its preset answer: the
# scaling question sets the Descriptor bit, the enumeration collision keeps the EnumN.
file(WRITE "${WORK}/in/params.eds"
  "[File]\n        DescText = \"T\";\n        CreateDate = 01-02-2020;\n        CreateTime = 10:00:00;\n"
  "        ModDate = 01-02-2020;\n        ModTime = 10:00:00;\n        Revision = 1.0;\n"
  "[Device]\n        VendCode = 1;\n        VendName = \"V\";\n        ProdType = 12;\n"
  "        ProdTypeStr = \"Communications Adapter\";\n        ProdCode = 1;\n        MajRev = 1;\n"
  "        MinRev = 1;\n        ProdName = \"P\";\n"
  "[Device Classification]\n        Class1 = EtherNetIP;\n"
  "[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"N\",\"\",\"\",0,1,0,2,1,1,0;\n        Enum1 = 0,\"A\";\n"
  "[EnumPar]\n        Param1 = \"B\";\n")
run("${WORK}/in/params.eds" "${WORK}/out/params.eds")
# (string(APPEND) keeps the semicolons that a list would split at.)
set(expected "box: [Params] - Param1 - Although Scaling Factors exist, an associated Descriptor Bit is not set.\\n\t\t\t(Scaling Multiplier = 2\\n\t\t\t Scaling Divider = 1\\n\t\t\t Scaling Base = 1\\n\t\t\t Scaling Offset = 0)\n")
string(APPEND expected "box: In this EDS there are both enumeration in [EnumPar] and enumeration in [Params].\\n\\nParamN entries in [EnumPar] will be converted to EnumN entries in [Params]\n")
string(APPEND expected "box: Enumeration for Param1: EnumN 0, \"A\"; / ParamN 0, \"B\";\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  fail("params.eds: expected exit 0 and\n${expected}got exit ${rc} and\n${out}${err}")
endif()
file(READ "${WORK}/out/params.eds" written)
if(NOT written MATCHES "0x0004,\r?\n" OR NOT written MATCHES "Enum1 =\r?\n                0,\"A\"\;")
  fail("params.eds: the answers were not applied:\n${written}")
endif()

# A file that cannot be read ends the load with the open command's boxes: exit 1, nothing written.
run("${WORK}/in/missing.eds" "${WORK}/out/missing.eds")
set(expected "box: The file ${WORK}/in/missing.eds could not be read:\\nNo such file or directory.\nbox: Could not open EDS\n")
if(NOT rc EQUAL 1 OR NOT out STREQUAL expected OR EXISTS "${WORK}/out/missing.eds")
  fail("missing.eds: expected exit 1 and\n${expected}got exit ${rc} and\n${out}${err}")
endif()

# A target that cannot be written: exit 1 and a message.
run("${WORK}/in/safety.eds" "${WORK}/out")
if(NOT rc EQUAL 1 OR NOT err MATCHES "could not be written")
  fail("writing to a folder: expected exit 1 and a message, got exit ${rc}\n${out}${err}")
endif()

# The disk fills up while OUT is written (here: a limit on the size of a file): exit 1 and a
# message, OUT as it was, and nothing left beside it.
file(MAKE_DIRECTORY "${WORK}/full")
file(READ "${WORK}/in/safety.eds" safety)
string(REPEAT "x" 4000 long)
file(WRITE "${WORK}/in/large.eds" "${safety}[Class1_Vendor1]\n        Key = \"${long}\";\n")
file(WRITE "${WORK}/full/out.eds" "the file before\n")
execute_process(COMMAND sh -c "ulimit -f 2 && exec \"$0\" \"$@\"" "${TOOL}" "${WORK}/in/large.eds" "${WORK}/full/out.eds"
  WORKING_DIRECTORY "${WORK}/cwd" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${WORK}/full/out.eds" kept)
file(GLOB left RELATIVE "${WORK}/full" "${WORK}/full/*")
if(NOT rc EQUAL 1 OR NOT err MATCHES "full/out.eds could not be written: File too large\n$"
   OR NOT kept STREQUAL "the file before\n" OR NOT left STREQUAL "out.eds")
  fail("a full disk: expected exit 1, a message and OUT as it was, got exit ${rc}, ${left}\n${out}${err}")
endif()

# The timing form measures each file and says which did not load.
run("--time" "--runs" "2" "${WORK}/in/safety.eds" "${WORK}/in/missing.eds")
if(NOT rc EQUAL 1 OR NOT out MATCHES "safety.eds: [0-9]+ bytes, [0-9]+ bytes written; median of 2 runs: read "
   OR NOT out MATCHES "missing.eds: could not be read\n")
  fail("--time: got exit ${rc}\n${out}${err}")
endif()

# Over several files it also sums them up and names the slowest.
run("--time" "--runs" "1" "${WORK}/in/safety.eds" "${WORK}/in/params.eds")
if(NOT rc EQUAL 0 OR NOT out MATCHES "params.eds: [^\n]*; read, load and write at [0-9.]+ MB/s\n"
   OR NOT out MATCHES "\nall 2 files timed: [0-9]+ bytes; sums of the medians: read [^\n]*; read, load and write at [0-9.]+ MB/s; slowest [^\n]*(safety|params).eds at [0-9.]+ MB/s\n$")
  fail("--time over two files: got exit ${rc}\n${out}${err}")
endif()

# The resident form makes the same round trip, and tells the program's own peak and the peak of
# the round trip (never below it) on its error output.
run("${WORK}/in/params.eds" "${WORK}/out/params.eds")
set(plainOut "${out}")
file(READ "${WORK}/out/params.eds" plain)
run("--resident" "${WORK}/in/params.eds" "${WORK}/out/params-resident.eds")
file(READ "${WORK}/out/params-resident.eds" resident)
if(NOT rc EQUAL 0 OR NOT resident STREQUAL plain OR NOT out STREQUAL plainOut
   OR NOT err MATCHES "^resident: own ([0-9]+) KiB, peak ([0-9]+) KiB, code and libraries [-+][0-9]+ KiB, heap at the end [0-9]+ KiB; the system's peak mark \\(VmHWM\\) [0-9]+ KiB, [0-9]+ KiB before the file\n$")
  fail("--resident: got exit ${rc}\n${out}${err}")
elseif(CMAKE_MATCH_2 LESS CMAKE_MATCH_1)
  fail("--resident: a peak below the program's own\n${err}")
endif()

if(NOT failures EQUAL 0)
  message(FATAL_ERROR "eds-roundtrip failed ${failures} of its cases")
endif()
