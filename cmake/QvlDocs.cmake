# The HTML reference of the public header, built by Doxygen into <build>/html: target docs,
# defined when QVL_BUILD_DOCS is ON. Any Doxygen warning fails the build, and so does a function
# declared in qvl.h that the generated reference leaves undocumented.
#
# Run as a script, this file is that last check:
#   cmake -DHEADER=<qvl.h> -DXML_DIR=<Doxygen's XML output> -P QvlDocs.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  foreach(var HEADER XML_DIR)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "QvlDocs.cmake: ${var} is not set")
    endif()
  endforeach()

  # The declared functions: one "QVL_API <Result> QVL_<Name>(" line each.
  file(STRINGS "${HEADER}" lines REGEX "^QVL_API ")
  set(declared "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^QVL_API [A-Za-z0-9_]+ (QVL_[A-Za-z0-9_]+)\\(")
      message(FATAL_ERROR "${HEADER}: not a declaration of the expected form: ${line}")
    endif()
    list(APPEND declared "${CMAKE_MATCH_1}")
  endforeach()
  if(declared STREQUAL "")
    message(FATAL_ERROR "${HEADER}: no QVL_API declarations found")
  endif()

  # The documented functions: with EXTRACT_ALL off, Doxygen writes a function into its XML only
  # when it is documented; each must also have a brief description.
  file(GLOB xml_files "${XML_DIR}/*.xml")
  if(xml_files STREQUAL "")
    message(FATAL_ERROR "${XML_DIR}: no Doxygen XML output")
  endif()
  set(documented "")
  set(opening "<memberdef kind=\"function\"")
  foreach(xml_file IN LISTS xml_files)
    file(READ "${xml_file}" xml)
    string(FIND "${xml}" "${opening}" start)
    while(NOT start EQUAL -1)
      string(SUBSTRING "${xml}" ${start} -1 xml)
      string(FIND "${xml}" "</memberdef>" end)
      if(end EQUAL -1)
        message(FATAL_ERROR "${xml_file}: unterminated memberdef")
      endif()
      string(SUBSTRING "${xml}" 0 ${end} member)
      if(member MATCHES "<name>(QVL_[A-Za-z0-9_]+)</name>")
        set(name "${CMAKE_MATCH_1}")
        if(member MATCHES "<briefdescription>[ \t\r\n]*<para>")
          list(APPEND documented "${name}")
        endif()
      endif()
      string(SUBSTRING "${xml}" ${end} -1 xml)
      string(FIND "${xml}" "${opening}" start)
    endwhile()
  endforeach()

  set(missing "")
  foreach(name IN LISTS declared)
    if(NOT name IN_LIST documented)
      list(APPEND missing "${name}")
    endif()
  endforeach()
  list(LENGTH declared declared_count)
  if(NOT missing STREQUAL "")
    list(LENGTH missing missing_count)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR
      "qvl.h: ${missing_count} of ${declared_count} functions have no brief description in "
      "the reference: ${missing}")
  endif()
  message(STATUS "qvl.h: all ${declared_count} functions documented")
  return()
endif()

find_package(Doxygen REQUIRED)

set(QVL_DOCS_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
configure_file("${PROJECT_SOURCE_DIR}/docs/Doxyfile.in" "${PROJECT_BINARY_DIR}/Doxyfile" @ONLY)

set(qvl_docs_stamp "${PROJECT_BINARY_DIR}/docs.stamp")
add_custom_command(
  OUTPUT "${qvl_docs_stamp}"
  # Doxygen leaves the pages of earlier runs in place, and the check must not read stale XML.
  COMMAND "${CMAKE_COMMAND}" -E rm -rf html xml
  COMMAND Doxygen::doxygen Doxyfile
  COMMAND "${CMAKE_COMMAND}" "-DHEADER=${PROJECT_SOURCE_DIR}/include/qvl.h"
          "-DXML_DIR=${PROJECT_BINARY_DIR}/xml" -P "${CMAKE_CURRENT_LIST_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${qvl_docs_stamp}"
  DEPENDS "${PROJECT_SOURCE_DIR}/include/qvl.h" "${PROJECT_BINARY_DIR}/Doxyfile"
          "${CMAKE_CURRENT_LIST_FILE}"
  BYPRODUCTS "${PROJECT_BINARY_DIR}/html/index.html"
  WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
  COMMENT "Doxygen: the HTML reference of qvl.h"
  VERBATIM)
add_custom_target(docs ALL DEPENDS "${qvl_docs_stamp}")
