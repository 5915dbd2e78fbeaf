# Checks the #include lines of src/ against the layers, host -> machine -> core (see
# src/CMakeLists.txt): a file may include its own layer and the ones below, never one above.
# Devices reach the processor only through its small interface: a machine file may include of
# the core only the headers listed below (the schedule, machine/machine.cpp, also the
# dispatcher's core/exec.h). The interpreter (core/m68k) includes nothing outside itself.
# Run as: cmake -DSRC=<src folder> -P check_layers.cmake. Prints the count of includes between
# each pair of layers; fails with the offending lines.
cmake_minimum_required(VERSION 3.25)
set(below_core none)
set(below_machine core)
set(below_host core machine)
set(below_translated core machine)
set(core_headers_for_devices core/cpu_state.h core/fatal.h core/memory.h core/processor_port.h)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(violations)
set(edge_names)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" layer ${file})
  if(NOT DEFINED below_${layer})
    continue()
  endif()
  file(STRINGS ${SRC}/${file} lines REGEX "^#include \"")
  foreach(line ${lines})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target ${line})
    string(REGEX MATCH "^[^/]+" to ${target})
    if(NOT DEFINED below_${to})
      continue()  # a header of the same folder or of a library outside src/
    endif()
    set(edge ${layer}_to_${to})
    if(NOT DEFINED count_${edge})
      set(count_${edge} 0)
      list(APPEND edge_names ${edge})
    endif()
    math(EXPR count_${edge} "${count_${edge}} + 1")
    if(file MATCHES "^core/m68k/" AND NOT target MATCHES "^core/m68k/")
      list(APPEND violations "${file}: ${line} (the interpreter includes only itself)")
    elseif(NOT to STREQUAL layer AND NOT to IN_LIST below_${layer})
      list(APPEND violations "${file}: ${line} (${layer} may not include ${to})")
    elseif(layer STREQUAL "machine" AND to STREQUAL "core"
           AND NOT target IN_LIST core_headers_for_devices
           AND NOT (file STREQUAL "machine/machine.cpp" AND target STREQUAL "core/exec.h"))
      list(APPEND violations "${file}: ${line} (devices use core/processor_port.h)")
    endif()
  endforeach()
endforeach()

list(SORT edge_names)
foreach(edge ${edge_names})
  string(REPLACE "_to_" " -> " shown ${edge})
  message(STATUS "${shown}: ${count_${edge}} includes")
endforeach()
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "includes against the layers:\n  ${text}")
endif()
