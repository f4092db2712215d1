# Writes OUTPUT, a header that names this build for `--version`: the version, and the commit when the sources are a
# git checkout of their own, as "0.1.0 (79d02d0)". Run at every build, as the commit changes without a configure:
#   cmake -DSOURCE=... -DVERSION=... -DOUTPUT=... -P BuildName.cmake
cmake_minimum_required(VERSION 3.25)
set(name "${VERSION}")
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

set(header "#pragma once\n\n// Written by cmake/BuildName.cmake.\n#define MIREFOLD_BUILD_NAME \"${name}\"\n")
set(written "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" written)
endif()
if(NOT written STREQUAL header)
    file(WRITE "${OUTPUT}" "${header}")
endif()
