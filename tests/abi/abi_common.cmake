# What the three ABI scripts (check_library, check_dll, check_wasm) share: their required
# variables, the list of C math functions the build takes from the platform, and a
# failure that reports and goes on, so that one run shows every broken promise.
#
# abi_require(<script> <variable>...) stops when a variable was not given with -D.
# abi_platform_math() sets PLATFORM_MATH when it was not given: from platform-math.txt beside
# EXPORTS, which the configure step writes from QVL_PLATFORM_MATH (all eight, or none with the
# built-in math), or else all eight.
# fail(<message>...) reports an error and marks the run failed; the script ends with
#   if(failed) message(FATAL_ERROR ...) endif()
function(abi_require script)
  foreach(var IN LISTS ARGN)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${script}: ${var} is not set")
    endif()
  endforeach()
endfunction()

macro(abi_platform_math)
  if(NOT DEFINED PLATFORM_MATH)
    get_filename_component(abi_dir "${EXPORTS}" DIRECTORY)
    if(EXISTS "${abi_dir}/platform-math.txt")
      file(STRINGS "${abi_dir}/platform-math.txt" PLATFORM_MATH REGEX "^[a-z]+$")
    else()
      set(PLATFORM_MATH sinf cosf tanf acosf atanf expf logf sqrtf)
    endif()
  endif()
endmacro()

set(failed FALSE)
macro(fail)
  message(SEND_ERROR ${ARGN})
  set(failed TRUE)
endmacro()
