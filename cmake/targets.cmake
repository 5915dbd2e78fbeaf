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
