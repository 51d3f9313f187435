# Reads the built library's machine code and checks that no formula was contracted: a fused
# multiply-add (vfmadd..., fmadd, ...) appears only where the built-in math's FMA variant computes
# its own sinf ... logf, never in the 84 formulas' own arithmetic.
#   - Without the built-in math (BUILTIN_MATH=OFF): no fused instruction at all.
#   - With it: only in the FMA variant's functions (qvl_fma_*, the instantiations for Fused, or,
#     where the variant is compiled in, the exports that compute with the math: the seven
#     functions, QVL_PowerF and the four builders, tagged /* math */ in src/qvl-functions.def),
#     and each builder whose math went inline holds exactly its math's: QVL_Slerp those of
#     QVL_ACosF and three QVL_SinF, QVL_Perspective QVL_TanF's, QVL_PowerF those of QVL_ExpF and
#     QVL_LogF, QVL_Rotate as many as QVL_QuaternionFromAxisAngle (the sine and cosine of one
#     angle).
# Usage: cmake -DLIBRARY=... -DOBJDUMP=... -DBUILTIN_MATH=ON|OFF -P check_fused.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/abi_common.cmake")
abi_require(check_fused.cmake LIBRARY OBJDUMP BUILTIN_MATH)

execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn "${LIBRARY}"
  OUTPUT_VARIABLE code RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -d ${LIBRARY} failed (${rc})")
endif()
string(REPLACE ";" "," code "${code}")
string(REPLACE "\n" ";" lines "${code}")

# The fused multiply-adds of x86 (FMA3), aarch64, riscv64 and POWER.
set(fused_mnemonic "^(v?fn?m(add|sub)[0-9a-z.]*|fml[as][0-9a-z.]*|xv?n?m(add|sub)[a-z]*)$")
set(function "")
set(functions "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ <(.*)>:$")
    set(function "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ *[0-9a-f]+:\t([a-z0-9.]+)")
    if(CMAKE_MATCH_1 MATCHES "${fused_mnemonic}")
      if(NOT DEFINED count_${function})
        set(count_${function} 0)
        list(APPEND functions "${function}")
      endif()
      math(EXPR count_${function} "${count_${function}} + 1")
    endif()
  endif()
endforeach()

# The FMA variant's functions, by name: the exports that compute with the math are the list's
# /* math */ entries (math_exports.cmake, which tools/generate.py writes from it).
include("${CMAKE_CURRENT_LIST_DIR}/math_exports.cmake")
list(JOIN qvl_math_exports "|" math_names)
set(variant "qvl_fma_|Fused|^QVL_(${math_names})(_Registers)?$")
foreach(f IN LISTS functions)
  if(NOT BUILTIN_MATH)
    fail("${f}: ${count_${f}} fused multiply-adds in a build whose formulas have none")
  elseif(NOT f MATCHES "${variant}" OR f MATCHES "Separate|baseline")
    fail("${f}: ${count_${f}} fused multiply-adds outside the FMA variant of the math")
  endif()
endforeach()

# The count of the variant's function for Name: its entry (qvl_fma_SinF), its instantiation for
# Fused (the builders) or the export itself where the variant is compiled in; 0 when none has any.
function(fused_count out name)
  set(n 0)
  foreach(f IN LISTS functions)
    if(f MATCHES "^qvl_fma_${name}$|^QVL_${name}(_Registers)?$|QVL_${name}_Variant.*Fused")
      set(n ${count_${f}})
    endif()
  endforeach()
  set(${out} ${n} PARENT_SCOPE)
endfunction()

function(expect_sum builder expected)
  fused_count(have ${builder})
  if(have GREATER 0 AND NOT have EQUAL expected)
    fail("QVL_${builder}: ${have} fused multiply-adds, its math has ${expected}: its own formula was contracted")
  endif()
endfunction()

if(BUILTIN_MATH)
  foreach(name SinF TanF ACosF ExpF LogF QuaternionFromAxisAngle)
    fused_count(${name} ${name})
  endforeach()
  math(EXPR slerp "${ACosF} + 3 * ${SinF}")
  math(EXPR power "${ExpF} + ${LogF}")
  expect_sum(Slerp ${slerp})
  expect_sum(Perspective ${TanF})
  expect_sum(PowerF ${power})
  expect_sum(Rotate ${QuaternionFromAxisAngle})
endif()

list(LENGTH functions n)
message(STATUS "functions with fused multiply-adds: ${n}")
if(failed)
  message(FATAL_ERROR "fused multiply-add check failed for ${LIBRARY}")
endif()
