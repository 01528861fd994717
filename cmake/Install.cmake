# Install layout for a desktop system (GNUInstallDirs): the two programs, the
# desktop entry, the AppStream metainfo, the icon in the hicolor theme, the docs
# and the filter's manual page.
include(GNUInstallDirs)

set(LINDAVO_APP_ID fr.lindavo.Lindavo)

foreach(program IN ITEMS lindavo lindavo-sort)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
if(TARGET lindavo-sort-manual)
    install(FILES ${PROJECT_BINARY_DIR}/app/lindavo-sort.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(LINDAVO_BUILD_GUI)
    install(FILES res/${LINDAVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES res/${LINDAVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS LINDAVO_ICON_SIZES)
        install(FILES res/icons/MAINICON-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${LINDAVO_APP_ID}.png)
    endforeach()
    install(FILES res/lindavo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LINDAVO_APP_ID}.svg)
endif()

# Debian keeps a package's documents under the package's own (lower-case)
# name, with the licence as a "copyright" file that points to the system's
# copy of the GPL.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lindavo)
install(FILES res/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lindavo)
