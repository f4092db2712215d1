# Writes OUTPUT, a header that names this build for `--version`: the version, and the commit when the sources are a
# git checkout of their own, as "0.1.0 (79d02d0)". Sources that are no checkout, or built where there is no git, are
# named by what they hold instead: the first 8 hexadecimal digits of a hash of every file the game is built from, as
# "0.1.0 (sources 5d41a8c2)", the same wherever those sources are unpacked. Run at every build, as the commit and the
# sources change without a configure (hashing them takes a few tenths of a second):
#   cmake -DSOURCE=... -DVERSION=... -DOUTPUT=... -P BuildName.cmake
cmake_minimum_required(VERSION 3.25)
set(name "")
find_program(git git)
if(git)
    # Sources unpacked inside another checkout are not that checkout's commit.
    execute_process(COMMAND ${git} -C ${SOURCE} rev-parse --show-toplevel --short HEAD
        OUTPUT_VARIABLE found RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" found "${found}")
    list(LENGTH found parts)
    if(NOT failed AND parts EQUAL 2)
        list(GET found 0 top)
        list(GET found 1 commit)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH "${SOURCE}" source)
        if(top STREQUAL source)
            set(name "${VERSION} (${commit})")
        endif()
    endif()
endif()
if(name STREQUAL "")
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE}"
        "${SOURCE}/src/*" "${SOURCE}/content/*" "${SOURCE}/cmake/*" "${SOURCE}/tools/*")
    list(FILTER files EXCLUDE REGEX "(^|/)\\.")
    list(APPEND files CMakeLists.txt)
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        if(EXISTS "${SOURCE}/${file}")
            file(SHA256 "${SOURCE}/${file}" sum)
            string(APPEND sums "${sum} ${file}\n")
        endif()
    endforeach()
    string(SHA256 sum "${sums}")
    string(SUBSTRING "${sum}" 0 8 sum)
    set(name "${VERSION} (sources ${sum})")
endif()

set(header "#pragma once\n\n// Written by cmake/BuildName.cmake.\n#define MIREFOLD_BUILD_NAME \"${name}\"\n")
set(written "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" written)
endif()
if(NOT written STREQUAL header)
    file(WRITE "${OUTPUT}" "${header}")
endif()
