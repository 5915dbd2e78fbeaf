# Fails when an archive below the host reads the environment: the host reads every variable and
# hands the machine and the core their settings. Reads the archives' undefined symbols, so that
# a call through a macro or a declaration of its own is seen too (a call through dlsym is not).
#   cmake -DNM=... -DARCHIVES="a.a;b.a" -P check_environment_reads.cmake
set(found "")
foreach(archive IN LISTS ARCHIVES)
  execute_process(COMMAND ${NM} -u ${archive} OUTPUT_VARIABLE symbols RESULT_VARIABLE status
                  ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the symbols of ${archive}: ${errors}")
  endif()
  set(member "")
  string(REPLACE "\n" ";" lines "${symbols}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(.+):$")
      set(member "${CMAKE_MATCH_1}")
    elseif(line MATCHES "U (secure_getenv|getenv|environ|__environ)$")
      string(APPEND found "  ${archive}(${member}) uses ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the environment is read below the host:\n${found}")
endif()
message(STATUS "no archive below the host reads the environment")
