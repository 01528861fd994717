# lindavo-sort: the command-line filter, "Trier" over files or stdin. Its
# command line is the same everywhere; the standard streams, files and
# arguments, and the order a language name stands for, differ per platform.
if(WIN32)
    set(LINDAVO_STREAMS_DIR ${CMAKE_CURRENT_LIST_DIR}/win32)
else()
    set(LINDAVO_STREAMS_DIR ${CMAKE_CURRENT_LIST_DIR}/posix)
endif()
add_executable(lindavo-sort
    ${CMAKE_CURRENT_LIST_DIR}/lindavo-sort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FilterOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FilterOptions.h
    ${CMAKE_CURRENT_LIST_DIR}/FilterSystem.h
    ${CMAKE_CURRENT_LIST_DIR}/InputPieces.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputPieces.h
    ${CMAKE_CURRENT_LIST_DIR}/LineWriter.h
    ${CMAKE_CURRENT_LIST_DIR}/NamedFailure.h
    ${CMAKE_CURRENT_LIST_DIR}/SpilledSort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpilledSort.h
    ${CMAKE_CURRENT_LIST_DIR}/SortFilterTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/StandardStreams.h
    ${LINDAVO_STREAMS_DIR}/FilterFiles.cpp
    ${LINDAVO_STREAMS_DIR}/FilterLocale.cpp
    ${LINDAVO_STREAMS_DIR}/StandardStreams.cpp)
target_include_directories(lindavo-sort PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(lindavo-sort PRIVATE LINDAVO_VERSION="${PROJECT_VERSION}")
target_link_libraries(lindavo-sort PRIVATE lindavo_sorting)
if(WIN32)
    # CommandLineToArgvW: the arguments in UTF-16, whatever the code page.
    target_link_libraries(lindavo-sort PRIVATE shell32)
endif()

# The manual page, compressed as Debian installs them (cmake/Install.cmake).
if(NOT WIN32)
    find_program(LINDAVO_GZIP gzip REQUIRED)
    set(LINDAVO_SORT_MANUAL ${CMAKE_CURRENT_BINARY_DIR}/lindavo-sort.1.gz)
    add_custom_command(OUTPUT ${LINDAVO_SORT_MANUAL}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/lindavo-sort.1 ${CMAKE_CURRENT_BINARY_DIR}/lindavo-sort.1
        COMMAND ${LINDAVO_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/lindavo-sort.1
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lindavo-sort.1
        COMMENT "Compressing the manual page of lindavo-sort")
    add_custom_target(lindavo-sort-manual ALL DEPENDS ${LINDAVO_SORT_MANUAL})
endif()
