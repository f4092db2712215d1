# Lays out what the programs read at run time in share/games/mirefold, beside bin/, as it is once installed. It is
# not share/mirefold, which is where the saves are under a prefix of ~/.local: a player who deletes that folder to
# start again must keep a game that starts, and whoever removes the game must keep the saves.
set(MIREFOLD_GAME_FILES share/games/mirefold)
set(MIREFOLD_DATA_DIR ${PROJECT_BINARY_DIR}/${MIREFOLD_GAME_FILES})
file(MAKE_DIRECTORY ${MIREFOLD_DATA_DIR})

# Authored files are linked rather than copied, so an edit needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${MIREFOLD_DATA_DIR}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/fixtures ${MIREFOLD_DATA_DIR}/fixtures SYMBOLIC)
install(DIRECTORY content DESTINATION ${MIREFOLD_GAME_FILES} FILES_MATCHING PATTERN *.yaml PATTERN *.json PATTERN art EXCLUDE)

# Each step adds its own target to this one with add_dependencies. Once they are done, the list of the game's files,
# with their sizes and checksums, is written anew (tools/filelist), which the game checks as it starts.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/filelist ${PROJECT_BINARY_DIR}/tools/filelist)
add_custom_target(content ALL
    COMMAND mirefold-filelist ${MIREFOLD_DATA_DIR}
    COMMENT "Listing the game's files" VERBATIM)
add_dependencies(content mirefold-filelist)
include(${CMAKE_CURRENT_LIST_DIR}/Art.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Sound.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Desktop.cmake)

# After every rule above has copied its part. A cache that a game of before kept here goes: the game keeps it in the
# player's cache folder now, and the install folder holds only what the install put there.
install(CODE "
    set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MIREFOLD_GAME_FILES}\")
    file(REMOVE \"\${installed}/content.cache\")
    execute_process(COMMAND [[$<TARGET_FILE:mirefold-filelist>]] \${installed} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${installed}/files.list\")")
