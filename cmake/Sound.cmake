# Renders each score and recipe under content/sound to ${MIREFOLD_DATA_DIR}/sound/<folder>/<name>.ogg.

set(render_sound ${PROJECT_SOURCE_DIR}/tools/sound/render)
set(sound_sources_dir ${PROJECT_SOURCE_DIR}/content/sound)
file(GLOB sound_sources CONFIGURE_DEPENDS RELATIVE ${sound_sources_dir}
    ${sound_sources_dir}/music/*.abc ${sound_sources_dir}/effects/*.abc ${sound_sources_dir}/effects/*.sox)

set(sound_clips)
foreach(source IN LISTS sound_sources)
    cmake_path(REPLACE_EXTENSION source .ogg OUTPUT_VARIABLE clip)
    set(clip ${MIREFOLD_DATA_DIR}/sound/${clip})
    if(source MATCHES "^music/")
        set(kind music)
    else()
        set(kind effect)
    endif()
    add_custom_command(OUTPUT ${clip}
        COMMAND ${render_sound} ${kind} ${sound_sources_dir}/${source} ${clip}
        DEPENDS ${render_sound} ${sound_sources_dir}/${source}
        COMMENT "Rendering ${source}"
        VERBATIM)
    list(APPEND sound_clips ${clip})
endforeach()

add_custom_target(sound DEPENDS ${sound_clips})
add_dependencies(content sound)
install(DIRECTORY ${MIREFOLD_DATA_DIR}/sound DESTINATION ${MIREFOLD_GAME_FILES})
