# The tool's version is written once, in project(VERSION) at the top of the source tree.
# Everything that shows it (--version of every program, the demo's version page, the
# package, the AppStream release) reads this generated header or PROJECT_VERSION.
#
#   #include "veskar/Version.h"      veskar::kVersion, "0.3.1"
#
# The window's caption is not among them: its "v0.3.1" is part of the design's text.

# The date of the release project(VERSION) names, for the AppStream release entry. Change
# both together when making a release.
set(VESKAR_RELEASE_DATE "2010-09-23")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generated/veskar/Version.h @ONLY)
add_library(veskar_version INTERFACE)
target_include_directories(veskar_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
