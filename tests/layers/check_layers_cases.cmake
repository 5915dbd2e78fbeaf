# The include check's own test: check_layers.cmake over a small tree that keeps to the layers
# (spacing, angle brackets and relative paths that stay inside them included) must pass and read
# both the sources and the generated folder; the same tree with one bad include added must fail
# with that include's line, for every form of include that goes up a layer.
# Run as: cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P check_layers_cases.cmake
cmake_minimum_required(VERSION 3.25)

# path|contents of the files of the tree that keeps to the layers.
set(good_files
  [=[src/core/cpu_state.h|#pragma once]=]
  [=[src/core/memory.h|#include <cstdint>]=]
  [=[src/core/exec.h|#include "core/cpu_state.h"]=]
  [=[src/core/entry_table.h|#include "cpu_state.h"]=]
  [=[src/core/dispatcher.cpp|#include "core/exec.h"]=]
  [=[src/core/m68k/m68k.h|#pragma once]=]
  [=[src/core/m68k/execute.cpp|#include "m68k.h"]=]
  [=[src/machine/video.h|#include "../core/memory.h"]=]
  [=[src/machine/palette.h|#  include <core/cpu_state.h>]=]
  [=[src/machine/sound.h|#pragma once]=]
  [=[src/machine/sound.cpp|#include "machine/ym2610/ym2610.h"]=]
  [=[src/machine/machine.cpp|#include "core/exec.h"]=]
  [=[src/machine/ym2610/ym2610.h|#include "fm.h"]=]
  [=[src/machine/ym2610/fm.h|#pragma once]=]
  [=[src/host/options.h|#include "machine/video.h"]=]
  [=[src/host/driver.cpp|#include "core/m68k/m68k.h"]=]
  [=[src/translated/routine_index.h|#include "core/cpu_state.h"]=]
  [=[src/translated/runtime/memory.h|#include "core/memory.h"]=]
  [=[src/translated/runtime/block_memory.h|#include "../../machine/video.h"]=]
  [=[src/translated/07_frame_tasks/run_tasks.cpp|#include "translated/runtime/memory.h"]=]
  [=[src/layer_check.cpp|#include "machine/sound.h"]=]
  [=[gen/07_frame_tasks_0.cpp|#include "translated/runtime/memory.h"]=]
  [=[gen/07_frame_tasks_1.cpp|#include <translated/runtime/block_memory.h>]=]
  [=[gen/entry_table.cpp|#include "core/entry_table.h"]=]
  [=[gen/routine_index.cpp|#include "routine_index.h"]=])

# path|line added|what the check must say.
set(bad_cases
  [=[src/core/dispatcher.cpp|#include "../machine/video.h"|core/dispatcher.cpp: #include "../machine/video.h" = machine/video.h (core may not include machine)]=]
  [=[src/core/dispatcher.cpp|#include <machine/palette.h>|core/dispatcher.cpp: #include <machine/palette.h> = machine/palette.h (core may not include machine)]=]
  [=[src/core/dispatcher.cpp|#  include "machine/sound.h"|core/dispatcher.cpp: #  include "machine/sound.h" (core may not include machine)]=]
  [=[src/core/dispatcher.cpp|	#	include	"machine/sound.h"|(core may not include machine)]=]
  [=[src/core/dispatcher.cpp|%:include "machine/sound.h"|core/dispatcher.cpp: %:include "machine/sound.h" (core may not include machine)]=]
  [=[src/core/dispatcher.cpp|#include MG_DEVICE_HEADER|core/dispatcher.cpp: #include MG_DEVICE_HEADER (an include the check cannot follow)]=]
  [=[src/core/dispatcher.cpp|#include_next <machine/sound.h>|(an include the check cannot follow)]=]
  [=[src/core/exec.h|#include "host/options.h"|core/exec.h: #include "host/options.h" (core may not include host)]=]
  [=[src/core/exec.h|#include "routine_index.h"|core/exec.h: #include "routine_index.h" = translated/routine_index.h (core may not include translated)]=]
  [=[src/core/m68k/execute.cpp|#include "../memory.h"|core/m68k/execute.cpp: #include "../memory.h" = core/memory.h (the interpreter includes only itself)]=]
  [=[src/core/m68k/execute.cpp|#include <core/cpu_state.h>|(the interpreter includes only itself)]=]
  [=[src/machine/sound.cpp|#include "../host/options.h"|machine/sound.cpp: #include "../host/options.h" = host/options.h (machine may not include host)]=]
  [=[src/machine/sound.cpp|#include "core/m68k/m68k.h"|machine/sound.cpp: #include "core/m68k/m68k.h" (machine may not include m68k)]=]
  [=[src/machine/sound.cpp|#include "../core/exec.h"|machine/sound.cpp: #include "../core/exec.h" = core/exec.h (devices use core/processor_port.h)]=]
  [=[src/machine/sound.cpp|#include "translated/runtime/memory.h"|(machine may not include runtime)]=]
  [=[src/machine/ym2610/fm.h|#include "../sound.h"|machine/ym2610/fm.h: #include "../sound.h" = machine/sound.h (the sound chip includes only itself)]=]
  [=[src/host/driver.cpp|#include "translated/routine_index.h"|(host may not include translated)]=]
  [=[src/translated/runtime/memory.h|#include "../../host/options.h"|translated/runtime/memory.h: #include "../../host/options.h" = host/options.h (runtime may not include host)]=]
  [=[src/translated/runtime/memory.h|#include "translated/routine_index.h"|(runtime may not include translated)]=]
  [=[src/translated/07_frame_tasks/run_tasks.cpp|#include <host/options.h>|translated/07_frame_tasks/run_tasks.cpp: #include <host/options.h> = host/options.h (translated may not include host)]=]
  [=[gen/07_frame_tasks_0.cpp|#include "core/cpu_state.h"|generated/07_frame_tasks_0.cpp: #include "core/cpu_state.h" (generated code includes only translated/runtime/)]=]
  [=[gen/07_frame_tasks_0.cpp|#include "core/entry_table.h"|generated/07_frame_tasks_0.cpp: #include "core/entry_table.h" (generated code includes only translated/runtime/)]=]
  [=[gen/07_frame_tasks_0.cpp|# include <machine/sound.h>|generated/07_frame_tasks_0.cpp: # include <machine/sound.h> = machine/sound.h (generated code includes only translated/runtime/)]=]
  [=[gen/07_frame_tasks_0.cpp|#include "routine_index.h"|generated/07_frame_tasks_0.cpp: #include "routine_index.h" = translated/routine_index.h (generated code includes only translated/runtime/)]=]
  [=[src/core/dispatch_table.inc|#include "../machine/sound.h"|core/dispatch_table.inc: #include "../machine/sound.h" = machine/sound.h (core may not include machine)]=]
  [=[src/tools/helper.cpp|#include <cstdint>|tools/helper.cpp: a folder of src/ that no layer names]=])

function(write_tree root)
  file(REMOVE_RECURSE ${root})
  foreach(entry ${good_files})
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} path)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${entry}" ${bar} -1 text)
    file(WRITE ${root}/${path} "${text}\n")
  endforeach()
endfunction()

function(run_check root rc_out text_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${root}/src -DGENERATED=${root}/gen -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${rc_out} ${rc} PARENT_SCOPE)
  set(${text_out} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures)

write_tree(${WORK}/good)
run_check(${WORK}/good rc text)
if(NOT rc EQUAL 0)
  list(APPEND failures "the tree that keeps to the layers fails:\n${text}")
endif()
foreach(edge "generated -> runtime: 2 includes" "generated -> core: 1 includes"
             "generated -> translated: 1 includes" "machine -> core: 3 includes"
             "runtime -> machine: 1 includes" "checks -> machine: 1 includes")
  string(FIND "${text}" "${edge}" at)
  if(at EQUAL -1)
    list(APPEND failures "the tree that keeps to the layers: no '${edge}' in\n${text}")
  endif()
endforeach()

set(n 0)
foreach(entry ${bad_cases})
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 path)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  write_tree(${WORK}/case_${n})
  file(APPEND ${WORK}/case_${n}/${path} "${line}\n")
  run_check(${WORK}/case_${n} rc text)
  string(FIND "${text}" "${expected}" at)
  if(rc EQUAL 0 OR at EQUAL -1)
    list(APPEND failures "${path} with '${line}': expected '${expected}', got (${rc}):\n${text}")
  endif()
endforeach()

write_tree(${WORK}/no_generated)
file(REMOVE_RECURSE ${WORK}/no_generated/gen)
file(MAKE_DIRECTORY ${WORK}/no_generated/gen)
run_check(${WORK}/no_generated rc text)
string(FIND "${text}" "no generated sources in" at)
if(rc EQUAL 0 OR at EQUAL -1)
  list(APPEND failures "an empty generated folder passes:\n${text}")
endif()

if(failures)
  list(JOIN failures "\n" shown)
  message(FATAL_ERROR "${shown}")
endif()
message(STATUS "the tree passes; ${n} bad includes, each caught")
