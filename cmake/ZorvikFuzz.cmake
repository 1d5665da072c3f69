# -DZORVIK_FUZZ=ON: everything is built with the address and undefined
# behaviour sanitizers and libFuzzer's coverage, and tests/fuzz is added,
# provided the compiler supports -fsanitize=fuzzer.
option(ZORVIK_FUZZ "Build the fuzz targets of tests/fuzz (needs clang's -fsanitize=fuzzer)" OFF)
set(ZORVIK_HAVE_FUZZER OFF)
if(ZORVIK_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *, std::size_t) { return 0; }
]] ZORVIK_COMPILER_HAS_FUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(ZORVIK_COMPILER_HAS_FUZZER)
    set(ZORVIK_HAVE_FUZZER ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  else()
    message(STATUS "${CMAKE_CXX_COMPILER_ID} has no -fsanitize=fuzzer: the fuzz targets are not built")
  endif()
endif()
