# Floating-point discipline for every target that computes results.
#
# Each sum, product and quotient must be rounded to single precision on its own, in the written
# order, whatever the optimiser does. The GCC and Clang options that see to it, and the other
# options of the library's unit, are listed in compile-flags.txt beside this file, which the Rust
# crate's bundled build reads too.
set(_qvl_compile_flags_file "${CMAKE_CURRENT_LIST_DIR}/compile-flags.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${_qvl_compile_flags_file}")

# qvl_compile_flags(<set> <variable>): the options of one set of compile-flags.txt (`exact`,
# `unit`) whose conditions hold in this build, in their order. A compiler's options become
# generator expressions on the C++ compiler's identity, as the file's GCC and Clang lines are
# about the library's unit, which is C++.
function(qvl_compile_flags set variable)
  file(STRINGS "${_qvl_compile_flags_file}" lines REGEX "^[^#]")
  set(result "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([a-z0-9 -]+):(.*)$")
      message(FATAL_ERROR "${_qvl_compile_flags_file}: not `SET [CONDITION...]: OPTIONS`: ${line}")
    endif()
    set(options "${CMAKE_MATCH_2}")
    separate_arguments(conditions UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(POP_FRONT conditions first)
    if(NOT first STREQUAL set)
      continue()
    endif()
    separate_arguments(options UNIX_COMMAND "${options}")
    set(holds TRUE)
    set(compiler "")
    foreach(condition IN LISTS conditions)
      if(condition STREQUAL "gnu")
        set(compiler GNU)
      elseif(condition STREQUAL "clang")
        set(compiler Clang)
      elseif(condition STREQUAL "x86-32")
        if(NOT (CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$" OR
                (CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND
                 CMAKE_SIZEOF_VOID_P EQUAL 4)))
          set(holds FALSE)
        endif()
      elseif(condition STREQUAL "builtin-math")
        if(NOT QVL_BUILTIN_MATH)
          set(holds FALSE)
        endif()
      else()
        message(FATAL_ERROR "${_qvl_compile_flags_file}: unknown condition ${condition}: ${line}")
      endif()
    endforeach()
    if(NOT holds)
      continue()
    endif()
    foreach(option IN LISTS options)
      if(compiler)
        list(APPEND result "$<$<CXX_COMPILER_ID:${compiler}>:${option}>")
      else()
        list(APPEND result "${option}")
      endif()
    endforeach()
  endforeach()
  set(${variable} "${result}" PARENT_SCOPE)
endfunction()

function(qvl_exact_float target)
  if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang" OR CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    qvl_compile_flags(exact options)
    target_compile_options(${target} PRIVATE ${options})
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /fp:precise /fp:contract-)
  endif()
endfunction()
