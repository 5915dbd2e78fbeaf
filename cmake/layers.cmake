# The layers of src/ (docs/architecture.md), for the checks that hold them: check_layers.cmake
# (the include lines of every file) and check_layer_deps.cmake (the files every object's compile
# opened).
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

# reach_<layer>: the layers whose files one of this layer may bring in, directly or through the
# headers it may include (its own, what it may include, and so on down).
foreach(layer m68k ym2610 core machine host runtime translated generated checks)
  set(reach ${layer})
  set(todo ${may_${layer}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${may_${next}})
    endif()
  endwhile()
  set(reach_${layer} ${reach})
endforeach()
