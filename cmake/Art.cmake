# Cuts each sheet in content/art into sprites. Only sheets that changed, or whose folder's shared shapes did, are redone.
file(GLOB sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*/*.svg)
list(FILTER sheets EXCLUDE REGEX "/_[^/]*$")

set(atlas_dir ${MIREFOLD_DATA_DIR}/atlas)
file(MAKE_DIRECTORY ${atlas_dir})
set(atlases)

foreach(sheet IN LISTS sheets)
    cmake_path(GET sheet STEM name)
    cmake_path(GET sheet PARENT_PATH folder)
    if(${atlas_dir}/${name}.index IN_LIST atlases)
        message(FATAL_ERROR "${sheet}: another folder has a sheet of this name")
    endif()
    file(GLOB shared ${folder}/_*.svg)
    add_custom_command(OUTPUT ${atlas_dir}/${name}.index ${atlas_dir}/${name}.atlas
        COMMAND ${PROJECT_SOURCE_DIR}/tools/atlas/cached $<TARGET_FILE:mirefold-atlas> ${atlas_dir}/${name} ${sheet} ${shared}
        DEPENDS mirefold-atlas ${sheet} ${shared}
        COMMENT "Cutting sprites from ${name}.svg" VERBATIM)
    list(APPEND atlases ${atlas_dir}/${name}.index ${atlas_dir}/${name}.atlas)
endforeach()

# The game loads every index it finds, so those of removed sheets must go.
file(GLOB leftovers ${atlas_dir}/*)
list(REMOVE_ITEM leftovers "" ${atlases})
if(leftovers)
    file(REMOVE ${leftovers})
endif()

add_custom_target(art DEPENDS ${atlases})
add_dependencies(content art)
install(DIRECTORY ${atlas_dir} DESTINATION ${MIREFOLD_GAME_FILES})
