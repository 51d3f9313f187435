# Binary packages with CPack:
#
#   cmake --workflow --preset package      (configure, build and package into build/package/)
#   cmake --workflow --preset package-builtin-math   (the tarball of the built-in math's build)
#
# writes a relocatable .tar.gz of the whole installed tree and, on Debian-like hosts, Debian's
# two packages of a shared library:
#
#   libqvl1     the run-time library, libqvl.so.1.0.0 and its SONAME link libqvl.so.1. Named for
#               the SONAME, so that a later libqvl2 can be installed beside it; it registers the
#               shlibs entry through which packages built against it depend on it, and
#               activates dpkg's ldconfig trigger.
#   libqvl-dev  what building against the library takes: qvl.h, qvl.hpp, the libqvl.so link,
#               the CMake package and qvl.pc. It depends on the libqvl1 of the same version.
#   libqvl-array1, libqvl-array-dev
#               the array library likewise: libqvl-array.so.1.0.0 and its SONAME link, which
#               need libqvl1; qvl-array.h, the libqvl-array.so link, the CMake package's
#               component array and qvl-array.pc, which need libqvl-dev.
#
# Each carries the Debian files of /usr/share/doc/<package>: the copyright file (from LICENSE)
# and changelog.gz (from this version's entry in CHANGELOG.md). They are installed only into
# the packages, not by cmake --install nor into the tarball.
include_guard(GLOBAL)

set(QVL_PACKAGE_MAINTAINER "QVL developers <qvl@example.org>" CACHE STRING
  "Maintainer field of the Debian packages: \"Name <email>\"")
# The former default had no address, which Debian's tools reject; a build tree configured with
# it takes the new one.
if(QVL_PACKAGE_MAINTAINER STREQUAL "The QVL developers")
  set_property(CACHE QVL_PACKAGE_MAINTAINER PROPERTY VALUE "QVL developers <qvl@example.org>")
endif()

set(CPACK_PACKAGE_NAME "qvl")
set(CPACK_PACKAGE_VENDOR "The QVL developers")
set(CPACK_PACKAGE_CONTACT "${QVL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "qvl")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

# The tarball is the whole installed tree in one archive.
set(CPACK_GENERATOR "TGZ")
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

# The .deb packages are made for the build machine's own architecture (dpkg names it), so only
# natively.
find_program(QVL_DPKG NAMES dpkg)
find_program(QVL_DPKG_DEB NAMES dpkg-deb)
find_program(QVL_GZIP NAMES gzip)
mark_as_advanced(QVL_DPKG QVL_DPKG_DEB QVL_GZIP)
set(QVL_PACKAGE_DEB OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND QVL_DPKG AND QVL_DPKG_DEB
   AND QVL_GZIP)
  set(QVL_PACKAGE_DEB ON)
endif()

# The library with its own math (QVL_BUILTIN_MATH; preset package-builtin-math) is packaged as
# a tarball only, named qvl-<version>-<system>-builtin-math.tar.gz. As a Debian package it would
# be a second libqvl1: the same libqvl.so.1 under the same SONAME, with other results from the
# functions it builds in. Debian can only express that as a twin package that conflicts with
# libqvl1 and stands in for it, and the shlibs dependency of every package built against
# either would then accept results that are not the ones it was built and tested with.
if(QVL_BUILTIN_MATH)
  set(QVL_PACKAGE_DEB OFF)
  set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CMAKE_SYSTEM_NAME}-builtin-math")
endif()

if(QVL_PACKAGE_DEB)
  # A tree made for the Debian packages (installing under /usr, as the package preset does)
  # would ship the placeholder address, which reaches no one: say so while it can be set.
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND QVL_PACKAGE_MAINTAINER MATCHES "@example\\.(org|com|net)>")
    message(WARNING "The Debian packages' Maintainer is the placeholder "
      "\"${QVL_PACKAGE_MAINTAINER}\"; set yours: "
      "cmake --preset package -DQVL_PACKAGE_MAINTAINER=\"Name <address>\"")
  endif()
  list(APPEND CPACK_GENERATOR "DEB")
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Runtime Development)
  if(TARGET qvl_array)
    list(APPEND CPACK_COMPONENTS_ALL ArrayRuntime ArrayDevelopment)
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QVL_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SOURCE "qvl")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(qvl_deb_version "${CPACK_PACKAGE_VERSION}")
  set(qvl_about [[
QVL is a shared library of single-precision 3-D math with C linkage:
vectors, 4x4 matrices, quaternions and the scalar functions under them.
Every result is fixed to the bit.]])

  # libqvl1. Its dependency on the C library (for libm) is computed by dpkg-shlibdeps, which
  # finds the minimum version from the symbol versions the library uses; without it the
  # dependency is stated, unversioned.
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME "libqvl1")
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION "libs")
  set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "bit-exact single-precision 3-D math library
${qvl_about}

This package holds the shared library.")
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  find_program(QVL_DPKG_SHLIBDEPS NAMES dpkg-shlibdeps)
  mark_as_advanced(QVL_DPKG_SHLIBDEPS)
  if(QVL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libc6")
  endif()
  # The loader cache is refreshed by dpkg's ldconfig trigger, as for every Debian library, not
  # by maintainer scripts. This CPack writes postinst and postrm scripts that run ldconfig for a
  # library in /usr/lib; QvlDebPostBuild.cmake takes them out again once the package is built.
  set(qvl_deb_dir "${PROJECT_BINARY_DIR}/debian")
  file(WRITE "${qvl_deb_dir}/triggers" "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA "${qvl_deb_dir}/triggers")

  # libqvl-dev.
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME "libqvl-dev")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION "libdevel")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libqvl1 (= ${qvl_deb_version})")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "bit-exact single-precision 3-D math library - development files
${qvl_about}

This package holds what building against the library takes: the C header
qvl.h and the C++ header qvl.hpp, the libqvl.so link, the CMake package
(find_package(qvl), target qvl::qvl) and the pkg-config file qvl.pc.")

  # libqvl-array1 and libqvl-array-dev. The array library needs libqvl alone (no C library
  # function: the ABI test holds it to libqvl's exports), so its dependency is stated: the
  # libqvl1 of this version or later, whose exports it calls.
  set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_NAME "libqvl-array1")
  set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_SECTION "libs")
  set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_DEPENDS "libqvl1 (>= ${qvl_deb_version})")
  set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_CONTROL_EXTRA "${qvl_deb_dir}/triggers")
  set(CPACK_DEBIAN_ARRAYRUNTIME_DESCRIPTION "bit-exact single-precision 3-D math library - array forms
${qvl_about}

This package holds the array library: every function of libqvl over
arrays with strides, each element bit for bit the function's result.")
  set(CPACK_DEBIAN_ARRAYDEVELOPMENT_PACKAGE_NAME "libqvl-array-dev")
  set(CPACK_DEBIAN_ARRAYDEVELOPMENT_PACKAGE_SECTION "libdevel")
  set(CPACK_DEBIAN_ARRAYDEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_ARRAYDEVELOPMENT_PACKAGE_DEPENDS
    "libqvl-array1 (= ${qvl_deb_version}), libqvl-dev (= ${qvl_deb_version})")
  set(CPACK_DEBIAN_ARRAYDEVELOPMENT_DESCRIPTION "bit-exact single-precision 3-D math library - array development files
${qvl_about}

This package holds what building against the array library takes: the C
header qvl-array.h, the libqvl-array.so link, the CMake package's
component array (find_package(qvl COMPONENTS array), target qvl::array)
and the pkg-config file qvl-array.pc.")

  # The packages are Multi-Arch: same when the library lies in the multiarch directory
  # (/usr/lib/<triplet>, as GNUInstallDirs chooses for the prefix /usr on Debian): their
  # architecture-dependent files are then in architecture-specific paths and the shared ones
  # (headers, documentation) are the same on every architecture.
  set(QVL_DEB_MULTIARCH OFF)
  if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib/${CMAKE_LIBRARY_ARCHITECTURE}")
    set(QVL_DEB_MULTIARCH ON)
  endif()

  # /usr/share/doc/<package>/copyright, in Debian's machine-readable format.
  file(READ "${PROJECT_SOURCE_DIR}/LICENSE" qvl_license)
  if(NOT qvl_license MATCHES "Copyright \\(c\\) ([^\n]+)\n+(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE: no copyright line followed by the licence text")
  endif()
  set(qvl_copyright_holder "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "\n\n" "\n.\n" qvl_license_text "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "\n" "\n " qvl_license_text " ${qvl_license_text}")
  file(WRITE "${qvl_deb_dir}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: qvl

Files: *
Copyright: ${qvl_copyright_holder}
License: Expat

License: Expat
${qvl_license_text}
")

  # /usr/share/doc/<package>/changelog.gz: the Debian changelog of this native package, one
  # entry for this version with the date and the "Results:" line of its section in
  # CHANGELOG.md. A version without a section yet (work towards the next release) gets the
  # time of the build, or SOURCE_DATE_EPOCH.
  file(READ "${PROJECT_SOURCE_DIR}/CHANGELOG.md" qvl_changelog)
  string(REPLACE "." "\\." qvl_version_regex "${PROJECT_VERSION}")
  if(qvl_changelog MATCHES
     "\n## ${qvl_version_regex}[^0-9\n]+([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\n+(Results:[^\n]*(\n[^\n]+)*)")
    set(qvl_results "${CMAKE_MATCH_4}")
    math(EXPR qvl_y "${CMAKE_MATCH_1}")
    math(EXPR qvl_m "${CMAKE_MATCH_2}")
    math(EXPR qvl_d "${CMAKE_MATCH_3}")
    # Days since 1970-01-01 of the proleptic Gregorian date, counted from March so that the
    # leap day ends the year.
    if(qvl_m LESS_EQUAL 2)
      math(EXPR qvl_y "${qvl_y} - 1")
      math(EXPR qvl_mp "${qvl_m} + 9")
    else()
      math(EXPR qvl_mp "${qvl_m} - 3")
    endif()
    math(EXPR qvl_days "${qvl_y} * 365 + ${qvl_y} / 4 - ${qvl_y} / 100 + ${qvl_y} / 400 + (153 * ${qvl_mp} + 2) / 5 + ${qvl_d} - 1 - 719468")
    math(EXPR qvl_weekday "(${qvl_days} + 4) % 7")
    set(qvl_names Sun Mon Tue Wed Thu Fri Sat)
    list(GET qvl_names ${qvl_weekday} qvl_weekday)
    math(EXPR qvl_month "${CMAKE_MATCH_2} - 1")
    set(qvl_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET qvl_names ${qvl_month} qvl_month)
    set(qvl_date "${qvl_weekday}, ${CMAKE_MATCH_3} ${qvl_month} ${CMAKE_MATCH_1} 00:00:00 +0000")
  else()
    set(qvl_results "Results: not released yet.")
    string(TIMESTAMP qvl_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  endif()
  string(REGEX REPLACE "[ \n]+" " " qvl_results "${qvl_results}")
  set(qvl_entry "  * QVL ${PROJECT_VERSION}. ${qvl_results}")
  # Wrapped at 80 columns, continuation lines indented under the text.
  string(REGEX REPLACE "(.{1,78})( |$)" "\\1\n    " qvl_entry "${qvl_entry}")
  string(REGEX REPLACE "\n +$" "" qvl_entry "${qvl_entry}")
  file(WRITE "${qvl_deb_dir}/changelog"
"qvl (${qvl_deb_version}) unstable; urgency=medium

${qvl_entry}

 -- ${QVL_PACKAGE_MAINTAINER}  ${qvl_date}
")
  # gzip -9n: the best compression and no name or time stamp in the header, so that the file is
  # the same on every build and every architecture.
  execute_process(COMMAND "${QVL_GZIP}" -9nf "${qvl_deb_dir}/changelog" RESULT_VARIABLE qvl_rc)
  if(NOT qvl_rc EQUAL 0)
    message(FATAL_ERROR "gzip of ${qvl_deb_dir}/changelog failed")
  endif()

  # lintian's library-not-linked-against-libc does not apply: the library calls no function of
  # the C library itself, only those eight of libm (the ABI test holds it to that list), so
  # --as-needed leaves libm.so.6 as its one dependency; dpkg-shlibdeps still gives the package
  # its dependency on libc6, the package that holds libm.
  file(WRITE "${qvl_deb_dir}/libqvl1.lintian-overrides"
"# libqvl calls only libm's sinf, cosf, tanf, acosf, atanf, expf, logf and sqrtf,
# no function of libc itself: libm.so.6, which depends on libc.so.6, is all it
# needs.
libqvl1: library-not-linked-against-libc [usr/lib/*libqvl.so.1.0.0]
")

  # The same for libqvl-array1, which needs libqvl.so.1 alone.
  file(WRITE "${qvl_deb_dir}/libqvl-array1.lintian-overrides"
"# libqvl-array calls only libqvl's functions, no function of libc: libqvl.so.1
# is all it needs.
libqvl-array1: library-not-linked-against-libc [usr/lib/*libqvl-array.so.1.0.0]
")

  set(qvl_deb_packages "Runtime:libqvl1" "Development:libqvl-dev")
  if(TARGET qvl_array)
    list(APPEND qvl_deb_packages "ArrayRuntime:libqvl-array1" "ArrayDevelopment:libqvl-array-dev")
    install(FILES "${qvl_deb_dir}/libqvl-array1.lintian-overrides"
      DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME libqvl-array1
      COMPONENT ArrayRuntime EXCLUDE_FROM_ALL)
  endif()
  foreach(qvl_pair IN LISTS qvl_deb_packages)
    string(REPLACE ":" ";" qvl_pair "${qvl_pair}")
    list(GET qvl_pair 0 qvl_component)
    list(GET qvl_pair 1 qvl_package)
    install(FILES "${qvl_deb_dir}/copyright" "${qvl_deb_dir}/changelog.gz"
      DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${qvl_package}"
      COMPONENT ${qvl_component} EXCLUDE_FROM_ALL)
  endforeach()
  install(FILES "${qvl_deb_dir}/libqvl1.lintian-overrides"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME libqvl1
    COMPONENT Runtime EXCLUDE_FROM_ALL)

  # Per-generator settings and the finishing of the built .deb files.
  configure_file("${CMAKE_CURRENT_LIST_DIR}/QvlCPackOptions.cmake.in"
    "${PROJECT_BINARY_DIR}/QvlCPackOptions.cmake" @ONLY)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/QvlDebPostBuild.cmake.in"
    "${PROJECT_BINARY_DIR}/QvlDebPostBuild.cmake" @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/QvlCPackOptions.cmake")
endif()

include(CPack)
