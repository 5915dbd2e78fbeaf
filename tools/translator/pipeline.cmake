# The build pipeline of translated code, for the game (src/translated) and for test corpora:
#
#   every <folder>/*.s  --as-->  objects  --mg_image-->  prog_rom.bin, sys_rom.bin, image_map.txt
#   images + "|@" assertions  --mg_recon_check-->  reconstruction.checked (fails the build)
#   images + routine lists  --mg_translate-->  <folder>_<k>.cpp per folder, entry table, index
#
# mg_translate_folders(<prefix>
#     FOLDERS <folder>...            folders of sources (*.s) and routine lists (routines*.txt)
#     BINARY_DIR <dir>               where everything is generated
#     [ROUTINES_PER_FILE <n>]        routines per generated file (default 24)
#     [ENTRY_TABLE]                  also generate entry_table / entry_table_count and
#                                    translated_sources (what the routines were translated from)
#     [FROM_IMAGES <prog> <sys>]     translate the user's bytes in these images (mg_rom_images)
#                                    in place of the reconstructed ones, which still give the
#                                    routines' extents; their assertions are not applied to them
#     [MISS_LIST <file>])            with FROM_IMAGES: the entries of a miss list that no routine
#                                    list holds become routines of their own (00_missed_entries)
# sets in the caller's scope:
#   <prefix>_SOURCES    the generated C++ files (and the folders' hand-written *.cpp)
#   <prefix>_INDEX_SOURCE  the generated list of routines with their entries, for tests
#   <prefix>_PROG_IMAGE, <prefix>_SYS_IMAGE, <prefix>_IMAGE_MAP, <prefix>_LISTS, <prefix>_CHOSEN
#     (the chosen bytes that the reconstruction check lists)
#   <prefix>_TRANSLATED_PROG_IMAGE, <prefix>_TRANSLATED_SYS_IMAGE  the images translated from
#   <prefix>_REPORT  with FROM_IMAGES and ENTRY_TABLE: what came of every entry
#   <prefix>_JUDGE_RECORDS  with ENTRY_TABLE: the reconstruction's records naming no routines
# and adds the target <prefix>_translation that builds all of it.

set(MG_TRANSLATOR_DIR ${CMAKE_CURRENT_LIST_DIR})

# The hand-written routines of a routine list that a build from a user's bytes translates from
# them (to) and those it keeps (kept): only the words of the vector table, which show the system
# ROM's vectors until the game selects its own, are beyond a translation of program ROM 1.
function(mg_handwritten_of_list list_file to kept)
  file(STRINGS ${list_file} rows REGEX "^[ \t]*(routine|entries|handwritten)([ \t:]|$)")
  set(taken ${${to}})
  set(keep ${${kept}})
  set(name)
  set(first)
  foreach(row ${rows})
    string(STRIP "${row}" row)
    if(row MATCHES "^routine[ \t]+([a-z0-9_]+)")
      set(name ${CMAKE_MATCH_1})
      set(first)
    elseif(row MATCHES "^entries[ \t]+(\\$|0x)?([0-9A-Fa-f]+)" AND NOT first)
      set(first ${CMAKE_MATCH_2})
    elseif(row MATCHES "^handwritten" AND name)
      math(EXPR first_value "0x${first}")
      if(first_value LESS 128)
        list(APPEND keep ${name})
      else()
        list(APPEND taken ${name})
      endif()
    endif()
  endforeach()
  set(${to} ${taken} PARENT_SCOPE)
  set(${kept} ${keep} PARENT_SCOPE)
endfunction()

if(NOT TARGET mg_translate)
  add_subdirectory(${MG_TRANSLATOR_DIR} ${CMAKE_BINARY_DIR}/tools/translator)
endif()

function(mg_translate_folders prefix)
  cmake_parse_arguments(ARG "ENTRY_TABLE" "BINARY_DIR;ROUTINES_PER_FILE;MISS_LIST" "FOLDERS;FROM_IMAGES" ${ARGN})
  set(out ${ARG_BINARY_DIR})
  set(per_file 24)
  if(ARG_ROUTINES_PER_FILE)
    set(per_file ${ARG_ROUTINES_PER_FILE})
  endif()
  set(prelude ${MG_TRANSLATOR_DIR}/prelude.s)
  file(MAKE_DIRECTORY ${out}/obj ${out}/gen ${out}/judge)

  set(objects)
  set(object_args)
  set(all_sources)
  set(all_lists)
  set(list_args)
  set(handwritten)
  set(keep_args)
  foreach(folder ${ARG_FOLDERS})
    get_filename_component(fname ${folder} NAME)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.s)
    file(GLOB hand CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_FROM_IMAGES)
      # The files of the hand-written routines translated from the user's bytes stay out.
      set(taken)
      set(kept)
      file(GLOB hand_lists CONFIGURE_DEPENDS ${folder}/routines*.txt)
      foreach(list_file ${hand_lists})
        mg_handwritten_of_list(${list_file} taken kept)
      endforeach()
      foreach(name ${taken})
        list(REMOVE_ITEM hand ${folder}/${name}.cpp)
      endforeach()
      foreach(name ${kept})
        list(APPEND keep_args --keep-handwritten ${name})
      endforeach()
    endif()
    list(APPEND handwritten ${hand})
    file(MAKE_DIRECTORY ${out}/obj/${fname})
    foreach(src ${sources})
      get_filename_component(sname ${src} NAME_WE)
      set(obj ${out}/obj/${fname}/${sname}.o)
      add_custom_command(OUTPUT ${obj}
        COMMAND ${M68K_AS} -m68000 -I ${folder} -o ${obj} ${prelude} ${src}
        DEPENDS ${src} ${prelude}
        COMMENT "Assembling ${fname}/${sname}.s"
        VERBATIM)
      list(APPEND objects ${obj})
      list(APPEND object_args ${obj}=${src})
    endforeach()
    list(APPEND all_sources ${sources})
    # A folder's routine list may be split into several files (routines.txt, routines_<part>.txt)
    # so that its parts can be written side by side.
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/routines*.txt)
    foreach(list_file ${lists})
      list(APPEND all_lists ${list_file})
      list(APPEND list_args --list ${list_file})
    endforeach()
  endforeach()

  set(prog ${out}/prog_rom.bin)
  set(sys ${out}/sys_rom.bin)
  set(map ${out}/image_map.txt)
  add_custom_command(OUTPUT ${prog} ${sys} ${map}
    COMMAND mg_image --ld ${M68K_LD} --prog ${prog} --sys ${sys} --map ${map} ${object_args}
    DEPENDS ${objects} mg_image
    COMMENT "Placing the reconstructed sources of ${prefix}"
    VERBATIM)

  set(checked ${out}/reconstruction.checked)
  set(chosen ${out}/chosen_bytes.txt)
  add_custom_command(OUTPUT ${checked} ${chosen}
    COMMAND mg_recon_check --prog ${prog} --sys ${sys} --map ${map} --stamp ${checked}
            --chosen ${chosen} ${list_args} ${all_sources}
    DEPENDS ${prog} ${sys} ${map} ${all_sources} ${all_lists} mg_recon_check
    COMMENT "Checking the reconstruction of ${prefix} against its assertions"
    VERBATIM)

  set(image_args --prog ${prog} --sys ${sys} --map ${map} ${list_args})
  # What the translation reads its bytes from, and what must be there before it runs.
  set(translate_inputs ${prog} ${sys} ${map} ${checked})
  set(translated_prog ${prog})
  set(translated_sys ${sys})
  set(miss_folder)
  if(ARG_FROM_IMAGES)
    list(GET ARG_FROM_IMAGES 0 translated_prog)
    list(GET ARG_FROM_IMAGES 1 translated_sys)
    list(APPEND image_args --user-prog ${translated_prog} --user-sys ${translated_sys} ${keep_args})
    set(translate_inputs ${prog} ${sys} ${map} ${translated_prog} ${translated_sys})
    if(ARG_MISS_LIST)
      set(miss_folder ${out}/00_missed_entries)
      list(APPEND image_args --misses ${ARG_MISS_LIST} --miss-folder 00_missed_entries)
      list(APPEND translate_inputs ${ARG_MISS_LIST})
    endif()
  endif()
  set(generated)
  foreach(folder ${ARG_FOLDERS} ${miss_folder})
    get_filename_component(fname ${folder} NAME)
    if(folder STREQUAL miss_folder)
      # One routine per address of the list at most; the list is read again when it changes.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_MISS_LIST})
      file(STRINGS ${ARG_MISS_LIST} routine_lines REGEX "^[ \t]*[-+]?[0-9A-Fa-f]")
      list(LENGTH routine_lines routine_count)
    else()
      file(GLOB lists CONFIGURE_DEPENDS ${folder}/routines*.txt)
      if(NOT lists)
        continue()
      endif()
      # The number of generated files follows the number of routines.
      set(routine_count 0)
      foreach(list_file ${lists})
        file(STRINGS ${list_file} routine_lines REGEX "^[ \t]*(routine|rom_words)[ \t]")
        list(LENGTH routine_lines n)
        math(EXPR routine_count "${routine_count} + ${n}")
      endforeach()
    endif()
    math(EXPR file_count "(${routine_count} + ${per_file} - 1) / ${per_file}")
    if(file_count LESS 1)
      set(file_count 1)
    endif()
    set(folder_outputs)
    math(EXPR last "${file_count} - 1")
    foreach(k RANGE ${last})
      list(APPEND folder_outputs ${out}/gen/${fname}_${k}.cpp)
    endforeach()
    add_custom_command(OUTPUT ${folder_outputs}
      COMMAND mg_translate ${image_args} --folder ${fname} --files ${file_count}
              --out ${out}/gen/${fname}
      DEPENDS ${translate_inputs} ${all_lists} mg_translate
      COMMENT "Translating ${fname}"
      VERBATIM)
    list(APPEND generated ${folder_outputs})
  endforeach()

  set(index_outputs ${out}/gen/routine_index.cpp)
  set(table_args --index ${out}/gen/routine_index.cpp)
  set(table_source)
  if(ARG_ENTRY_TABLE)
    # The entry table, and what its routines were translated from for the ROM check.
    set(table_source ${out}/gen/entry_table.cpp ${out}/gen/source_records.cpp)
    list(APPEND index_outputs ${table_source})
    list(APPEND table_args --table ${out}/gen/entry_table.cpp
                           --records ${out}/gen/source_records.cpp --chosen ${chosen})
    if(ARG_FROM_IMAGES)
      # What came of every entry, and the functions of routines left without any.
      list(APPEND table_source ${out}/gen/dropped_routines.cpp)
      list(APPEND index_outputs ${out}/gen/dropped_routines.cpp ${out}/translation_report.txt)
      list(APPEND table_args --stubs ${out}/gen/dropped_routines.cpp --report ${out}/translation_report.txt)
    endif()
  endif()
  add_custom_command(OUTPUT ${index_outputs}
    COMMAND mg_translate ${image_args} ${table_args}
    DEPENDS ${translate_inputs} ${chosen} ${all_lists} mg_translate
    COMMENT "Generating the entry table of ${prefix}"
    VERBATIM)
  set(judge_records)
  if(ARG_ENTRY_TABLE)
    # The reconstruction's records without the routines, for judging a ROM set before a build
    # translates from it (mg_judge_roms).
    set(judge_records ${out}/judge/reconstruction_records.cpp)
    add_custom_command(OUTPUT ${judge_records}
      COMMAND mg_translate --prog ${prog} --sys ${sys} --map ${map} ${list_args}
              --records ${judge_records} --chosen ${chosen} --detached-records
      DEPENDS ${prog} ${sys} ${map} ${checked} ${chosen} ${all_lists} mg_translate
      COMMENT "Listing the reconstruction's bytes of ${prefix} for judging a ROM set"
      VERBATIM)
  endif()

  add_custom_target(${prefix}_translation DEPENDS ${generated} ${index_outputs} ${checked})
  # No vector registers and no red zone in the routines: their device and page-crossing accesses
  # then go through a bare call that keeps every general register (the accessors check for this).
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    set_property(SOURCE ${generated} APPEND PROPERTY COMPILE_OPTIONS -mgeneral-regs-only -mno-red-zone -DTR_NO_RED_ZONE)
  endif()
  set(${prefix}_SOURCES ${generated} ${table_source} ${handwritten} PARENT_SCOPE)
  set(${prefix}_INDEX_SOURCE ${out}/gen/routine_index.cpp PARENT_SCOPE)
  set(${prefix}_PROG_IMAGE ${prog} PARENT_SCOPE)
  set(${prefix}_SYS_IMAGE ${sys} PARENT_SCOPE)
  set(${prefix}_IMAGE_MAP ${map} PARENT_SCOPE)
  set(${prefix}_CHOSEN ${chosen} PARENT_SCOPE)
  set(${prefix}_LISTS ${all_lists} PARENT_SCOPE)
  set(${prefix}_TRANSLATED_PROG_IMAGE ${translated_prog} PARENT_SCOPE)
  set(${prefix}_TRANSLATED_SYS_IMAGE ${translated_sys} PARENT_SCOPE)
  set(${prefix}_REPORT ${out}/translation_report.txt PARENT_SCOPE)
  set(${prefix}_JUDGE_RECORDS ${judge_records} PARENT_SCOPE)
endfunction()
