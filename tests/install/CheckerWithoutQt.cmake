# The build of the checker's package alone: configured without the editor and with Qt out of
# reach, it still holds everything tarno-check needs (its build steps are listed, not run: the
# compiler's part is the tested build's).
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=Ninja -P CheckerWithoutQt.cmake
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNO_BUILD_APP=OFF -DTARNO_BUILD_TESTS=OFF
                        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The build without the editor does not configure (${status}):\n${out}${err}")
endif()
file(STRINGS ${WORK_DIR}/CMakeCache.txt qt REGEX "^Qt6[A-Za-z]*_DIR:PATH=/")
if(qt)
  message(FATAL_ERROR "The build without the editor looks for Qt: ${qt}")
endif()
# The program and the files of its package are among the build's targets.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} -- -t targets all
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\nbin/tarno-check:" OR NOT out MATCHES "tarno-check\\.1\\.gz:"
   OR NOT out MATCHES "changelog\\.gz:")
  message(FATAL_ERROR "The build without the editor cannot make tarno-check (${status}):\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
