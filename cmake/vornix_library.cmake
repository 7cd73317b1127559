# One static library per layer; sources are the .cpp files of its folder.
function(vornix_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(vornix_${name} STATIC ${sources})
  target_include_directories(vornix_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(vornix_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()
