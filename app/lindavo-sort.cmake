# lindavo-sort: the command-line filter, "Trier" from stdin to stdout. The
# standard streams' set-up differs per platform.
if(WIN32)
    set(LINDAVO_STREAMS_DIR ${CMAKE_CURRENT_LIST_DIR}/win32)
else()
    set(LINDAVO_STREAMS_DIR ${CMAKE_CURRENT_LIST_DIR}/posix)
endif()
add_executable(lindavo-sort
    ${CMAKE_CURRENT_LIST_DIR}/lindavo-sort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SortFilterTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/StandardStreams.h
    ${LINDAVO_STREAMS_DIR}/StandardStreams.cpp)
target_include_directories(lindavo-sort PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(lindavo-sort PRIVATE LINDAVO_VERSION="${PROJECT_VERSION}")
target_link_libraries(lindavo-sort PRIVATE lindavo_sorting)
