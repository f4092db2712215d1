# What a desktop needs to list the installed game: an entry and an icon, drawn from the same picture as the window's.
set(desktop_icon ${PROJECT_BINARY_DIR}/desktop/mirefold.png)
add_custom_command(OUTPUT ${desktop_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/desktop
    COMMAND rsvg-convert --width 256 --height 256 ${PROJECT_SOURCE_DIR}/content/art/loading/app.svg -o ${desktop_icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/content/art/loading/app.svg
    COMMENT "Drawing the desktop icon"
    VERBATIM)
add_custom_target(desktop_icon DEPENDS ${desktop_icon})
add_dependencies(content desktop_icon)

install(FILES ${desktop_icon} DESTINATION share/icons/hicolor/256x256/apps)
install(CODE "
    set(entry_source [[${PROJECT_SOURCE_DIR}/content/desktop/mirefold.desktop]])
    set(entry_written [[${PROJECT_BINARY_DIR}/desktop/mirefold.desktop]])
    include([[${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake]])")
