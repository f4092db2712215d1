# Copies the typefaces from their package into the game's data, as part of the `content` target.
set(copied_fonts)
foreach(weight Bold ExtraBold)
    find_file(MIREFOLD_FONT_${weight} Dosis-${weight}.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
    set(copy ${MIREFOLD_DATA_DIR}/fonts/Dosis-${weight}.otf)
    add_custom_command(
        OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${MIREFOLD_FONT_${weight}} ${copy}
        DEPENDS ${MIREFOLD_FONT_${weight}}
        COMMENT "Copying Dosis ${weight}")
    list(APPEND copied_fonts ${copy})
endforeach()
add_custom_target(fonts DEPENDS ${copied_fonts})
add_dependencies(content fonts)
install(FILES ${copied_fonts} DESTINATION ${MIREFOLD_GAME_FILES}/fonts)
