# lindavo-sort: the command-line filter, "Trier" from stdin to stdout.
add_executable(lindavo-sort ${CMAKE_CURRENT_LIST_DIR}/lindavo-sort.cpp ${CMAKE_CURRENT_LIST_DIR}/SortFilterTexts.h)
target_compile_definitions(lindavo-sort PRIVATE LINDAVO_VERSION="${PROJECT_VERSION}")
target_link_libraries(lindavo-sort PRIVATE lindavo_sorting)
