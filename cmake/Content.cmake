# Lays out what the programs read at run time in share/mirefold, beside bin/, as it is once installed.
set(MIREFOLD_DATA_DIR ${PROJECT_BINARY_DIR}/share/mirefold)
file(MAKE_DIRECTORY ${MIREFOLD_DATA_DIR})

# Authored files are linked rather than copied, so an edit needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${MIREFOLD_DATA_DIR}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/fixtures ${MIREFOLD_DATA_DIR}/fixtures SYMBOLIC)
install(DIRECTORY content DESTINATION share/mirefold FILES_MATCHING PATTERN *.yaml PATTERN *.json PATTERN art EXCLUDE)

# Each step adds its own target to this one with add_dependencies.
add_custom_target(content ALL)
include(${CMAKE_CURRENT_LIST_DIR}/Art.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Sound.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Desktop.cmake)
