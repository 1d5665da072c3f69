# zorvik_add_test(NAME SOURCES ... LIBS ... [GUILESS])
# One Qt Test executable run by CTest; GUI tests run on the offscreen platform.
function(zorvik_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${ZORVIK_TEST_COMPILE_OPTIONS})
  zorvik_use_pch(${name} _test)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORVIK_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZORVIK_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# zorvik_add_library(NAME SOURCES ... LIBS ... [NO_PCH]): a static subsystem
# library; NO_PCH for code that must not see Qt's keywords (`slots`, `emit`).
function(zorvik_add_library name)
  cmake_parse_arguments(L "NO_PCH" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  if(NOT L_NO_PCH)
    zorvik_use_pch(${name})
  endif()
endfunction()
