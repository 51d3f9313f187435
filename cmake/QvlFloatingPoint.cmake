# Floating-point discipline for every target that computes results.
#
# Each sum, product and quotient must be rounded to single precision on its own, in the written
# order, whatever the optimiser does: no contraction into fused multiply-add (GCC contracts by
# default on some targets, and -march=native brings FMA on x86-64), no fast-math reassociation,
# and on 32-bit x86 no x87 excess precision.
function(qvl_exact_float target)
  if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang" OR CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$" OR
       (CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND CMAKE_SIZEOF_VOID_P EQUAL 4))
      target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
    endif()
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /fp:precise /fp:contract-)
  endif()
endfunction()
