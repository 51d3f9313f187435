# The test rust_bundled (registered in CMakeLists.txt beside it): the crates with the feature
# `bundled`, which compiles the library into qvl-sys and links it statically, in a process that
# names no library directory.
#
# 1. cargo test: the built-in math's corpus replayed bit for bit through the bundled library,
#    and the safe crate's tests.
# 2. The example mvp, built the same way and run on its own, outside Cargo, with no loader path:
#    it must start (nothing to find at run time) and print the known results, whose shortest
#    round-trip digits stand for their bits.
#
# cmake -DCARGO=... -DMANIFEST=... -DTARGET_DIR=... -P bundled.cmake, with QVL_CORPUS,
# QVL_PLATFORM_MATH, CXX and RUSTC in the environment.
foreach(variable CARGO MANIFEST TARGET_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "bundled.cmake: -D${variable}=... missing")
  endif()
endforeach()
set(ENV{CARGO_TARGET_DIR} "${TARGET_DIR}")
unset(ENV{QVL_LIB_DIR})
unset(ENV{LD_LIBRARY_PATH})

execute_process(
  COMMAND ${CARGO} test --offline --locked --manifest-path ${MANIFEST} --features qvl/bundled
    -- --nocapture
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cargo test --features qvl/bundled failed (${result})")
endif()

execute_process(
  COMMAND ${CARGO} build --offline --locked --manifest-path ${MANIFEST} --features qvl/bundled
    --example mvp
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cargo build --features qvl/bundled --example mvp failed (${result})")
endif()

set(program "${TARGET_DIR}/debug/examples/mvp${CMAKE_EXECUTABLE_SUFFIX}")
execute_process(COMMAND "${program}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(expected "clip Vec4 { x: -5.9604645e-8, y: 0.0, z: 2.0, w: 2.5 }
ndc  Vec4 { x: -2.3841858e-8, y: 0.0, z: 0.8, w: 1.0 }
")
if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
  message(FATAL_ERROR "${program}, run on its own, exited with ${result}:\n${output}${errors}"
    "expected:\n${expected}")
endif()
message(STATUS "the bundled example runs on its own:\n${output}")
