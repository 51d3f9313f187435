# Binary packages with CPack: a .tar.gz of the installed tree and, on Debian-like hosts, a .deb.
#
#   cmake --workflow --preset package      (configure, build and package into build/package/)
#
# The .deb is one package named "qvl" holding the run-time library and the development files
# together (header, libqvl.so link, CMake package, qvl.pc), exactly what the tarball holds.
# Debian's libqvl1 name promises a run-time-only package that can sit beside a future
# libqvl2; a package that also ships the unversioned libqvl.so and the header cannot keep that
# promise, so it does not take the name.
include_guard(GLOBAL)

set(QVL_PACKAGE_MAINTAINER "The QVL developers" CACHE STRING
  "Maintainer field of the Debian package: \"Name <email>\"")

set(CPACK_PACKAGE_NAME "qvl")
set(CPACK_PACKAGE_VENDOR "The QVL developers")
set(CPACK_PACKAGE_CONTACT "${QVL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
QVL is a shared library of single-precision 3-D math with C linkage:
vectors, 4x4 matrices, quaternions and the scalar functions under them.
Every result is fixed to the bit. This package holds the library, its
header, its CMake package and its pkg-config file.]])
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "qvl")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR "TGZ")
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

# The .deb is made for the build machine's own architecture (dpkg names it), so only natively.
find_program(QVL_DPKG NAMES dpkg)
mark_as_advanced(QVL_DPKG)
set(QVL_PACKAGE_DEB OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND QVL_DPKG)
  set(QVL_PACKAGE_DEB ON)
  list(APPEND CPACK_GENERATOR "DEB")
  set(CPACK_DEBIAN_PACKAGE_NAME "qvl")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QVL_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION "libs")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
  # A shlibs control file (so packages built against this one depend on it) and the ldconfig
  # trigger that refreshes the loader cache after installation.
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  # The only dependency is the C library (libm is part of libc6); dpkg-shlibdeps works out the
  # minimum version from the symbol versions the library uses. Without it the dependency is
  # stated, unversioned.
  find_program(QVL_DPKG_SHLIBDEPS NAMES dpkg-shlibdeps)
  mark_as_advanced(QVL_DPKG_SHLIBDEPS)
  if(QVL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
  endif()
endif()

include(CPack)
