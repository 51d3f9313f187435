# How the library's code is compiled, for every target that compiles src/qvl.cpp: the library
# itself and the compile check of its portable code path (tests/CMakeLists.txt), so that the
# check sees the code as the library's build does.
#
# qvl_library_flags(<target> [SCALAR])
#   SCALAR compiles the portable code path (QVL_SCALAR) whatever the option says.
include_guard(GLOBAL)
include(QvlFloatingPoint)

function(qvl_library_flags target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SCALAR" "" "")
  set(scalar ${QVL_SCALAR})
  if(arg_SCALAR)
    set(scalar ON)
  endif()

  set_target_properties(${target} PROPERTIES
    CXX_STANDARD 17
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

  target_compile_definitions(${target} PRIVATE QVL_BUILDING $<$<BOOL:${scalar}>:QVL_SCALAR>
    $<$<BOOL:${QVL_BUILTIN_MATH}>:QVL_BUILTIN_MATH>
    $<$<BOOL:${QVL_BUILTIN_SQRT_PORTABLE}>:QVL_BUILTIN_SQRT_PORTABLE>)
  qvl_exact_float(${target})

  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE
      -fno-exceptions -fno-rtti
      # Internal calls reach the library's own definitions and may be inlined.
      -fno-semantic-interposition
      # The wrappers must call the C library's own functions at run time, one call each:
      # no folding of sinf(constant) at build time, no merging of a sinf/cosf pair into sincosf.
      -fno-builtin-sinf -fno-builtin-cosf -fno-builtin-tanf -fno-builtin-acosf
      -fno-builtin-atanf -fno-builtin-expf -fno-builtin-logf
      # The arithmetic follows the caller's rounding mode as written: without this, compilers
      # may rewrite (-a) x b as -(a x b), which is the same value only when rounding to nearest
      # or toward zero.
      -frounding-math
      # No vector code but the written SIMD versions: the auto-vectorizers build two-float
      # vectors in XMM registers whose other lanes hold whatever the caller left there, and
      # their arithmetic raises exception flags (overflow, invalid) that the formula does not
      # raise.
      $<$<CXX_COMPILER_ID:GNU>:-fno-tree-vectorize>
      $<$<CXX_COMPILER_ID:Clang>:-fno-vectorize -fno-slp-vectorize>
      -Wall -Wextra -Wpedantic)
    if(QVL_BUILTIN_MATH)
      # The square root builtin is the instruction alone, at every optimisation level, only
      # when it need not set errno for a negative x; otherwise the compiler keeps a call to the
      # C library's sqrtf for that case.
      target_compile_options(${target} PRIVATE -fno-math-errno)
    endif()
  endif()
endfunction()
