# Builds for finding memory and undefined-behaviour faults; both are off in an ordinary build.
#
# VESKAR_SANITIZE: every target of ours with AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC or clang). Any report ends the program, so a test with a finding fails.
# scripts/test-sanitized.sh builds this way into build-asan and runs the whole test suite.
#
# VESKAR_FUZZ: the libFuzzer targets in fuzz/ (clang only). Our libraries get the same
# sanitizers plus the coverage instrumentation libFuzzer steers by; Qt stays as it is.
option(VESKAR_SANITIZE "Build our code with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VESKAR_FUZZ "Build the fuzz targets in fuzz/ (needs CMAKE_CXX_COMPILER=clang++)" OFF)

set(veskar_sanitizers -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

if(VESKAR_SANITIZE OR VESKAR_FUZZ)
  add_compile_options(${veskar_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()

if(VESKAR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VESKAR_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback in our own code; the fuzz executables add -fsanitize=fuzzer (with main).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
