# How the suite lands on a desktop: the programs, their desktop entries and icons, the AppStream
# metainfo and the help page, in the freedesktop places under the install prefix; and the one DEB
# package CPack builds from that. Included from the top CMakeLists once every program target exists.

set(NUMORA_ICON_SIZES 16 32 48 64 128 256)
set(NUMORA_METAINFO_ID org.numora.Numora)
set(NUMORA_HELP_SOURCE ${PROJECT_SOURCE_DIR}/resources/help)
set(NUMORA_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/resources/desktop)
set(NUMORA_ICON_SOURCE ${PROJECT_SOURCE_DIR}/resources/icons/hicolor)

# The metainfo carries the release version, taken from the project version.
set(NUMORA_METAINFO ${CMAKE_BINARY_DIR}/resources/${NUMORA_METAINFO_ID}.metainfo.xml)
configure_file(${NUMORA_DESKTOP_SOURCE}/${NUMORA_METAINFO_ID}.metainfo.xml.in ${NUMORA_METAINFO} @ONLY)

# The help page with its pictures, copied beside the programs so a build tree finds it as an
# installation does. Every program depends on the copy, so building one program brings it along.
file(GLOB_RECURSE numora_help_files CONFIGURE_DEPENDS RELATIVE ${NUMORA_HELP_SOURCE} ${NUMORA_HELP_SOURCE}/*)
if(NOT numora_help_files)
    message(FATAL_ERROR "No help page in ${NUMORA_HELP_SOURCE}")
endif()
set(numora_help_copies)
foreach(file ${numora_help_files})
    set(copy ${CMAKE_BINARY_DIR}/src/programs/${file})
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${NUMORA_HELP_SOURCE}/${file} ${copy}
        DEPENDS ${NUMORA_HELP_SOURCE}/${file}
        COMMENT "Copying help ${file}")
    list(APPEND numora_help_copies ${copy})
endforeach()
add_custom_target(numora_help ALL DEPENDS ${numora_help_copies})

foreach(program ${NUMORA_PROGRAMS})
    add_dependencies(${program} numora_help)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${NUMORA_DESKTOP_SOURCE}/numora-${program}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size ${NUMORA_ICON_SIZES})
        install(FILES ${NUMORA_ICON_SOURCE}/${size}x${size}/${program}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME numora-${program}.png)
    endforeach()
    install(FILES ${NUMORA_ICON_SOURCE}/scalable/${program}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME numora-${program}.svg)
endforeach()
# numora and the game files that come with it; each shipped game has its menu entry and icons.
install(TARGETS numora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/games/ DESTINATION ${NUMORA_INSTALL_DATADIR}/games)
foreach(game ${NUMORA_GAME_FILES})
    install(FILES ${NUMORA_DESKTOP_SOURCE}/numora-${game}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size ${NUMORA_ICON_SIZES})
        install(FILES ${NUMORA_ICON_SOURCE}/${size}x${size}/${game}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME numora-${game}.png)
    endforeach()
    install(FILES ${NUMORA_ICON_SOURCE}/scalable/${game}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME numora-${game}.svg)
endforeach()
install(FILES ${NUMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${NUMORA_HELP_SOURCE}/ DESTINATION ${NUMORA_INSTALL_DATADIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numora)
set(CPACK_PACKAGE_VENDOR "Numora Software")
set(CPACK_PACKAGE_CONTACT "Numora Software <packages@numora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Study the drawing histories of six lottery games of Connecticut")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Six desktop programs (Powerball of 1997-2005, Play 4, Play 3, Lotto Classic, Cash 5 and today's\n"
    "Powerball) that keep a game's drawing history and show number counts, overdue numbers,\n"
    "simulations and suggested picks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins at run time, so shlibdeps cannot see them: the SQLite driver of Qt Sql and the
# platform plugins that put a window on the screen.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
include(CPack)
