# Run when installing, when the prefix is known at last (`cmake --install ... --prefix P`): installs the desktop entry
# with the full path of the installed game, so that it starts wherever it was installed, on PATH or not.
# In: entry_source, the entry as written; entry_written, where the filled-in copy is made.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(game "${prefix}/bin/mirefold")
if(game MATCHES "\n")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break: ${game}")
endif()

# The path is quoted as an argument of Exec, whose own escapes are then escaped as those of any value in an entry.
string(REPLACE "\\" "\\\\" quoted "${game}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")

file(READ "${entry_source}" entry)
string(REGEX MATCH "\nExec=[^\n]*" exec "${entry}")
if(NOT exec)
    message(FATAL_ERROR "${entry_source} has no Exec line")
endif()
string(REPLACE "${exec}" "\nExec=\"${quoted}\"" entry "${entry}")
file(WRITE "${entry_written}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry_written}")
