# Steps of the consumer and package tests, run by CTest as `cmake -DSTEP=<step> ... -P check.cmake`:
#
#   install      install the build tree into WORK/staged, check the installed files, then move the
#                tree to WORK/prefix: the consumers use the moved copy, so any absolute path
#                left in an installed file breaks them.
#   find_package configure, build and run the consumer project against WORK/prefix with
#                find_package(qvl CONFIG REQUIRED COMPONENTS array): a C program, a C++ one
#                (qvl.hpp) and a C program of the array library (qvl::array).
#   pkg_config   compile and link the consumers with the flags `pkg-config` gives for
#                WORK/prefix (qvl, and qvl-array for the array library's), then run them.
#   deb          build the packages as `cmake --workflow --preset package` does, in WORK/build;
#                check libqvl1, libqvl-dev, libqvl-array1 and libqvl-array-dev (control fields
#                and files, file lists, links, SONAME) and the tarball beside them; run lintian
#                on them when it is installed; install the packages with dpkg into a scratch
#                root and build and run the consumers against that root, through find_package
#                and through pkg-config.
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
      "${INCLUDEDIR}/qvl.hpp"
      "${LIBDIR}/${LIBRARY_NAME}"
      "${CMAKEDIR}/qvlConfig.cmake"
      "${CMAKEDIR}/qvlConfigVersion.cmake"
      "${CMAKEDIR}/qvlTargets.cmake"
      "${CMAKEDIR}/qvlArrayTargets.cmake"
      "${PCDIR}/qvl.pc"
      "${PCDIR}/qvl-array.pc")
    if(NOT EXISTS "${root}/${file}")
      fail("not installed: ${file}")
    endif()
  endforeach()
  # The public headers and nothing else: the library's own headers (src/) are parts of its
  # one translation unit, not an interface.
  file(GLOB headers RELATIVE "${root}/${INCLUDEDIR}" "${root}/${INCLUDEDIR}/*")
  list(SORT headers)
  if(NOT headers STREQUAL "qvl-array.h;qvl.h;qvl.hpp")
    fail("${INCLUDEDIR} holds ${headers}, not just qvl.h, qvl.hpp and qvl-array.h")
  endif()
  # libqvl.so -> libqvl.so.1 -> libqvl.so.1.0.0, links relative to their own directory, and
  # the array library's likewise.
  foreach(pair IN ITEMS "${LINKER_NAME}:${SONAME}" "${SONAME}:${LIBRARY_NAME}"
      "${ARRAY_LINKER_NAME}:${ARRAY_SONAME}" "${ARRAY_SONAME}:${ARRAY_LIBRARY_NAME}")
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
    foreach(pair IN ITEMS "${LIBRARY_NAME}:${SONAME}" "${ARRAY_LIBRARY_NAME}:${ARRAY_SONAME}")
      string(REPLACE ":" ";" pair "${pair}")
      list(GET pair 0 file)
      list(GET pair 1 soname)
      run(dynamic ${READELF} -d "${root}/${LIBDIR}/${file}")
      if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[${soname}\\]")
        fail("${file} has no SONAME ${soname}:\n${dynamic}")
      endif()
      if(dynamic MATCHES "\\((RPATH|RUNPATH)\\)")
        fail("${file} carries a run path:\n${dynamic}")
      endif()
    endforeach()
  endif()
endfunction()

# No installed text file may name the build tree, the source tree or the place it was installed to.
function(check_relocatable root)
  file(GLOB_RECURSE files LIST_DIRECTORIES FALSE "${root}/*")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}" OR file MATCHES "\\.so(\\.[0-9]+)*$|\\.dll(\\.a)?$|\\.a$|\\.gz$")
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

# Runs PROGRAM and shows what it printed.
function(run_consumer program)
  run(out "${program}")
  string(STRIP "${out}" out)
  message(STATUS "${out}")
endfunction()

# The consumer project against the installed tree at PREFIX: find_package(qvl) alone, no paths.
function(consume_find_package prefix build)
  file(REMOVE_RECURSE "${build}")
  run(out "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/find_package" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}"
    "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DQVL_EXPECTED_PREFIX=${prefix}"
    # Only the temporary prefix: never a QVL installed on this machine.
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF)
  message(STATUS "${out}")
  run(out "${CMAKE_COMMAND}" --build "${build}" --config "${CONFIG}")
  foreach(name IN ITEMS qvl_consumer qvl_consumer_cpp qvl_consumer_array)
    file(GLOB_RECURSE program LIST_DIRECTORIES FALSE "${build}/${name}" "${build}/${name}.exe")
    if(NOT program)
      message(FATAL_ERROR "the consumer program ${name} was not built in ${build}")
    endif()
    list(GET program 0 program)
    run_consumer("${program}")
  endforeach()
endfunction()

# Both consumers compiled and linked with what pkg-config gives for the qvl.pc in PCDIR below
# PREFIX, and run; OUTPUT_DIR receives the programs.
function(consume_pkg_config prefix pcdir libdir output_dir)
  # PKG_CONFIG_LIBDIR replaces the default search path: only the temporary prefix is seen.
  set(pc ${CMAKE_COMMAND} -E env "PKG_CONFIG_LIBDIR=${prefix}/${pcdir}" --unset=PKG_CONFIG_PATH
    "${PKG_CONFIG}")
  run(version ${pc} --modversion qvl)
  string(STRIP "${version}" version)
  if(NOT version STREQUAL EXPECTED_VERSION)
    fail("pkg-config --modversion qvl gives '${version}', not ${EXPECTED_VERSION}")
  endif()
  run(cflags ${pc} --cflags qvl)
  run(libs ${pc} --libs qvl)
  run(found_libdir ${pc} --variable=libdir qvl)
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  string(STRIP "${found_libdir}" found_libdir)
  file(REAL_PATH "${found_libdir}" found_libdir)
  file(REAL_PATH "${prefix}/${libdir}" want_libdir)
  if(NOT found_libdir STREQUAL want_libdir)
    fail("pkg-config libdir is ${found_libdir}, not ${want_libdir}")
  endif()
  file(MAKE_DIRECTORY "${output_dir}")
  run(out "${C_COMPILER}" ${cflags} "${SOURCE_DIR}/consumer.c" -o "${output_dir}/consumer_c"
    ${libs} "-Wl,-rpath,${found_libdir}")
  run(out "${CXX_COMPILER}" -std=c++11 ${cflags} "${SOURCE_DIR}/consumer.cpp"
    -o "${output_dir}/consumer_cpp" ${libs} "-Wl,-rpath,${found_libdir}")
  run_consumer("${output_dir}/consumer_c")
  run_consumer("${output_dir}/consumer_cpp")
  # The array library: qvl-array.pc requires qvl.pc, so its flags bring libqvl's too.
  run(version ${pc} --modversion qvl-array)
  string(STRIP "${version}" version)
  if(NOT version STREQUAL ARRAY_VERSION)
    fail("pkg-config --modversion qvl-array gives '${version}', not ${ARRAY_VERSION}")
  endif()
  run(cflags ${pc} --cflags qvl-array)
  run(libs ${pc} --libs qvl-array)
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  if(NOT "-lqvl" IN_LIST libs OR NOT "-lqvl-array" IN_LIST libs)
    fail("pkg-config --libs qvl-array gives '${libs}', not -lqvl-array and -lqvl")
  endif()
  run(out "${C_COMPILER}" ${cflags} "${SOURCE_DIR}/consumer_array.c"
    -o "${output_dir}/consumer_array" ${libs} "-Wl,-rpath,${found_libdir}")
  run_consumer("${output_dir}/consumer_array")
endfunction()

# The paths of the regular files and links in a .deb, without the leading "./", sorted.
function(deb_contents deb output)
  run(listing "${DPKG_DEB}" -c "${deb}")
  string(REGEX MATCHALL "(^|\n)[-l][^\n]* \\./[^\n]*" lines "${listing}")
  set(paths "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n?[^\n]* \\./([^\n]*)$" "\\1" path "${line}")
    string(REGEX REPLACE " -> .*$" "" path "${path}")
    list(APPEND paths "${path}")
  endforeach()
  list(SORT paths)
  set(${output} "${paths}" PARENT_SCOPE)
endfunction()

function(expect_list what got)
  set(want ${ARGN})
  list(SORT want)
  if(NOT got STREQUAL want)
    string(REPLACE ";" "\n  " got_text "${got}")
    string(REPLACE ";" "\n  " want_text "${want}")
    fail("${what}:\n  ${got_text}\nexpected:\n  ${want_text}")
  endif()
endfunction()

require(STEP WORK)

if(STEP STREQUAL "install")
  require(BUILD_DIR PROJECT_SOURCE CONFIG INCLUDEDIR LIBDIR CMAKEDIR PCDIR LIBRARY_NAME SONAME LINKER_NAME
    ARRAY_LIBRARY_NAME ARRAY_SONAME ARRAY_LINKER_NAME)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  run(out "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix "${WORK}/staged")
  check_tree("${WORK}/staged")
  check_relocatable("${WORK}/staged" "${WORK}/staged" "${BUILD_DIR}" "${PROJECT_SOURCE}")
  # The Debian files go into the packages only.
  if(EXISTS "${WORK}/staged/share/doc" OR EXISTS "${WORK}/staged/share/lintian")
    fail("cmake --install installed the Debian packages' files under share/")
  endif()
  file(RENAME "${WORK}/staged" "${WORK}/prefix")

elseif(STEP STREQUAL "find_package")
  require(SOURCE_DIR GENERATOR C_COMPILER CXX_COMPILER CONFIG)
  consume_find_package("${WORK}/prefix" "${WORK}/find_package-build")

elseif(STEP STREQUAL "pkg_config")
  require(SOURCE_DIR PKG_CONFIG C_COMPILER CXX_COMPILER PCDIR LIBDIR EXPECTED_VERSION)
  consume_pkg_config("${WORK}/prefix" "${PCDIR}" "${LIBDIR}" "${WORK}/pkg_config")

elseif(STEP STREQUAL "deb")
  require(PROJECT_SOURCE SOURCE_DIR GENERATOR C_COMPILER CXX_COMPILER CPACK DPKG DPKG_DEB LIBRARY_NAME
    SONAME LINKER_NAME ARRAY_LIBRARY_NAME ARRAY_SONAME ARRAY_LINKER_NAME EXPECTED_VERSION)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")

  # The package workflow, in a build tree of its own.
  set(CONFIG Release)
  set(build "${WORK}/build")
  run(out "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE}" --preset package -B "${build}"
    -G "${GENERATOR}" "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
  run(out "${CMAKE_COMMAND}" --build "${build}" --config "${CONFIG}")
  run(cpack_out "${CPACK}" -C "${CONFIG}" --config "${build}/CPackConfig.cmake" -B "${WORK}/out")
  # Its install directories, which check_tree expects below /usr.
  load_cache("${build}" READ_WITH_PREFIX package_ CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_INCLUDEDIR
    CMAKE_INSTALL_DATAROOTDIR QVL_INSTALL_CMAKEDIR QVL_INSTALL_PKGCONFIGDIR)
  set(LIBDIR "${package_CMAKE_INSTALL_LIBDIR}")
  set(INCLUDEDIR "${package_CMAKE_INSTALL_INCLUDEDIR}")
  set(DOCDIR "${package_CMAKE_INSTALL_DATAROOTDIR}/doc")
  set(CMAKEDIR "${package_QVL_INSTALL_CMAKEDIR}")
  set(PCDIR "${package_QVL_INSTALL_PKGCONFIGDIR}")
  set(multiarch FALSE)
  if(LIBDIR MATCHES "^lib/[^/]+-[^/]+$")
    set(multiarch TRUE)
  endif()

  run(arch "${DPKG}" --print-architecture)
  string(STRIP "${arch}" arch)
  set(runtime "${WORK}/out/libqvl1_${EXPECTED_VERSION}_${arch}.deb")
  set(development "${WORK}/out/libqvl-dev_${EXPECTED_VERSION}_${arch}.deb")
  set(array_runtime "${WORK}/out/libqvl-array1_${EXPECTED_VERSION}_${arch}.deb")
  set(array_development "${WORK}/out/libqvl-array-dev_${EXPECTED_VERSION}_${arch}.deb")
  file(GLOB tarball "${WORK}/out/qvl-${EXPECTED_VERSION}-*.tar.gz")
  file(GLOB made RELATIVE "${WORK}/out" "${WORK}/out/*.deb" "${WORK}/out/*.tar.gz")
  list(LENGTH tarball tarballs)
  if(NOT EXISTS "${runtime}" OR NOT EXISTS "${development}" OR NOT EXISTS "${array_runtime}"
     OR NOT EXISTS "${array_development}" OR NOT tarballs EQUAL 1)
    message(FATAL_ERROR "expected libqvl1, libqvl-dev, libqvl-array1, libqvl-array-dev and one "
      "tarball in ${WORK}/out, found: ${made}\n${cpack_out}")
  endif()
  set(packages runtime development array_runtime array_development)
  foreach(file IN LISTS runtime development array_runtime array_development tarball)
    if(NOT EXISTS "${file}.sha256")
      fail("no checksum file beside ${file}")
    endif()
  endforeach()
  message(STATUS "made: ${made}")

  # Control fields. libqvl1's libc6 dependency is computed (dpkg-shlibdeps) or stated;
  # libqvl-dev depends on exactly this libqvl1; libqvl-array1 on this libqvl1 or later, and
  # libqvl-array-dev on exactly this libqvl-array1 and libqvl-dev.
  set(fields Package Source Version Architecture Multi-Arch Section Priority Maintainer Depends
    Description)
  set(runtime_name libqvl1)
  set(development_name libqvl-dev)
  set(array_runtime_name libqvl-array1)
  set(array_development_name libqvl-array-dev)
  foreach(package IN LISTS packages)
    run(${package}_control "${DPKG_DEB}" --field "${${package}}" ${fields})
    message(STATUS "${${package}_name}:\n${${package}_control}")
  endforeach()
  foreach(package IN LISTS packages)
    set(name "${${package}_name}")
    if(package STREQUAL "runtime")
      set(expected "Package: libqvl1" "Section: libs")
    elseif(package STREQUAL "development")
      set(expected "Package: libqvl-dev" "Section: libdevel"
        "Depends: libqvl1 (= ${EXPECTED_VERSION})")
    elseif(package STREQUAL "array_runtime")
      set(expected "Package: libqvl-array1" "Section: libs"
        "Depends: libqvl1 (>= ${EXPECTED_VERSION})")
    else()
      set(expected "Package: libqvl-array-dev" "Section: libdevel"
        "Depends: libqvl-array1 (= ${EXPECTED_VERSION}), libqvl-dev (= ${EXPECTED_VERSION})")
    endif()
    list(APPEND expected "Source: qvl" "Version: ${EXPECTED_VERSION}" "Architecture: ${arch}"
      "Priority: optional")
    if(multiarch)
      list(APPEND expected "Multi-Arch: same")
    endif()
    foreach(field IN LISTS expected)
      string(FIND "\n${${package}_control}" "\n${field}\n" at)
      if(at EQUAL -1)
        fail("${name}: control field '${field}' missing:\n${${package}_control}")
      endif()
    endforeach()
    if(NOT ${package}_control MATCHES "\nMaintainer: [^\n<>]+ <[^\n<>@]+@[^\n<>]+>\n")
      fail("${name}: the maintainer is not \"Name <email>\":\n${${package}_control}")
    endif()
  endforeach()
  if(NOT runtime_control MATCHES "\nDepends: libc6( \\(>= [0-9.]+\\))?\n")
    fail("libqvl1 does not depend on libc6 alone:\n${runtime_control}")
  endif()

  # Control files: libqvl1's shlibs entry and ldconfig trigger, and no maintainer scripts in
  # either package.
  foreach(package IN LISTS packages)
    file(MAKE_DIRECTORY "${WORK}/control")
    run(out "${DPKG_DEB}" --control "${${package}}" "${WORK}/control/${package}")
    file(GLOB members RELATIVE "${WORK}/control/${package}" "${WORK}/control/${package}/*")
    if(package MATCHES "runtime$")
      expect_list("${${package}_name}'s control files" "${members}" control md5sums shlibs triggers)
    else()
      expect_list("${${package}_name}'s control files" "${members}" control md5sums)
    endif()
  endforeach()
  file(READ "${WORK}/control/array_runtime/shlibs" shlibs)
  if(NOT shlibs STREQUAL "libqvl-array 1 libqvl-array1 (>= ${EXPECTED_VERSION})\n")
    fail("libqvl-array1's shlibs file is not 'libqvl-array 1 libqvl-array1 (>= ${EXPECTED_VERSION})':\n${shlibs}")
  endif()
  file(READ "${WORK}/control/runtime/shlibs" shlibs)
  if(NOT shlibs STREQUAL "libqvl 1 libqvl1 (>= ${EXPECTED_VERSION})\n")
    fail("libqvl1's shlibs file is not 'libqvl 1 libqvl1 (>= ${EXPECTED_VERSION})':\n${shlibs}")
  endif()
  file(READ "${WORK}/control/runtime/triggers" triggers)
  if(NOT triggers STREQUAL "activate-noawait ldconfig\n")
    fail("libqvl1 does not activate the ldconfig trigger:\n${triggers}")
  endif()

  # The files of each package, exactly; the tarball holds both but the Debian files.
  deb_contents("${runtime}" runtime_files)
  deb_contents("${development}" development_files)
  deb_contents("${array_runtime}" array_runtime_files)
  deb_contents("${array_development}" array_development_files)
  set(lib "usr/${LIBDIR}")
  expect_list("libqvl1's files" "${runtime_files}"
    "${lib}/${LIBRARY_NAME}" "${lib}/${SONAME}"
    "usr/${DOCDIR}/libqvl1/copyright" "usr/${DOCDIR}/libqvl1/changelog.gz"
    "usr/share/lintian/overrides/libqvl1")
  expect_list("libqvl-dev's files" "${development_files}"
    "usr/${INCLUDEDIR}/qvl.h" "usr/${INCLUDEDIR}/qvl.hpp" "${lib}/${LINKER_NAME}"
    "usr/${CMAKEDIR}/qvlConfig.cmake" "usr/${CMAKEDIR}/qvlConfigVersion.cmake"
    "usr/${CMAKEDIR}/qvlTargets.cmake" "usr/${CMAKEDIR}/qvlTargets-release.cmake"
    "usr/${PCDIR}/qvl.pc"
    "usr/${DOCDIR}/libqvl-dev/copyright" "usr/${DOCDIR}/libqvl-dev/changelog.gz")
  expect_list("libqvl-array1's files" "${array_runtime_files}"
    "${lib}/${ARRAY_LIBRARY_NAME}" "${lib}/${ARRAY_SONAME}"
    "usr/${DOCDIR}/libqvl-array1/copyright" "usr/${DOCDIR}/libqvl-array1/changelog.gz"
    "usr/share/lintian/overrides/libqvl-array1")
  expect_list("libqvl-array-dev's files" "${array_development_files}"
    "usr/${INCLUDEDIR}/qvl-array.h" "${lib}/${ARRAY_LINKER_NAME}"
    "usr/${CMAKEDIR}/qvlArrayTargets.cmake" "usr/${CMAKEDIR}/qvlArrayTargets-release.cmake"
    "usr/${PCDIR}/qvl-array.pc"
    "usr/${DOCDIR}/libqvl-array-dev/copyright" "usr/${DOCDIR}/libqvl-array-dev/changelog.gz")
  run(listing "${CMAKE_COMMAND}" -E tar tf "${tarball}")
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(tarball_files "")
  foreach(entry IN LISTS listing)
    # Below the top directory, qvl-<version>-<system>/, the tree the packages hold under usr/.
    if(entry MATCHES "^[^/]+/(.*[^/])$")
      list(APPEND tarball_files "usr/${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(SORT tarball_files)
  set(packaged ${runtime_files} ${development_files} ${array_runtime_files}
    ${array_development_files})
  list(FILTER packaged EXCLUDE REGEX "^usr/share/(doc|lintian)/")
  expect_list("the tarball's files" "${tarball_files}" ${packaged})

  # lintian, when installed (.ci/run installs it): no error and no warning.
  if(LINTIAN)
    execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${runtime}"
      "${development}" "${array_runtime}" "${array_development}"
      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    string(REGEX REPLACE "running with root privileges is not recommended!\n" "" err "${err}")
    message(STATUS "lintian: ${out}${err}")
    if(NOT rc EQUAL 0)
      fail("lintian reports errors or warnings on the packages:\n${out}${err}")
    endif()
  else()
    message(STATUS "lintian not installed: the packages are not checked with it")
  endif()

  # Both packages installed by dpkg into a scratch root with a database of its own (which
  # works without root privileges): dpkg checks that libqvl-dev's dependency on libqvl1 holds
  # and that no file is in both. The host's libc6 is entered in that database as installed, so
  # that libqvl1's dependency on it is checked too; without a libc6 package on the host it is
  # not.
  set(root "${WORK}/root")
  set(admin "${root}/var/lib/dpkg")
  file(MAKE_DIRECTORY "${admin}/info" "${admin}/updates")
  find_program(dpkg_query NAMES dpkg-query)
  set(libc6 "")
  if(dpkg_query)
    execute_process(COMMAND "${dpkg_query}" -W "-f=\${Version}" "libc6:${arch}"
      OUTPUT_VARIABLE libc6 ERROR_QUIET)
  endif()
  if(libc6)
    file(WRITE "${admin}/status" "Package: libc6
Status: install ok installed
Architecture: ${arch}
Multi-Arch: same
Version: ${libc6}
Maintainer: n/a
Description: the host's C library, standing in for it in this scratch root
")
    set(force "")
  else()
    file(WRITE "${admin}/status" "")
    set(force --force-depends)
  endif()
  # dpkg wants ldconfig on the PATH, in /sbin or /usr/sbin, even where it will not run it.
  run(out "${CMAKE_COMMAND}" -E env "PATH=$ENV{PATH}:/usr/sbin:/sbin"
    "${DPKG}" "--root=${root}" "--log=${WORK}/dpkg.log" --force-not-root
    --force-script-chrootless ${force} --install "${runtime}" "${development}"
    "${array_runtime}" "${array_development}")
  if(dpkg_query)
    run(status "${dpkg_query}" "--root=${root}" -W "-f=\${Package} \${Status}\n" libqvl1 libqvl-dev
      libqvl-array1 libqvl-array-dev)
    if(NOT status STREQUAL "libqvl-array-dev install ok installed\nlibqvl-array1 install ok installed\nlibqvl-dev install ok installed\nlibqvl1 install ok installed\n")
      fail("dpkg did not install the four packages:\n${status}\n${out}")
    endif()
  endif()
  check_tree("${root}/usr")
  check_relocatable("${root}/usr" "${build}" "${PROJECT_SOURCE}" "${WORK}")
  # The copyright file in Debian's machine-readable format, with the licence text of LICENSE.
  file(READ "${root}/usr/${DOCDIR}/libqvl1/copyright" copyright)
  file(READ "${PROJECT_SOURCE}/LICENSE" license)
  string(REGEX MATCH "Permission is hereby granted[^\n]*" permission "${license}")
  foreach(part IN ITEMS
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
      "\nLicense: Expat\n" "\n ${permission}\n")
    string(FIND "${copyright}" "${part}" at)
    if(at EQUAL -1)
      fail("libqvl1's copyright file lacks '${part}':\n${copyright}")
    endif()
  endforeach()

  # The consumers, C and C++, against the unpacked root.
  consume_find_package("${root}/usr" "${WORK}/find_package-build")
  if(PKG_CONFIG)
    consume_pkg_config("${root}/usr" "${PCDIR}" "${LIBDIR}" "${WORK}/pkg_config")
  endif()
else()
  message(FATAL_ERROR "check.cmake: unknown STEP '${STEP}'")
endif()

if(failed)
  message(FATAL_ERROR "${STEP}: failed")
endif()
