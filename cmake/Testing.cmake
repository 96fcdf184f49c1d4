# How a test is registered with CTest.
#
#   veskar_test(tst_concept.cpp [SOURCES more...] LIBS libs... LABELS labels...
#               [DISPLAY] [WEB] [WAYLAND headless|x11] [TIMEOUT seconds])
#
# One rule names every test: tests/<path of the code>/tst_<concept>.cpp becomes the
# executable and the CTest test <path>_<concept>, slashes and dashes as underscores
# (tests/platform/raster/tst_roundrect.cpp is platform_raster_roundrect).
#
# LABELS say what a test needs and how long it takes, so that `ctest -L unit` runs the
# fast ones alone:
#   unit      no display, no other process, a few seconds at most
#   render    compares whole faces or images with the render tool or held renders
#   live      the button in a real widget, input and hover through Qt
#   window    the main window with its browsers
#   boundary  bad input at the program's edges (command lines, answers, sizes)
#   sanitized every test of a build with AddressSanitizer + UBSan (added there)
#   fuzz      a fuzz target replaying its seed corpus (fuzz/, the fuzz preset)
# DISPLAY: the test needs a display with real windows. Without one it exits with
# kSkipExitCode (tests/common/NeedsDisplay.h) and CTest counts it as skipped, never
# as passed. Every other test runs on Qt's offscreen platform.
# WAYLAND: the test runs on a weston of its own, started and stopped around it by
# tests/common/wayland-session.sh: `headless` (no input seat) or `x11` (weston's X11 back
# end in a private Xvfb, its seat driven with xdotool). Where weston cannot start the
# test is skipped.
# WEB: the test runs QtWebEngine, which as root and without a GPU needs these settings.
set(VESKAR_WEB_TEST_ENVIRONMENT
  "QTWEBENGINE_DISABLE_SANDBOX=1"
  "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandbox --disable-background-networking")
set(VESKAR_SKIP_EXIT_CODE 77)

function(veskar_test_name source out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(stem ${source} NAME_WE)
  string(REGEX REPLACE "^tst_" "" concept ${stem})
  string(REGEX REPLACE "[/-]" "_" prefix "${folder}")
  set(${out} ${prefix}_${concept} PARENT_SCOPE)
endfunction()

function(veskar_test source)
  cmake_parse_arguments(ARG "DISPLAY;WEB" "TIMEOUT;WAYLAND" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    message(FATAL_ERROR "veskar_test(${source}): give it LABELS")
  endif()
  veskar_test_name(${source} name)
  add_executable(${name} ${source} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  veskar_warnings(${name})
  if(ARG_WAYLAND)
    if(NOT ARG_WAYLAND MATCHES "^(headless|x11)$")
      message(FATAL_ERROR "veskar_test(${source}): WAYLAND is headless or x11, not '${ARG_WAYLAND}'")
    endif()
    add_test(NAME ${name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/common/wayland-session.sh --${ARG_WAYLAND} -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()

  set(environment "")
  if(NOT ARG_DISPLAY AND NOT ARG_WAYLAND)
    list(APPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ARG_WEB)
    list(APPEND environment ${VESKAR_WEB_TEST_ENVIRONMENT})
  endif()
  set(labels ${ARG_LABELS})
  if(VESKAR_SANITIZE)
    list(APPEND labels sanitized)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}"
    SKIP_RETURN_CODE ${VESKAR_SKIP_EXIT_CODE})
  set(VESKAR_LAST_TEST ${name} PARENT_SCOPE)
endfunction()
