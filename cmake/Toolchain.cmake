# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds would make the balance differ between processors.
add_compile_options(-ffp-contract=off -pthread)
# GCC 12 reports false overlaps and overflows inside std::string once it optimises.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>")
add_compile_options("$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
add_compile_definitions(_REENTRANT)
add_link_options(-pthread)

set(MIREFOLD_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(MIREFOLD_SANITIZERS)
    add_compile_options(-fsanitize=${MIREFOLD_SANITIZERS} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    # Newer kernels can load a position-independent program where GCC 12's AddressSanitizer keeps its heap.
    add_link_options(-fsanitize=${MIREFOLD_SANITIZERS} -no-pie)
endif()

option(MIREFOLD_FUZZ "Build the fuzz targets in tests/fuzz, with clang" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let several checkouts share one cache; the precompiled headers themselves are left out of it.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
