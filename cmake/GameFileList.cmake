# Writes FOLDER/files.list: every file of the game's own under FOLDER, one a line as "SIZE PATH", sorted by path, so
# that a start can tell a missing or damaged file from one that holds a mistake. Run as a script:
#   cmake -DFOLDER=... -P GameFileList.cmake
# A file reached through a linked folder is the source itself, as the build folder's content/ is, which a developer edits
# without building: its size is written as "-", and only its presence is checked. The test fixtures and the list itself
# are not the game's, nor is a content cache that a game of before kept here.
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${FOLDER}")
    message(FATAL_ERROR "GameFileList: ${FOLDER} is not a folder")
endif()

file(GLOB_RECURSE files FOLLOW_SYMLINKS LIST_DIRECTORIES false RELATIVE "${FOLDER}" "${FOLDER}/*")
list(FILTER files EXCLUDE REGEX "^(fixtures/|files\\.list$|content\\.cache$)")
# Nor is what an editor keeps beside a file it has open, which goes when it closes.
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
list(SORT files)

set(list "")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" top "${file}")
    if(IS_SYMLINK "${FOLDER}/${top}")
        set(size -)
    else()
        file(SIZE "${FOLDER}/${file}" size)
    endif()
    string(APPEND list "${size} ${file}\n")
endforeach()

# Left alone when it is the same, so that nothing that depends on it is redone.
set(written "")
if(EXISTS "${FOLDER}/files.list")
    file(READ "${FOLDER}/files.list" written)
endif()
if(NOT written STREQUAL list)
    file(WRITE "${FOLDER}/files.list" "${list}")
endif()
