# Tests of the Windows build run under Wine, in a prefix of the build's own.
# The prefix is made once, before the first test that needs it (a new
# prefix takes 10 to 15 s to set up; later starts are fast).
set(LINDAVO_WINEPREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
set(LINDAVO_WINE_ENVIRONMENT "WINEPREFIX=${LINDAVO_WINEPREFIX}" "WINEDEBUG=-all")

if(CMAKE_CROSSCOMPILING_EMULATOR AND NOT TEST wine_prefix)
    add_test(NAME wine_prefix COMMAND "${CMAKE_CROSSCOMPILING_EMULATOR}" wineboot -i)
    set_tests_properties(wine_prefix PROPERTIES
        FIXTURES_SETUP wine_prefix
        ENVIRONMENT "${LINDAVO_WINE_ENVIRONMENT}"
        TIMEOUT 180)
endif()

# Runs the named tests in the build's prefix, after it has been made.
function(lindavo_wine_tests)
    set_tests_properties(${ARGN} PROPERTIES
        FIXTURES_REQUIRED wine_prefix
        ENVIRONMENT "${LINDAVO_WINE_ENVIRONMENT}")
endfunction()
