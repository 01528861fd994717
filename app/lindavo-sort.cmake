# lindavo-sort: the command-line filter, "Trier" from stdin to stdout.
add_executable(lindavo-sort
    ${CMAKE_CURRENT_LIST_DIR}/lindavo-sort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SortFilterUtf8.cpp
)
target_include_directories(lindavo-sort PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(lindavo-sort PRIVATE LINDAVO_VERSION="${PROJECT_VERSION}")
target_link_libraries(lindavo-sort PRIVATE lindavo_sorting)
