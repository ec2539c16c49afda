# The application object, the About dialog and the common look of the secondary dialogs,
# and the game program itself.
add_library(fivora_shell STATIC
    AboutDlg.h AboutDlg.cpp
    DialogHeader.h DialogHeader.cpp
    InputPanel.h InputPanel.cpp)
target_include_directories(fivora_shell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fivora_shell PUBLIC fivora_platform fivora_window)

add_executable(fivora GameApp.h GameApp.cpp)
# The program file names the application: its title, and the caption of the result messages.
set_target_properties(fivora PROPERTIES OUTPUT_NAME Fivora)
target_link_libraries(fivora PRIVATE fivora_platform_main fivora_shell fivora_window fivora_settings)
set_target_properties(fivora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
