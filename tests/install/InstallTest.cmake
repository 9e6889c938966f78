# Installs the build into a temporary folder as a package would (cmake --install with DESTDIR,
# prefix /usr) and checks what lands there: the list of installed files against
# installed-files.txt, the desktop entry, the AppStream metadata and the MIME package with the
# tools of the desktop, that the MIME database, built from the package, knows an EDS by its
# name in any letter case and by its content without a name, that the desktop opens it
# with TARNO, and that the metadata and the packages' changelog name the project's version.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DVERSION=... -P InstallTest.cmake
cmake_minimum_required(VERSION 3.22)

set(root ${WORK_DIR}/root)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${status}):\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)

file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
list(SORT installed)
file(STRINGS ${SOURCE_DIR}/tests/install/installed-files.txt expected REGEX "^[^#]")
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(unexpected ${installed})
  list(REMOVE_ITEM unexpected ${expected})
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " unexpected "${unexpected}")
  message(FATAL_ERROR "The installed files differ from tests/install/installed-files.txt.\n"
                      "Missing:\n  ${missing}\nNot expected:\n  ${unexpected}")
endif()

set(share ${root}/usr/share)
run(desktop-file-validate ${share}/applications/org.tarno.Tarno.desktop)
if(NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()
run(appstreamcli validate --no-net ${share}/metainfo/org.tarno.Tarno.metainfo.xml)
run(xmllint --noout ${share}/mime/packages/org.tarno.Tarno.xml)

# The MIME database of the installed tree, built as the desktop builds it and asked as a file
# manager asks, before the system's own.
run(update-mime-database ${share}/mime)
file(WRITE ${WORK_DIR}/files/Valve.EDS "[File]\r\n        DescText = \"Valve\";\r\n")
file(WRITE ${WORK_DIR}/files/valve-without-extension
     "$ Generated Electronic Data Sheet\r\n$ of a valve\r\n\r\n[File]\r\n        DescText = \"Valve\";\r\n")
foreach(name Valve.EDS valve-without-extension)
  run(${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${share}:/usr/share XDG_DATA_HOME=${WORK_DIR}/no-user-data
      gio info --attributes=standard::content-type ${WORK_DIR}/files/${name})
  if(NOT output MATCHES "standard::content-type: application/x-eds")
    message(FATAL_ERROR "The MIME database does not take ${name} for an EDS:\n${output}")
  endif()
endforeach()
# The program the desktop opens an EDS with, asked as a file manager asks: TARNO, by its desktop
# entry's MimeType (its TryExec finds the installed program on the PATH), before any other.
run(update-desktop-database ${share}/applications)
run(${CMAKE_COMMAND} -E env PATH=${root}/usr/bin:$ENV{PATH} XDG_DATA_DIRS=${share}:/usr/share
    XDG_DATA_HOME=${WORK_DIR}/no-user-data XDG_CONFIG_HOME=${WORK_DIR}/no-user-data
    XDG_CONFIG_DIRS=${WORK_DIR}/no-user-data gio mime application/x-eds)
if(NOT output MATCHES "Default application for [^:]*: org.tarno.Tarno.desktop")
  message(FATAL_ERROR "The desktop does not open an EDS with TARNO:\n${output}")
endif()

# One version: the project's (VERSION), which the programs and the packages carry, is the
# newest release of the metadata and of the packages' changelog.
file(READ ${share}/metainfo/org.tarno.Tarno.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The metadata's newest release is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
endif()
file(STRINGS ${SOURCE_DIR}/packaging/changelog changelog LIMIT_COUNT 1)
if(NOT changelog MATCHES "^tarno \\(${VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${changelog}\", not version ${VERSION}")
endif()

list(LENGTH installed count)
message(STATUS "${count} files installed; desktop entry, metadata and MIME type valid")
