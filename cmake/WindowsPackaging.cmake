# The Windows packages, `cpack` in the Windows build folder:
# - an installer (NSIS, cmake/NSIS.template.in) that installs for the current
#   user without administrator rights into %LOCALAPPDATA%\Programs\Lindavo,
#   with a Start-menu entry and an uninstaller listed among the installed
#   programs; /S installs and uninstalls silently;
# - a plain ZIP of the same files.
# Both hold the two programs (lindavo-sort.exe where it is built), the README
# and the licence, side by side.
foreach(program IN ITEMS lindavo lindavo-sort)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION .)
    endif()
endforeach()
install(FILES README.md LICENSE DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Lindavo)
set(CPACK_PACKAGE_VENDOR "The Lindavo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_FILE_NAME "Lindavo-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lindavo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Lindavo)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

# The installer is built from our own template (found on CMAKE_MODULE_PATH):
# CPack's own installs for all users and asks for administrator rights.
set(CPACK_NSIS_PACKAGE_NAME Lindavo)
set(CPACK_NSIS_DISPLAY_NAME Lindavo)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Only CPACK_ variables reach the template.
set(CPACK_LINDAVO_MAINICON "${PROJECT_BINARY_DIR}/res/win32/MAINICON.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME lindavo.exe)

include(CPack)
