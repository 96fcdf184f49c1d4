# Installs the StylerButton library for other programs: the shared library (component
# runtime), its headers, CMake package, pkg-config file and Qt Designer plugin
# (component dev).
include(CMakePackageConfigHelpers)

set(stylerbutton_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/StylerButton)

install(TARGETS StylerButton EXPORT StylerButtonTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES
    ${PROJECT_SOURCE_DIR}/stylerbutton/include/StylerButton/StylerButtonWidget.h
    ${PROJECT_BINARY_DIR}/include/StylerButton/stylerbutton_export.h
    ${PROJECT_BINARY_DIR}/include/StylerButton/StylerButtonVersion.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/StylerButton COMPONENT dev)
install(EXPORT StylerButtonTargets NAMESPACE StylerButton:: DESTINATION ${stylerbutton_cmake_dir} COMPONENT dev)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/StylerButtonConfig.cmake.in
  ${PROJECT_BINARY_DIR}/StylerButtonConfig.cmake INSTALL_DESTINATION ${stylerbutton_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/StylerButtonConfigVersion.cmake
  VERSION ${STYLERBUTTON_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/StylerButtonConfig.cmake ${PROJECT_BINARY_DIR}/StylerButtonConfigVersion.cmake
  DESTINATION ${stylerbutton_cmake_dir} COMPONENT dev)

configure_file(${PROJECT_SOURCE_DIR}/stylerbutton/StylerButton.pc.in ${PROJECT_BINARY_DIR}/StylerButton.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/StylerButton.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

if(TARGET StylerButtonDesignerPlugin)
  # Qt's designer plugin folder, taken relative to Qt's own prefix and put under ours.
  set(designer_dir ${QT6_INSTALL_PLUGINS}/designer)
  file(RELATIVE_PATH plugin_to_lib /${designer_dir} /${CMAKE_INSTALL_LIBDIR})
  set_target_properties(StylerButtonDesignerPlugin PROPERTIES INSTALL_RPATH "$ORIGIN/${plugin_to_lib}")
  install(TARGETS StylerButtonDesignerPlugin LIBRARY DESTINATION ${designer_dir} COMPONENT dev)
endif()
