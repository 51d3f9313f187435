# Install rules for the library and the files that let other projects consume it:
#   <includedir>/qvl.h, and qvl.hpp, its C++ operators and named functions
#   <libdir>/libqvl.so.1.0.0, its SONAME link libqvl.so.1 and the development link libqvl.so
#   <libdir>/cmake/qvl/qvlConfig.cmake, qvlConfigVersion.cmake, qvlTargets*.cmake (target qvl::qvl)
#   <libdir>/pkgconfig/qvl.pc
# and the array library beside it, in components of its own (ArrayRuntime, ArrayDevelopment):
#   <includedir>/qvl-array.h
#   <libdir>/libqvl-array.so.1.0.0, libqvl-array.so.1 and libqvl-array.so
#   <libdir>/cmake/qvl/qvlArrayTargets*.cmake (target qvl::array, the package's component array)
#   <libdir>/pkgconfig/qvl-array.pc
#
# Every installed file finds the others relative to its own location, so an installed tree can be
# moved or unpacked anywhere (a tarball, a DESTDIR staging area, a .deb extracted with dpkg-deb -x).
include_guard(GLOBAL)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QVL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/qvl" CACHE STRING
  "Where to install the CMake package files, relative to the prefix")
set(QVL_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig" CACHE STRING
  "Where to install qvl.pc, relative to the prefix")
mark_as_advanced(QVL_INSTALL_CMAKEDIR QVL_INSTALL_PKGCONFIGDIR)

# The shared library goes in the Runtime component; what only a developer needs (the header, the
# unversioned link, the import library on Windows, the package files) in Development.
install(TARGETS qvl EXPORT qvlTargets
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Runtime
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Runtime
    NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Development)
install(FILES "${PROJECT_SOURCE_DIR}/include/qvl.h" "${PROJECT_SOURCE_DIR}/include/qvl.hpp"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" COMPONENT Development)

# CMake package: find_package(qvl CONFIG) gives the imported target qvl::qvl, whose include
# directory comes with it as a usage requirement.
install(EXPORT qvlTargets
  NAMESPACE qvl::
  FILE qvlTargets.cmake
  DESTINATION "${QVL_INSTALL_CMAKEDIR}"
  COMPONENT Development)
configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/qvlConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/qvlConfig.cmake"
  INSTALL_DESTINATION "${QVL_INSTALL_CMAKEDIR}"
  NO_SET_AND_CHECK_MACRO)
# Versions 1.x are interchangeable; a 2.0 would change the interface. The version file also
# rejects a package built for another pointer size.
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/qvlConfigVersion.cmake"
  VERSION "${PROJECT_VERSION}"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/qvlConfig.cmake"
  "${PROJECT_BINARY_DIR}/qvlConfigVersion.cmake"
  DESTINATION "${QVL_INSTALL_CMAKEDIR}"
  COMPONENT Development)

# pkg-config: the prefix is found from the .pc file's own directory (${pcfiledir}), so the file
# holds no absolute path. Relative install directories are written relative to that prefix;
# a directory given as an absolute path is taken as it is.
function(_qvl_pc_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "\${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
if(IS_ABSOLUTE "${QVL_INSTALL_PKGCONFIGDIR}")
  set(QVL_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _qvl_up "/qvl-prefix/${QVL_INSTALL_PKGCONFIGDIR}" "/qvl-prefix")
  string(REGEX REPLACE "/$" "" _qvl_up "${_qvl_up}")
  set(QVL_PC_PREFIX "\${pcfiledir}/${_qvl_up}")
endif()
_qvl_pc_path(QVL_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
_qvl_pc_path(QVL_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/qvl.pc.in" "${PROJECT_BINARY_DIR}/qvl.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/qvl.pc"
  DESTINATION "${QVL_INSTALL_PKGCONFIGDIR}"
  COMPONENT Development)

# The array library: a package component of its own, so that it can be installed or left out
# as a whole (Debian's libqvl-array1 and libqvl-array-dev). qvlConfig.cmake includes its targets
# where they are installed: find_package(qvl COMPONENTS array) requires them.
if(TARGET qvl_array)
  install(TARGETS qvl_array EXPORT qvlArrayTargets
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT ArrayRuntime
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT ArrayRuntime
      NAMELINK_COMPONENT ArrayDevelopment
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT ArrayDevelopment)
  install(FILES "${PROJECT_SOURCE_DIR}/include/qvl-array.h"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" COMPONENT ArrayDevelopment)
  install(EXPORT qvlArrayTargets
    NAMESPACE qvl::
    FILE qvlArrayTargets.cmake
    DESTINATION "${QVL_INSTALL_CMAKEDIR}"
    COMPONENT ArrayDevelopment)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/qvl-array.pc.in" "${PROJECT_BINARY_DIR}/qvl-array.pc"
    @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/qvl-array.pc"
    DESTINATION "${QVL_INSTALL_PKGCONFIGDIR}"
    COMPONENT ArrayDevelopment)
endif()
