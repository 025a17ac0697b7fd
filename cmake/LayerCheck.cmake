# Checks the include graph against cmake/Layers.cmake once at configure time (so a wrong tree
# never configures) and again whenever a source changes (so a new upward include fails the
# build, not a later review).
function(qf_check_layers src)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DSTAMP=${CMAKE_BINARY_DIR}/layers.stamp
                          -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${err}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src}/*.h ${src}/*.cpp)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
    COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DSTAMP=${CMAKE_BINARY_DIR}/layers.stamp
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking that no folder includes a folder above it")
  add_custom_target(qf_layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)
  get_property(layers GLOBAL PROPERTY QF_LAYERS)
  foreach(lib ${layers})
    add_dependencies(${lib} qf_layer_check)
  endforeach()
endfunction()
