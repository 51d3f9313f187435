# Steps of the consumer and package tests, run by CTest as `cmake -DSTEP=<step> ... -P check.cmake`:
#
#   install      install the build tree into WORK/staged, check the installed files, then move the
#                tree to WORK/prefix: the consumers use the moved copy, so any absolute path
#                left in an installed file breaks them.
#   find_package configure, build and run the consumer project against WORK/prefix with
#                find_package(qvl CONFIG REQUIRED).
#   pkg_config   compile and link the consumer with the flags `pkg-config` gives for WORK/prefix,
#                then run it.
#   deb          make the .deb with CPack, read its control fields, extract it with dpkg-deb -x
#                into a temporary root and check its files, links and SONAME.
cmake_minimum_required(VERSION 3.25)

set(failed FALSE)
macro(fail)
  message(SEND_ERROR ${ARGN})
  set(failed TRUE)
endmacro()
function(require)
  foreach(var IN LISTS ARGN)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "check.cmake: ${var} is not set")
    endif()
  endforeach()
endfunction()
# Runs a command and stops with its output if it fails; OUTPUT receives its standard output.
function(run output)
  execute_process(COMMAND ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "command failed (${rc}): ${cmd}\n${out}\n${err}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# The layout every installed tree has below its prefix ROOT.
function(check_tree root)
  foreach(file IN ITEMS
      "${INCLUDEDIR}/qvl.h"
      "${LIBDIR}/${LIBRARY_NAME}"
      "${CMAKEDIR}/qvlConfig.cmake"
      "${CMAKEDIR}/qvlConfigVersion.cmake"
      "${CMAKEDIR}/qvlTargets.cmake"
      "${PCDIR}/qvl.pc")
    if(NOT EXISTS "${root}/${file}")
      fail("not installed: ${file}")
    endif()
  endforeach()
  # libqvl.so -> libqvl.so.1 -> libqvl.so.1.0.0, links relative to their own directory.
  foreach(pair IN ITEMS "${LINKER_NAME}:${SONAME}" "${SONAME}:${LIBRARY_NAME}")
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 link)
    list(GET pair 1 target)
    set(path "${root}/${LIBDIR}/${link}")
    if(NOT IS_SYMLINK "${path}")
      fail("${LIBDIR}/${link} is not a symbolic link")
    else()
      file(READ_SYMLINK "${path}" points_to)
      if(NOT points_to STREQUAL target)
        fail("${LIBDIR}/${link} points to ${points_to}, not ${target}")
      endif()
    endif()
  endforeach()
  # SONAME and no run path: the library is found by the loader, not by a path baked in.
  if(READELF)
    run(dynamic ${READELF} -d "${root}/${LIBDIR}/${LIBRARY_NAME}")
    if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[${SONAME}\\]")
      fail("${LIBRARY_NAME} has no SONAME ${SONAME}:\n${dynamic}")
    endif()
    if(dynamic MATCHES "\\((RPATH|RUNPATH)\\)")
      fail("${LIBRARY_NAME} carries a run path:\n${dynamic}")
    endif()
  endif()
endfunction()

# No installed text file may name the build tree, the source tree or the place it was installed to.
function(check_relocatable root)
  file(GLOB_RECURSE files LIST_DIRECTORIES FALSE "${root}/*")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}" OR file MATCHES "\\.so(\\.[0-9]+)*$|\\.dll(\\.a)?$|\\.a$")
      continue()
    endif()
    file(READ "${file}" text)
    foreach(path IN LISTS ARGN)
      string(FIND "${text}" "${path}" at)
      if(NOT at EQUAL -1)
        file(RELATIVE_PATH name "${root}" "${file}")
        fail("${name} contains the absolute path ${path}")
      endif()
    endforeach()
  endforeach()
endfunction()

require(STEP WORK)

if(STEP STREQUAL "install")
  require(BUILD_DIR PROJECT_SOURCE CONFIG INCLUDEDIR LIBDIR CMAKEDIR PCDIR LIBRARY_NAME SONAME LINKER_NAME)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  run(out "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix "${WORK}/staged")
  check_tree("${WORK}/staged")
  check_relocatable("${WORK}/staged" "${WORK}/staged" "${BUILD_DIR}" "${PROJECT_SOURCE}")
  file(RENAME "${WORK}/staged" "${WORK}/prefix")

elseif(STEP STREQUAL "find_package")
  require(SOURCE_DIR GENERATOR C_COMPILER CONFIG)
  set(build "${WORK}/find_package-build")
  file(REMOVE_RECURSE "${build}")
  run(out "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/find_package" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}"
    "-DCMAKE_PREFIX_PATH=${WORK}/prefix"
    "-DQVL_EXPECTED_PREFIX=${WORK}/prefix"
    # Only the temporary prefix: never a QVL installed on this machine.
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF)
  message(STATUS "${out}")
  run(out "${CMAKE_COMMAND}" --build "${build}" --config "${CONFIG}")
  file(GLOB_RECURSE program LIST_DIRECTORIES FALSE
    "${build}/qvl_consumer" "${build}/qvl_consumer.exe")
  if(NOT program)
    message(FATAL_ERROR "the consumer program was not built in ${build}")
  endif()
  list(GET program 0 program)
  run(out "${program}")
  message(STATUS "${out}")

elseif(STEP STREQUAL "pkg_config")
  require(SOURCE_DIR PKG_CONFIG C_COMPILER PCDIR LIBDIR EXPECTED_VERSION)
  # PKG_CONFIG_LIBDIR replaces the default search path: only the temporary prefix is seen.
  set(pc ${CMAKE_COMMAND} -E env "PKG_CONFIG_LIBDIR=${WORK}/prefix/${PCDIR}" --unset=PKG_CONFIG_PATH
    "${PKG_CONFIG}")
  run(version ${pc} --modversion qvl)
  string(STRIP "${version}" version)
  if(NOT version STREQUAL EXPECTED_VERSION)
    fail("pkg-config --modversion qvl gives '${version}', not ${EXPECTED_VERSION}")
  endif()
  run(cflags ${pc} --cflags qvl)
  run(libs ${pc} --libs qvl)
  run(libdir ${pc} --variable=libdir qvl)
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  string(STRIP "${libdir}" libdir)
  file(REAL_PATH "${libdir}" libdir)
  file(REAL_PATH "${WORK}/prefix/${LIBDIR}" want_libdir)
  if(NOT libdir STREQUAL want_libdir)
    fail("pkg-config libdir is ${libdir}, not ${want_libdir}")
  endif()
  set(program "${WORK}/pkg_config_consumer")
  run(out "${C_COMPILER}" ${cflags} "${SOURCE_DIR}/consumer.c" -o "${program}" ${libs}
    "-Wl,-rpath,${libdir}")
  run(out "${program}")
  message(STATUS "${out}")

elseif(STEP STREQUAL "deb")
  require(BUILD_DIR PROJECT_SOURCE CPACK DPKG_DEB INCLUDEDIR LIBDIR CMAKEDIR PCDIR LIBRARY_NAME SONAME LINKER_NAME
    EXPECTED_VERSION)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  run(out "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/out")
  file(GLOB deb "${WORK}/out/*.deb")
  list(LENGTH deb count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK}/out, found: ${deb}\n${out}")
  endif()
  get_filename_component(deb_name "${deb}" NAME)
  message(STATUS "${deb_name}")

  run(control "${DPKG_DEB}" --field "${deb}" Package Version Architecture Maintainer Depends)
  message(STATUS "${control}")
  foreach(field IN ITEMS "Package: qvl" "Version: ${EXPECTED_VERSION}")
    string(FIND "${control}" "${field}\n" at)
    if(at EQUAL -1)
      fail("control field '${field}' missing:\n${control}")
    endif()
  endforeach()
  if(NOT control MATCHES "\nDepends: [^\n]*libc6")
    fail("the package does not depend on libc6:\n${control}")
  endif()
  if(NOT control MATCHES "\nMaintainer: [^\n]+")
    fail("the package has no maintainer:\n${control}")
  endif()

  set(root "${WORK}/root")
  run(out "${DPKG_DEB}" -x "${deb}" "${root}")
  # The package installs under /usr: the same layout below it as any other installed tree.
  check_tree("${root}/usr")
  check_relocatable("${root}" "${BUILD_DIR}" "${PROJECT_SOURCE}" "${WORK}")
  # Nothing outside /usr.
  file(GLOB top RELATIVE "${root}" "${root}/*")
  if(NOT top STREQUAL "usr")
    fail("the package installs outside /usr: ${top}")
  endif()
  # Its qvl.pc finds the extracted tree from where it lies.
  if(PKG_CONFIG)
    run(includedir ${CMAKE_COMMAND} -E env "PKG_CONFIG_LIBDIR=${root}/usr/${PCDIR}"
      --unset=PKG_CONFIG_PATH "${PKG_CONFIG}" --variable=includedir qvl)
    string(STRIP "${includedir}" includedir)
    file(REAL_PATH "${includedir}" includedir)
    file(REAL_PATH "${root}/usr/${INCLUDEDIR}" want)
    if(NOT includedir STREQUAL want)
      fail("the packaged qvl.pc gives includedir ${includedir}, not ${want}")
    endif()
  endif()
else()
  message(FATAL_ERROR "check.cmake: unknown STEP '${STEP}'")
endif()

if(failed)
  message(FATAL_ERROR "${STEP}: failed")
endif()
