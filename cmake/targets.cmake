# Helpers that let every folder add sources and tests without editing a central list.

# mg_glob(<var> <dir>...) collects the .cpp files directly inside the given folders.
function(mg_glob out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# mg_add_sharded_tests(<target> <shards>) runs a test program as <shards> CTest tests, each a
# part of its cases (GoogleTest's sharding), rather than one process per case: the programs of
# the translated game hold thousands of short cases, and starting a process for each costs many
# times what the cases themselves do.
function(mg_add_sharded_tests target shards)
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${target}.shard${i} COMMAND ${target})
    set_tests_properties(${target}.shard${i} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}" TIMEOUT 600)
  endforeach()
endfunction()
