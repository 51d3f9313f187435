# Writes qvl-sys/src/functions.rs, the Rust side of the one list of functions: the extern "C"
# declarations of the 84 functions and the macro for_each_function!, which hands the same list
# to other Rust code (the corpus replay builds its call table from it). The file is committed,
# so that the crates build from a packaged source tree without the list beside them; run this
# script after changing src/qvl-functions.def:
#
#   cmake -P bindings/rust/generate.cmake
#
# With -DCHECK=ON it writes nothing and fails if the committed file differs from what it would
# write (the test rust_bindings_list). LIST and OUTPUT default to the repository's paths.
cmake_minimum_required(VERSION 3.25)
get_filename_component(_here "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
if(NOT DEFINED LIST)
  set(LIST "${_here}/../../src/qvl-functions.def")
endif()
if(NOT DEFINED OUTPUT)
  set(OUTPUT "${_here}/qvl-sys/src/functions.rs")
endif()
get_filename_component(LIST "${LIST}" ABSOLUTE)
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)

# C types of the list to Rust types: in the declarations (inside the crate) and in the macro,
# whose expansion happens in other crates and so names the records through $crate.
set(_records QvlBool QvlVec2 QvlVec3 QvlVec4 QvlQuaternion QvlMat4)
function(rust_type c_type out macro_out)
  if(c_type STREQUAL "float")
    set(r "f32")
    set(m "f32")
  elseif(c_type STREQUAL "int32_t")
    set(r "i32")
    set(m "i32")
  elseif(c_type IN_LIST _records)
    set(r "${c_type}")
    set(m "$crate::${c_type}")
  else()
    message(FATAL_ERROR "${LIST}: no Rust type for the C type '${c_type}'")
  endif()
  set(${out} "${r}" PARENT_SCOPE)
  set(${macro_out} "${m}" PARENT_SCOPE)
endfunction()

file(STRINGS "${LIST}" lines REGEX "^QVL_FUNCTION")
set(declarations "")
set(entries "")
set(names "")
set(family_now "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^QVL_FUNCTION([0-9]+)\\(([^()]*)\\)[ \t]*$")
    message(FATAL_ERROR "${LIST}: not of the form QVL_FUNCTION<n>(Family, Result, Name, ...): "
      "${line}")
  endif()
  set(arity "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" fields "${CMAKE_MATCH_2}")
  set(words "")
  foreach(field IN LISTS fields)
    string(STRIP "${field}" field)
    if(NOT field MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${LIST}: '${field}' is not a single identifier in: ${line}")
    endif()
    list(APPEND words "${field}")
  endforeach()
  list(LENGTH words count)
  math(EXPR expected "3 + 2 * ${arity}")
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${LIST}: QVL_FUNCTION${arity} takes ${arity} type and parameter "
      "pairs: ${line}")
  endif()
  list(GET words 0 family)
  list(GET words 1 result)
  list(GET words 2 name)
  if(NOT name MATCHES "^QVL_")
    message(FATAL_ERROR "${LIST}: ${name} is not an exported name (QVL_...): ${line}")
  endif()
  if(name IN_LIST names)
    message(FATAL_ERROR "${LIST}: ${name} is listed twice")
  endif()
  list(APPEND names "${name}")

  set(parameters "")
  set(macro_parameters "")
  if(arity GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 3 ${last} 2)
      math(EXPR next "${index} + 1")
      list(GET words ${index} type)
      list(GET words ${next} parameter)
      rust_type("${type}" r m)
      list(APPEND parameters "${parameter}: ${r}")
      list(APPEND macro_parameters "${parameter}: ${m}")
    endforeach()
  endif()
  list(JOIN parameters ", " parameters)
  list(JOIN macro_parameters ", " macro_parameters)
  rust_type("${result}" r m)

  if(NOT family STREQUAL family_now)
    if(NOT family_now STREQUAL "")
      string(APPEND declarations "\n")
    endif()
    string(APPEND declarations "    // ${family}\n")
    set(family_now "${family}")
  endif()
  string(APPEND declarations "    pub fn ${name}(${parameters}) -> ${r};\n")
  string(APPEND entries "            (${family}, ${name}, ${m}, (${macro_parameters})),\n")
endforeach()
list(LENGTH names function_count)

set(text "// The functions of src/qvl-functions.def, in its order. Generated from the list by
// bindings/rust/generate.cmake: change the list and run `cmake -P bindings/rust/generate.cmake`
// instead of editing this file; the test rust_bindings_list fails while the two disagree.

/// The number of exported functions.
pub const FUNCTION_COUNT: usize = ${function_count};

extern \"C\" {
${declarations}}

/// Expands to `callback! { (Family, QVL_Name, Result, (Parameter: Type, ...)), ... }` with
/// every function of the list, in its order: the list itself, for code that needs one entry
/// per function (call tables, symbol checks). The records are named through this crate.
///
/// ```
/// macro_rules! names {
///     (\$((\$family:ident, \$name:ident, \$result:ty, (\$(\$parameter:ident: \$type:ty),*))),* \$(,)?) => {
///         [\$(stringify!(\$name)),*]
///     };
/// }
/// let names = qvl_sys::for_each_function!(names);
/// assert_eq!(names.len(), qvl_sys::FUNCTION_COUNT);
/// assert_eq!(names[0], \"QVL_SinF\");
/// ```
#[macro_export]
macro_rules! for_each_function {
    (\$callback:ident) => {
        \$callback! {
${entries}        }
    };
}
")

if(CHECK)
  if(NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "${OUTPUT} is missing: run cmake -P ${_here}/generate.cmake")
  endif()
  file(READ "${OUTPUT}" committed)
  if(NOT committed STREQUAL text)
    message(FATAL_ERROR "${OUTPUT} differs from what ${LIST} gives: run "
      "cmake -P ${_here}/generate.cmake and commit the result")
  endif()
  message(STATUS "${OUTPUT} matches the list: ${function_count} functions")
else()
  file(WRITE "${OUTPUT}" "${text}")
  message(STATUS "wrote ${OUTPUT}: ${function_count} functions")
endif()
