# Run after a link check links (src/CMakeLists.txt): fails on every weak reference of the given
# objects that the link left undefined. A weak declaration links without its definition (the
# address reads as null), so the link alone lets a call up a layer through one pass; in the
# executable such a symbol is still undefined and bears no library's version, where one that a
# system library resolves does (name@VERSION). The C runtime's own weak references are not in
# the objects, so they are not looked at.
#
# Run as: cmake -DNM=<nm> -DEXECUTABLE=<linked program> -DOBJECTS=<object>;... -P
# check_weak_references.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} -P --undefined-only ${OBJECTS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE object_symbols ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on the objects of ${EXECUTABLE}: ${err}")
endif()
# Mangled names hold no space, semicolon or bracket: one list element each.
string(REGEX MATCHALL "[^ \n]+ [wv] *\n" weak_lines "${object_symbols}")
if(NOT weak_lines)
  return()
endif()

execute_process(COMMAND ${NM} -P ${EXECUTABLE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE program_symbols ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${EXECUTABLE}: ${err}")
endif()
string(PREPEND program_symbols "\n")

set(undefined)
foreach(line ${weak_lines})
  string(REGEX REPLACE " .*" "" name "${line}")
  foreach(type w v U)
    string(FIND "${program_symbols}" "\n${name} ${type}" at)
    if(NOT at EQUAL -1)
      list(APPEND undefined ${name})
      break()
    endif()
  endforeach()
endforeach()
if(NOT undefined)
  return()
endif()

list(REMOVE_DUPLICATES undefined)
get_filename_component(binutils "${NM}" DIRECTORY)
find_program(CXXFILT c++filt HINTS "${binutils}")
if(CXXFILT)
  execute_process(COMMAND ${CXXFILT} ${undefined} OUTPUT_VARIABLE shown)
  string(STRIP "${shown}" shown)
else()
  list(JOIN undefined "\n" shown)
endif()
string(REPLACE "\n" "\n  " shown "${shown}")
get_filename_component(program "${EXECUTABLE}" NAME)
message(FATAL_ERROR
        "${program}: weak references left undefined, each a call up a layer:\n  ${shown}")
