# Manual pages for the three programs, made at build time by help2man from their own --help
# and --version (so they cannot drift from the programs), with the sections --help has no room
# for (environment, exit status, examples) from data/man/<program>.h2m. Compressed, as Debian
# installs manual pages; `man -l` reads them as they are.
#
# Not made in the sanitized and fuzz builds, whose programs report Qt's own leaks at exit, nor
# when help2man is missing (scripts/install-deps.sh installs it).
option(VESKAR_MANPAGES "Make the manual pages with help2man" ON)
if(NOT VESKAR_MANPAGES OR VESKAR_SANITIZE OR VESKAR_FUZZ OR CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(VESKAR_HELP2MAN help2man)
find_program(VESKAR_GZIP gzip)
if(NOT VESKAR_HELP2MAN OR NOT VESKAR_GZIP)
  message(WARNING "help2man or gzip not found: no manual pages are made or installed (Debian: apt-get install help2man)")
  return()
endif()

set(veskar_man_outputs "")
foreach(program IN LISTS veskar_programs)
  set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
  set(include ${PROJECT_SOURCE_DIR}/data/man/${program}.h2m)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    # offscreen: --help needs no display, and on a build machine there may be none
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${VESKAR_HELP2MAN} --no-info --section=1 --include=${include}
            --source=VeskarHelper --manual=User\ Commands --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${VESKAR_GZIP} -9nf ${page}
    DEPENDS ${program} ${include}
    COMMENT "Manual page of ${program}"
    VERBATIM)
  list(APPEND veskar_man_outputs ${page}.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${veskar_man_outputs})
install(FILES ${veskar_man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
