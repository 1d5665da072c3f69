# One CTest run of a test executable on the offscreen platform and a fontconfig file.
# Qt Test's own watchdog gets the same limit, so a long test function is not cut short first.
# X11: on a 1024 x 768 X display of its own with a window manager, where the
# machine has them (tests/support/x11_session), else offscreen too.
find_program(XVFB Xvfb)
find_program(JWM jwm)
find_program(XPROP xprop)
function(zorvik_test_run test executable timeout fontconfig x11)
  set(platform offscreen)
  if(x11 AND XVFB AND JWM AND XPROP)
    add_test(NAME ${test} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/x11_session $<TARGET_FILE:${executable}>)
    set(platform "xcb;ZORVIK_X11_SCREEN=1024x768")
  else()
    add_test(NAME ${test} COMMAND ${executable})
  endif()
  math(EXPR watchdog_ms "${timeout} * 1000")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT
    "QT_QPA_PLATFORM=${platform};QTEST_FUNCTION_TIMEOUT=${watchdog_ms};FONTCONFIG_FILE=${fontconfig};ZORVIK_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZORVIK_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# zorvik_add_test(NAME SOURCES ... LIBS ... [TIMEOUT SECONDS] [FONTS] [X11])
# One Qt Test executable run by CTest; GUI tests run on the offscreen platform,
# and every test on the tests' own fontconfig, whose default sans-serif is
# DejaVu Sans. FONTS: the test counts pages or compares drawn text, and runs
# once more as NAME_wide_fonts with a wide default sans-serif, Open Sans.
# X11: the test needs a real display and window manager (a window's frame).
# Every test program runs in the same locale, whatever the machine's, also
# when started by hand (tests/support/machine_locale.cpp).
function(zorvik_add_test name)
  cmake_parse_arguments(T "FONTS;X11" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/machine_locale.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/machine_printers.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${ZORVIK_TEST_COMPILE_OPTIONS})
  zorvik_use_pch(${name} _test)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  zorvik_test_run(${name} ${name} ${T_TIMEOUT} ${ZORVIK_FONTCONFIG_DEFAULT} "${T_X11}")
  if(T_FONTS)
    zorvik_test_run(${name}_wide_fonts ${name} ${T_TIMEOUT} ${ZORVIK_FONTCONFIG_WIDE} "${T_X11}")
  endif()
endfunction()

# zorvik_add_test_library(NAME SOURCES ... LIBS ...): code that several test
# programs share, compiled once and as they are.
function(zorvik_add_test_library name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${T_SOURCES})
  target_link_libraries(${name} PUBLIC Qt6::Test ${T_LIBS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${ZORVIK_TEST_COMPILE_OPTIONS})
  zorvik_use_pch(${name} _test)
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
