# Debian packages with CPack's DEB generator: scripts/package.sh builds them (`cpack -G DEB`
# in the build folder). Include after every install() rule: the packages are made from the
# install components that exist.
#
#   component  package               holds                                      depends on
#   ---------  --------------------  -----------------------------------------  ------------------------------------
#   tool       veskar-helper         the three programs, menu entry, icons,     shared libraries found by
#                                    metainfo, manual pages, licence            dpkg-shlibdeps, fonts-noto-cjk,
#                                                                               libstylerbutton1 when it is made
#   runtime    libstylerbutton1      the button library's shared object         dpkg-shlibdeps
#   dev        libstylerbutton-dev   its headers, CMake package, pkg-config     libstylerbutton1 (same version)
#                                    file and Qt Designer plugin
#
# A component without install rules makes no package (the library's components come with the
# library), so an empty package is never made.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veskar-helper)
set(CPACK_PACKAGE_VENDOR "The Veskar link helper developers")
set(CPACK_PACKAGE_CONTACT "The Veskar link helper developers <veskar-helper@morlavin.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# No package-wide summary: each package's description starts with its own (the first line).
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE http://www.morlavin.com/)
# Runtime dependencies from the binaries themselves, as Debian's own packages get them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The build folders of the project's own shared libraries: a program (or the Designer plugin)
# linked against one of them makes dpkg-shlibdeps look for it, and it is in no installed package
# yet. Its package is named in the dependencies below instead.
function(veskar_shared_library_dirs directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      get_target_property(folder ${target} LIBRARY_OUTPUT_DIRECTORY)
      if(NOT folder)
        get_target_property(folder ${target} BINARY_DIR)
      endif()
      list(APPEND found ${folder})
    endif()
  endforeach()
  foreach(subdirectory IN LISTS subdirectories)
    veskar_shared_library_dirs(${subdirectory} more)
    list(APPEND found ${more})
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
veskar_shared_library_dirs(${PROJECT_SOURCE_DIR} CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
set(veskar_deb_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

get_cmake_property(veskar_installed_components COMPONENTS)
set(CPACK_COMPONENTS_ALL "")
foreach(component tool runtime dev)
  if(component IN_LIST veskar_installed_components)
    list(APPEND CPACK_COMPONENTS_ALL ${component})
  else()
    message(STATUS "Packages: component '${component}' has no install rules yet, so no package of its own")
  endif()
endforeach()

# tool: the window draws its Chinese text with the Noto CJK faces (platform/text), which no
# shared library names.
set(CPACK_DEBIAN_TOOL_PACKAGE_NAME veskar-helper)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION net)
set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "fonts-noto-cjk")
if("runtime" IN_LIST CPACK_COMPONENTS_ALL)
  string(APPEND CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS ", libstylerbutton1 (= ${veskar_deb_version})")
endif()
set(CPACK_COMPONENT_TOOL_DESCRIPTION "Look up the download addresses of a Veskar share by its pick code
A file shared on the Veskar storage service is known by a short pick code. The window
looks the code up and cleans the service's answer into the file's download addresses.
veskar-resolve does the same on the command line; stylerbutton-render draws the window's
buttons to PNG files.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libstylerbutton1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "Themed owner-drawn push button for Qt Widgets (library)
StylerButton paints its face pixel-exactly in three themes and five looks.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libstylerbutton-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libstylerbutton1 (= ${veskar_deb_version}), qt6-base-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION "Themed owner-drawn push button for Qt Widgets (development files)
Headers, CMake package (StylerButton::StylerButton), pkg-config file and Qt Designer
plugin of the StylerButton library.")

include(CPack)
