# Reads src/qvl-functions.def, the one list of exported functions, into CMake: the configure
# step writes the export list from it, and check_header.cmake holds the header to it.
#
#   qvl_read_function_list(<file> <prefix>)
#
# sets in the caller's scope
#   <prefix>_NAMES               the exported names, in the list's order;
#   <prefix>_<name>_FAMILY       the function's family;
#   <prefix>_<name>_DECLARATION  "Result Name(Type Parameter, ...)", or "Result Name(void)",
#                                spaced as the header writes its declarations.
# The entries are the lines that begin with QVL_FUNCTION; one that is not of the form
# QVL_FUNCTION<n>(Family, Result, Name, Type1, Parameter1, ...) with n pairs of single
# identifiers, or that repeats a name, stops with an error, so a slip in the list fails the
# configure step instead of dropping a function from the export list.

function(qvl_read_function_list file prefix)
  file(STRINGS "${file}" lines REGEX "^QVL_FUNCTION")
  set(names "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^QVL_FUNCTION([0-9]+)\\(([^()]*)\\)[ \t]*$")
      message(FATAL_ERROR
        "${file}: not of the form QVL_FUNCTION<n>(Family, Result, Name, Type, Parameter, ...): "
        "${line}")
    endif()
    set(arity "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" fields "${CMAKE_MATCH_2}")
    set(words "")
    foreach(field IN LISTS fields)
      string(STRIP "${field}" field)
      if(NOT field MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "${file}: '${field}' is not a single identifier in: ${line}")
      endif()
      list(APPEND words "${field}")
    endforeach()
    list(LENGTH words count)
    math(EXPR expected "3 + 2 * ${arity}")
    if(NOT count EQUAL expected)
      message(FATAL_ERROR "${file}: QVL_FUNCTION${arity} takes family, result, name and ${arity} "
        "type and parameter pairs: ${line}")
    endif()
    list(GET words 0 family)
    list(GET words 1 result)
    list(GET words 2 name)
    if(NOT name MATCHES "^QVL_")
      message(FATAL_ERROR "${file}: ${name} is not an exported name (QVL_...): ${line}")
    endif()
    if(name IN_LIST names)
      message(FATAL_ERROR "${file}: ${name} is listed twice")
    endif()
    set(parameters "")
    if(arity EQUAL 0)
      set(parameters "void")
    else()
      math(EXPR last "${count} - 1")
      foreach(index RANGE 3 ${last} 2)
        math(EXPR next "${index} + 1")
        list(GET words ${index} type)
        list(GET words ${next} parameter)
        list(APPEND parameters "${type} ${parameter}")
      endforeach()
      list(JOIN parameters ", " parameters)
    endif()
    list(APPEND names "${name}")
    set(${prefix}_${name}_FAMILY "${family}" PARENT_SCOPE)
    set(${prefix}_${name}_DECLARATION "${result} ${name}(${parameters})" PARENT_SCOPE)
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${file}: no QVL_FUNCTION entries")
  endif()
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
endfunction()
