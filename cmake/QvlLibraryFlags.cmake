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
    # The unit's options, each with the reason for it, are in compile-flags.txt.
    qvl_compile_flags(unit options)
    target_compile_options(${target} PRIVATE ${options})
  endif()
endfunction()
