# MPFR (Debian: libmpfr-dev) as the imported target qvl_mpfr, where it is found: the reference
# for the built-in correctly rounded math.
if(NOT TARGET qvl_mpfr)
  find_path(QVL_MPFR_INCLUDE_DIR mpfr.h)
  find_library(QVL_MPFR_LIBRARY mpfr)
  find_library(QVL_GMP_LIBRARY gmp)
  if(QVL_MPFR_INCLUDE_DIR AND QVL_MPFR_LIBRARY AND QVL_GMP_LIBRARY)
    add_library(qvl_mpfr INTERFACE IMPORTED GLOBAL)
    target_include_directories(qvl_mpfr INTERFACE "${QVL_MPFR_INCLUDE_DIR}")
    target_link_libraries(qvl_mpfr INTERFACE "${QVL_MPFR_LIBRARY}" "${QVL_GMP_LIBRARY}")
  endif()
endif()
