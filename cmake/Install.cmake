# What `cmake --install` puts where, in the GNU layout (GNUInstallDirs): the three programs,
# the desktop entry, the icon in the hicolor theme, the AppStream metainfo, the manual pages
# and the licence, all in the install component `tool`.
#
#   cmake --install build --prefix ~/.local             (or /usr/local, the default, as root)
#   cmake --install build --component tool              the tool alone
#
# The button library installs itself (components `runtime` and `dev`); the packages are made
# from these components (cmake/Package.cmake).
include(GNUInstallDirs)

# The desktop's name for the tool: desktop entry, icon, metainfo. Reverse DNS of the maker's site.
set(VESKAR_APP_ID com.morlavin.VeskarHelper)
# Where the licence goes: the tool's own folder, as Debian expects, whatever the project is called.
set(VESKAR_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/veskar-helper)

set(veskar_programs veskar-resolve stylerbutton-render)
if(TARGET veskar-helper)
  list(PREPEND veskar_programs veskar-helper)
endif()
install(TARGETS ${veskar_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tool)

# The window's menu entry, icon and software-centre data; built without QtWebEngine there is no
# window to show them for.
if(TARGET veskar-helper)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${VESKAR_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT tool)

  configure_file(${PROJECT_SOURCE_DIR}/data/${VESKAR_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/data/${VESKAR_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/data/${VESKAR_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT tool)

  # The sizes the window's icon comes in, and a large and a scalable drawing of it.
  foreach(size_and_file 16x16:app/assets/icon16.png 32x32:app/assets/icon32.png 256x256:data/icons/icon256.png)
    string(REPLACE ":" ";" parts ${size_and_file})
    list(GET parts 0 size)
    list(GET parts 1 file)
    install(FILES ${PROJECT_SOURCE_DIR}/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
            RENAME ${VESKAR_APP_ID}.png COMPONENT tool)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${VESKAR_APP_ID}.svg COMPONENT tool)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${VESKAR_DOCDIR} COMPONENT tool)
# Debian looks for the licence under this name, in its machine-readable form.
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${VESKAR_DOCDIR} COMPONENT tool)

include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)
