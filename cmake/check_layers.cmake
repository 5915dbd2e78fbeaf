# Checks the includes of src/ (and of the generated routines) against the layers (see
# src/CMakeLists.txt and docs/architecture.md). Every include line, whatever its spacing, quotes
# or angle brackets, is resolved as the compiler does (a quoted name first beside the including
# file, then on the include path: src/ and src/translated/) to the file it names; a file in src/
# counts by its layer, one outside (a library, the standard headers) is not checked. A line that
# names no file in quotes or brackets (a macro, include_next) fails: the check cannot follow it.
#
#   layer       files                        may include, besides its own
#   m68k        core/m68k/                   nothing (the interpreter is a library of its own)
#   ym2610      machine/ym2610/              nothing (the sound chip, likewise)
#   core        core/                        m68k
#   machine     machine/                     ym2610; of core only the headers listed below (the
#                                            schedule, machine/machine.cpp, also core/exec.h)
#   host        host/                        machine, ym2610, core, m68k
#   runtime     translated/runtime/          machine, core, m68k
#   translated  the rest of translated/      runtime, machine, core, m68k
#               (the hand-written routines, the routine index, the game's totals)
#   generated   the generated folder         runtime only; a generated table includes the header
#                                            it fills (listed below)
#   checks      the files at the top of src/ core, m68k, machine (the link checks)
#
# Run as: cmake -DSRC=<src folder> [-DGENERATED=<folder of generated sources>] -P
# check_layers.cmake. Prints the count of includes between each pair of layers; fails with the
# offending lines.
cmake_minimum_required(VERSION 3.25)

set(may_m68k)
set(may_ym2610)
set(may_core m68k)
set(may_machine ym2610 core)
set(may_host machine ym2610 core m68k)
set(may_runtime machine core m68k)
set(may_translated runtime machine core m68k)
set(may_generated runtime)
set(may_checks core m68k machine)
set(core_headers_for_devices core/banked_window.h core/cpu_state.h core/fatal.h core/memory.h
    core/processor_port.h)
# The generated tables and the header each fills.
set(generated_tables entry_table.cpp=core/entry_table.h source_records.cpp=core/source_records.h
    routine_index.cpp=translated/routine_index.h dropped_routines.cpp=core/cpu_state.h)

get_filename_component(src "${SRC}" ABSOLUTE)
set(include_path "${src}" "${src}/translated")

# The layer of a file by its path under src/ (none: a folder the layers do not name).
function(layer_of rel out)
  if(rel MATCHES "^core/m68k/")
    set(layer m68k)
  elseif(rel MATCHES "^core/")
    set(layer core)
  elseif(rel MATCHES "^machine/ym2610/")
    set(layer ym2610)
  elseif(rel MATCHES "^machine/")
    set(layer machine)
  elseif(rel MATCHES "^host/")
    set(layer host)
  elseif(rel MATCHES "^translated/runtime/")
    set(layer runtime)
  elseif(rel MATCHES "^translated/")
    set(layer translated)
  elseif(NOT rel MATCHES "/")
    set(layer checks)
  else()
    set(layer none)
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# The file an include names, as the compiler finds it; empty when it is none of src/ or of the
# including file's folder (a library's or the standard's header).
function(resolve form target dir out)
  set(bases ${include_path})
  if(form STREQUAL "\"")
    list(PREPEND bases "${dir}")
  endif()
  foreach(base ${bases})
    get_filename_component(path "${target}" ABSOLUTE BASE_DIR "${base}")
    if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
      set(${out} "${path}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(violations)
set(edge_names)
# Checks the includes of one file; shown is the name it is reported by, layer its layer.
macro(check_file path_arg shown_arg layer_arg)
  set(from "${layer_arg}")
  set(shown "${shown_arg}")
  get_filename_component(dir "${path_arg}" DIRECTORY)
  get_filename_component(name "${path_arg}" NAME)
  file(STRINGS "${path_arg}" lines REGEX "^[ \t]*(#|%:)[ \t]*include")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*(#|%:)[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      list(APPEND violations "${shown}: ${line} (an include the check cannot follow)")
      continue()
    endif()
    resolve("${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" "${dir}" found)
    if(found STREQUAL "")
      continue()
    endif()
    string(FIND "${found}" "${src}/" at)
    if(NOT at EQUAL 0)
      continue()  # outside src/: a library's header or one of the generated folder's own
    endif()
    file(RELATIVE_PATH target "${src}" "${found}")
    layer_of("${target}" to)
    set(edge ${from}_to_${to})
    if(NOT DEFINED count_${edge})
      set(count_${edge} 0)
      list(APPEND edge_names ${edge})
    endif()
    math(EXPR count_${edge} "${count_${edge}} + 1")
    set(seen "${shown}: ${line}")
    string(FIND "${line}" "\"${target}\"" literal)
    if(literal EQUAL -1)
      string(APPEND seen " = ${target}")
    endif()
    if(to STREQUAL from OR (to IN_LIST may_${from}))
      if(from STREQUAL "machine" AND to STREQUAL "core"
         AND NOT target IN_LIST core_headers_for_devices
         AND NOT (shown STREQUAL "machine/machine.cpp" AND target STREQUAL "core/exec.h"))
        list(APPEND violations "${seen} (devices use core/processor_port.h)")
      endif()
    elseif(from STREQUAL "generated" AND "${name}=${target}" IN_LIST generated_tables)
      # a table includes the header that declares it
    elseif(from STREQUAL "m68k")
      list(APPEND violations "${seen} (the interpreter includes only itself)")
    elseif(from STREQUAL "ym2610")
      list(APPEND violations "${seen} (the sound chip includes only itself)")
    elseif(from STREQUAL "generated")
      list(APPEND violations "${seen} (generated code includes only translated/runtime/)")
    else()
      list(APPEND violations "${seen} (${from} may not include ${to})")
    endif()
  endforeach()
endmacro()

set(source_patterns *.h *.hh *.hpp *.inc *.ipp *.cpp *.cc *.cxx)
list(TRANSFORM source_patterns PREPEND "${src}/" OUTPUT_VARIABLE src_globs)
file(GLOB_RECURSE files RELATIVE "${src}" ${src_globs})
list(LENGTH files source_count)
foreach(file ${files})
  layer_of("${file}" layer)
  if(layer STREQUAL "none")
    list(APPEND violations "${file}: a folder of src/ that no layer names")
    continue()
  endif()
  check_file("${src}/${file}" "${file}" ${layer})
endforeach()
message(STATUS "${source_count} files of ${src}")

if(DEFINED GENERATED)
  get_filename_component(generated "${GENERATED}" ABSOLUTE)
  list(TRANSFORM source_patterns PREPEND "${generated}/" OUTPUT_VARIABLE generated_globs)
  file(GLOB generated_files RELATIVE "${generated}" ${generated_globs})
  list(LENGTH generated_files generated_count)
  if(generated_count EQUAL 0)
    message(FATAL_ERROR "no generated sources in ${generated}: build the routines first")
  endif()
  foreach(file ${generated_files})
    check_file("${generated}/${file}" "generated/${file}" generated)
  endforeach()
  message(STATUS "${generated_count} files of ${generated}")
endif()

list(SORT edge_names)
foreach(edge ${edge_names})
  string(REPLACE "_to_" " -> " pair ${edge})
  message(STATUS "${pair}: ${count_${edge}} includes")
endforeach()
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "includes against the layers:\n  ${text}")
endif()
