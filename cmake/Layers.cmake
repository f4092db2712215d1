# Declares the libraries and programs, and keeps each layer from including a later one.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(precompiled PUBLIC Library::Fmt)
target_precompile_headers(precompiled PRIVATE <engine/Precompiled.h>)
# The cache has served a precompiled header made from older sources of another checkout, so it is always compiled
# afresh; the files that use it are still cached.
set_target_properties(precompiled PROPERTIES CXX_COMPILER_LAUNCHER "")

# Nothing is compiled until the includes have been checked.
add_custom_target(layers
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers "$<TARGET_PROPERTY:layers,MIREFOLD_LAYERS>"
    COMMENT "Checking the layers" COMMAND_EXPAND_LISTS VERBATIM)
add_dependencies(precompiled layers)

# mirefold_layer(name FOLDERS folder... [USES library...]): every source below the folders, on top of the last layer.
function(mirefold_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    get_property(below GLOBAL PROPERTY MIREFOLD_TOP_LAYER)
    set_property(GLOBAL PROPERTY MIREFOLD_TOP_LAYER ${name})
    list(JOIN layer_FOLDERS "," folders)
    set_property(TARGET layers APPEND PROPERTY MIREFOLD_LAYERS ${folders})

    list(TRANSFORM layer_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    list(TRANSFORM layer_USES PREPEND Library::)
    target_link_libraries(${name} PUBLIC ${below} Library::Fmt PRIVATE ${layer_USES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM precompiled)

    # Each header is compiled alone, without the precompiled header, which would hide what it fails to include.
    list(TRANSFORM layer_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.h" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${patterns})
    set(alone "")
    foreach(header IN LISTS headers)
        file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR}/src ${header})
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/headers/${header}.cpp CONTENT "#include \"${header}\"\n")
        list(APPEND alone ${PROJECT_BINARY_DIR}/headers/${header}.cpp)
    endforeach()
    add_library(${name}_headers OBJECT ${alone})
    target_link_libraries(${name}_headers PRIVATE ${name} ${layer_USES})
endfunction()

# mirefold_program(name source...): an executable that shares the layers' precompiled header.
function(mirefold_program name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
