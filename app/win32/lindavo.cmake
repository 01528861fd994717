# The window program: start-up, the main window and the message loop, with
# the icon, the version record and the manifest compiled in. A GUI program
# (no console) with a Unicode entry point.
add_executable(lindavo WIN32 ${CMAKE_CURRENT_LIST_DIR}/WinMain.cpp)
target_link_options(lindavo PRIVATE -municode)
target_link_libraries(lindavo PRIVATE lindavo_ui lindavo_platform lindavo_resources)
