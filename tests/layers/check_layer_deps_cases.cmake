# The dependency check's own test: check_layer_deps.cmake over a small tree, built with ninja.
# The tree that keeps to the layers must pass and count the objects of every layer, the
# generated folder's included; the same tree with the bad files added must fail, naming for each
# the object and the file it opened against the layers. The bad files are the forms of include
# that a reading of the include lines misses: a directive continued on the next line, comments
# around or inside it, a carriage return or vertical tab, CMake's list brackets in comments, an
# include in a .tcc file, a symlinked header and a folder a target adds to the include path.
# Run as: cmake -DCHECK=<check_layer_deps.cmake> -DNINJA=<ninja> -DCXX=<compiler>
#         -DWORK=<scratch folder> -P check_layer_deps_cases.cmake
cmake_minimum_required(VERSION 3.25)

string(ASCII 13 cr)
string(ASCII 11 vt)

# path|contents of the files of the tree that keeps to the layers.
set(good_files
  [=[src/core/cpu_state.h|#pragma once]=]
  [=[src/core/m68k/m68k.h|#pragma once]=]
  [=[src/core/m68k/execute.cpp|#include "core/m68k/m68k.h"]=]
  [=[src/core/dispatcher.cpp|#include "core/cpu_state.h"
#include "core/m68k/m68k.h"]=]
  [=[src/machine/ym2610/ym2610.h|#pragma once]=]
  [=[src/machine/ym2610/fm.cpp|#include "ym2610.h"]=]
  [=[src/machine/video.h|#include "core/cpu_state.h"]=]
  [=[src/machine/machine.h|#pragma once]=]
  [=[src/machine/sound.cpp|#include "machine/ym2610/ym2610.h"
#include "machine/video.h"]=]
  [=[src/host/options.h|#pragma once]=]
  [=[src/host/driver.cpp|#include "host/options.h"
#include "machine/machine.h"
#include "core/m68k/m68k.h"]=]
  [=[src/translated/routine_index.h|#include "core/cpu_state.h"]=]
  [=[src/translated/runtime/memory.h|#include "machine/video.h"]=]
  [=[src/translated/runtime/slow.cpp|#include "translated/runtime/memory.h"]=]
  [=[src/translated/07_frame_tasks/run_tasks.cpp|#include "routine_index.h"
#include "translated/runtime/memory.h"]=]
  [=[src/layer_check.cpp|#include "machine/machine.h"]=]
  [=[gen/07_frame_tasks_0.cpp|#include "translated/runtime/memory.h"]=]
  [=[gen/routine_index.cpp|#include "translated/routine_index.h"]=])

# path|contents|what the check must say, for the files added to make the bad tree. @CR@ and @VT@
# stand for a carriage return and a vertical tab.
set(bad_files
  [=[src/core/continued_directive.cpp|#\
include "machine/video.h"|core/continued_directive.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/comment_before_hash.cpp|/**/#include "machine/video.h"|core/comment_before_hash.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/comment_after_hash.cpp|#/**/include "machine/video.h"|core/comment_after_hash.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/carriage_return.cpp|#include "core/cpu_state.h"@CR@#include "machine/video.h"|core/carriage_return.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/vertical_tab.cpp|#@VT@include "machine/video.h"|core/vertical_tab.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/list_brackets.cpp|#include "core/cpu_state.h" // [
#include "machine/video.h" // ]|core/list_brackets.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/template_bodies.tcc|#include "machine/video.h"|]=]
  [=[src/core/uses_tcc.cpp|#include "core/template_bodies.tcc"|core/uses_tcc.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/uses_alias.cpp|#include "core/machine_alias.h"|core/uses_alias.cpp: opens core/machine_alias.h = machine/machine.h (core may not reach machine)]=]
  [=[src/core/uses_include_folder.cpp|#include "machine.h"|core/uses_include_folder.cpp: opens machine/machine.h (core may not reach machine)]=]
  [=[src/core/through_header.h|#include "machine/video.h"|]=]
  [=[src/core/through_header.cpp|#include "core/through_header.h"|core/through_header.cpp: opens machine/video.h (core may not reach machine)]=]
  [=[src/core/m68k/decode.cpp|#include "core/cpu_state.h"|core/m68k/decode.cpp: opens core/cpu_state.h (m68k may not reach core)]=]
  [=[src/machine/ym2610/adpcm.cpp|#include "machine/machine.h"|machine/ym2610/adpcm.cpp: opens machine/machine.h (ym2610 may not reach machine)]=]
  [=[src/machine/io.cpp|#include "host/options.h"|machine/io.cpp: opens host/options.h (machine may not reach host)]=]
  [=[src/machine/bus.cpp|#include "translated/runtime/memory.h"|machine/bus.cpp: opens translated/runtime/memory.h (machine may not reach runtime)]=]
  [=[src/translated/runtime/index_user.cpp|#include "translated/routine_index.h"|translated/runtime/index_user.cpp: opens translated/routine_index.h (runtime may not reach translated)]=]
  [=[src/translated/07_frame_tasks/uses_host.cpp|#include "host/options.h"|translated/07_frame_tasks/uses_host.cpp: opens host/options.h (translated may not reach host)]=]
  [=[gen/07_frame_tasks_1.cpp|#include "host/options.h"|generated/07_frame_tasks_1.cpp: opens host/options.h (generated may not reach host)]=]
  [=[gen/07_frame_tasks_2.cpp|#include "translated/routine_index.h"|generated/07_frame_tasks_2.cpp: opens translated/routine_index.h (generated may not reach translated)]=]
  [=[src/tools/helper.h|#pragma once|]=]
  [=[src/host/uses_helper.cpp|#include "tools/helper.h"|host/uses_helper.cpp: opens tools/helper.h (a folder of src/ that no layer names)]=]
  [=[src/tools/helper.cpp|#include "tools/helper.h"|tools/helper.cpp: a folder of src/ that no layer names]=])

# The build of the tree: every source of src/ and of gen/ with src/ and src/translated/ on the
# include path, as the program's build does; the one file of a target that adds src/machine/.
set(build_script [=[
cmake_minimum_required(VERSION 3.25)
project(layer_cases CXX)
file(GLOB_RECURSE sources src/*.cpp gen/*.cpp)
list(FILTER sources EXCLUDE REGEX "/uses_include_folder\\.cpp$")
add_library(cases OBJECT ${sources})
target_include_directories(cases PRIVATE src src/translated)
if(EXISTS ${CMAKE_SOURCE_DIR}/src/core/uses_include_folder.cpp)
  add_library(include_folder_case OBJECT src/core/uses_include_folder.cpp)
  target_include_directories(include_folder_case PRIVATE src src/machine)
endif()
]=])

function(write_file root entry)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} path)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${entry}" ${bar} -1 rest)
  string(FIND "${rest}" "|" bar)
  if(NOT bar EQUAL -1)
    string(SUBSTRING "${rest}" 0 ${bar} rest)
  endif()
  string(REPLACE "@CR@" "${cr}" rest "${rest}")
  string(REPLACE "@VT@" "${vt}" rest "${rest}")
  file(WRITE ${root}/${path} "${rest}\n")
endfunction()

# Builds the tree in root and runs the check over it.
function(build_and_check root rc_out text_out)
  file(WRITE ${root}/CMakeLists.txt "${build_script}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${root} -B ${root}/build -G Ninja
                          -DCMAKE_MAKE_PROGRAM=${NINJA} -DCMAKE_CXX_COMPILER=${CXX}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    execute_process(COMMAND ${NINJA} -C ${root}/build
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the tree in ${root} does not build:\n${out}${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DNINJA=${NINJA} -DBUILD=${root}/build
                          -DSRC=${root}/src -DGENERATED=${root}/gen -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${rc_out} ${rc} PARENT_SCOPE)
  set(${text_out} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures)

file(REMOVE_RECURSE ${WORK}/good ${WORK}/bad)
foreach(entry ${good_files})
  write_file(${WORK}/good "${entry}")
  write_file(${WORK}/bad "${entry}")
endforeach()
build_and_check(${WORK}/good rc text)
if(NOT rc EQUAL 0)
  list(APPEND failures "the tree that keeps to the layers fails:\n${text}")
endif()
foreach(count "checks: 1 objects" "core: 1 objects" "generated: 2 objects" "host: 1 objects"
              "m68k: 1 objects" "machine: 1 objects" "runtime: 1 objects"
              "translated: 1 objects" "ym2610: 1 objects")
  string(FIND "${text}" "${count}" at)
  if(at EQUAL -1)
    list(APPEND failures "the tree that keeps to the layers: no '${count}' in\n${text}")
  endif()
endforeach()

set(expected_lines)
foreach(entry ${bad_files})
  write_file(${WORK}/bad "${entry}")
  string(REGEX REPLACE "^.*\\|" "" expected "${entry}")
  if(NOT expected STREQUAL "")
    list(APPEND expected_lines "${expected}")
  endif()
endforeach()
file(CREATE_LINK ../machine/machine.h ${WORK}/bad/src/core/machine_alias.h SYMBOLIC)
build_and_check(${WORK}/bad rc text)
if(rc EQUAL 0)
  list(APPEND failures "the tree with the bad files passes:\n${text}")
endif()
list(LENGTH expected_lines n)
foreach(expected ${expected_lines})
  string(FIND "${text}" "  ${expected}\n" at)
  if(at EQUAL -1)
    list(APPEND failures "expected '${expected}' in\n${text}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" shown)
  message(FATAL_ERROR "${shown}")
endif()
message(STATUS "the tree passes; ${n} bad objects, each caught")
