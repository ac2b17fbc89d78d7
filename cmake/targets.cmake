# tulvo_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the library tulvo_<name> of the sources below the calling folder, less the subfolders that
# are libraries of their own.
function(tulvo_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB nested */CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    cmake_path(GET list_file PARENT_PATH folder)
    file(GLOB_RECURSE nested_sources ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${nested_sources})
  endforeach()
  add_library(tulvo_${name} STATIC ${sources})
  target_link_libraries(tulvo_${name} ${ARGN})
endfunction()
