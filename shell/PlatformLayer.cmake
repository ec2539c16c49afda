# The layer over Qt 6. Windowing (application, dialogs, controls, message maps, command bar,
# timers, message boxes) and drawing (device contexts, registry stand-in, sound) each list
# their sources in their own file.
set(FIVORA_PLATFORM_SOURCES "")
include(${CMAKE_CURRENT_LIST_DIR}/PlatformWindowing.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/PlatformDrawing.cmake OPTIONAL)
add_library(fivora_platform STATIC GdiObjects.h ${FIVORA_PLATFORM_SOURCES})
target_include_directories(fivora_platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fivora_platform PUBLIC fivora_shell_core fivora_res Qt6::Widgets Qt6::Multimedia)
