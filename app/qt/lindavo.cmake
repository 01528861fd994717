# The window program: start-up, the main window and the message loop.
add_executable(lindavo ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(lindavo PRIVATE lindavo_ui lindavo_platform lindavo_resources)
