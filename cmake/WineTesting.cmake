# Tests of the Windows build run under Wine, in a prefix of the build's own.
# The prefix is made once, before the first test that needs it (a new
# prefix takes 10 to 15 s to set up; later starts are fast).
set(LINDAVO_WINEPREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
set(LINDAVO_WINE_ENVIRONMENT "WINEPREFIX=${LINDAVO_WINEPREFIX}" "WINEDEBUG=-all")

# The emulator carries the prefix too: gtest discovery (DISCOVERY_MODE
# PRE_TEST) runs the test programs from ctest itself, without the tests'
# ENVIRONMENT, and must not make or use a prefix in the user's home.
if(LINDAVO_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR env ${LINDAVO_WINE_ENVIRONMENT} "${LINDAVO_WINE64}")
endif()

# The prefix's wineserver then stays up between tests (by default it stops
# 3 s after its last program, and starting it again costs seconds a test);
# the last test stops it. Wine's 64-bit loader, run directly, does not find
# the fonts of fonts-wine: Tahoma, the window's font, goes into the prefix's
# own font folder. The server and the prefix's services go on in the
# background and must not hold ctest's output open.
find_program(LINDAVO_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
get_property(LINDAVO_WINE_PREFIX_TEST GLOBAL PROPERTY LINDAVO_WINE_PREFIX_TEST)
if(LINDAVO_WINE64 AND LINDAVO_WINESERVER AND NOT LINDAVO_WINE_PREFIX_TEST)
    set_property(GLOBAL PROPERTY LINDAVO_WINE_PREFIX_TEST ON)
    add_test(NAME wine_prefix
        COMMAND sh -c "\"$0\" -k 2>/dev/null; \"$0\" -p60 >/dev/null 2>&1 && \"$1\" wineboot -i >/dev/null 2>&1 && cp -u /usr/share/wine/fonts/tahoma*.ttf \"$WINEPREFIX/drive_c/windows/Fonts/\""
                "${LINDAVO_WINESERVER}" "${LINDAVO_WINE64}")
    set_tests_properties(wine_prefix PROPERTIES
        FIXTURES_SETUP wine_prefix
        ENVIRONMENT "${LINDAVO_WINE_ENVIRONMENT}"
        TIMEOUT 180)
    add_test(NAME wine_prefix_stop COMMAND env ${LINDAVO_WINE_ENVIRONMENT} "${LINDAVO_WINESERVER}" -k)
    # Nothing left to stop is fine too.
    set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix SKIP_RETURN_CODE 1)
endif()

# Runs the named tests in the build's prefix, after it has been made.
function(lindavo_wine_tests)
    set_tests_properties(${ARGN} PROPERTIES
        FIXTURES_REQUIRED wine_prefix
        ENVIRONMENT "${LINDAVO_WINE_ENVIRONMENT}")
endfunction()
