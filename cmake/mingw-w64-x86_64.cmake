# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread model,
# so that std::thread works). Programs run here under Wine's 64-bit loader,
# which ctest uses as the emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LINDAVO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LINDAVO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LINDAVO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${LINDAVO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LINDAVO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes go into each program, which then needs nothing but
# the system's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's "wine" wrapper tries the 32-bit loader first, which this kernel
# cannot run: call the 64-bit loader itself.
find_program(LINDAVO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(LINDAVO_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${LINDAVO_WINE64}")
endif()
