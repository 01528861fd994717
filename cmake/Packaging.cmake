# A Debian package of the installed layout: `cpack -G DEB` in the build directory.
# dpkg-shlibdeps works out the shared-library dependencies from the programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lindavo)
set(CPACK_PACKAGE_VENDOR "The Lindavo developers")
set(CPACK_PACKAGE_CONTACT "The Lindavo developers <lindavo@lindavo.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sort the lines of a text alphabetically")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries are not enough for a Qt window: it also needs the X11 platform
# plugin, which no library links to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Without the first two the toolkit's own texts (context menu, dialog buttons)
# stay in English; without the Wayland plugin a Wayland session shows the
# window through XWayland, blurred where the screen is scaled.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqscintilla2-qt6-l10n, qt6-wayland")
# CPack puts the summary first and indents these paragraphs as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Lindavo puts a list of words, or any lines of text, into alphabetical order
under the user's locale, ignoring letter case. One window with three buttons:
paste from the clipboard (Coller), sort (Trier) and copy back to the
clipboard (Copier). The command lindavo-sort sorts files or standard input
the same way, with the options users of sort expect.

Lindavo trie par ordre alphabétique les lignes d'un texte, selon les règles
de la langue de l'utilisateur et sans tenir compte de la casse.]=])

include(CPack)
