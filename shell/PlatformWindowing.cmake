# Windowing: the application object, windows and dialogs from templates, message maps, the
# command bar, timers, message boxes, the window's scale and the input-panel stand-in.
list(APPEND FIVORA_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AfxMessageBox.h
    ${CMAKE_CURRENT_LIST_DIR}/AfxMessageBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CCmdTarget.h
    ${CMAKE_CURRENT_LIST_DIR}/CCmdTarget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CCommandBar.h
    ${CMAKE_CURRENT_LIST_DIR}/CCommandBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/CDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlAdapter.h
    ${CMAKE_CURRENT_LIST_DIR}/ControlAdapter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CPaintDC.h
    ${CMAKE_CURRENT_LIST_DIR}/CPaintDC.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CWinApp.h
    ${CMAKE_CURRENT_LIST_DIR}/CWinApp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CWnd.h
    ${CMAKE_CURRENT_LIST_DIR}/CWnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogControls.h
    ${CMAKE_CURRENT_LIST_DIR}/DialogControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogUnits.h
    ${CMAKE_CURRENT_LIST_DIR}/DialogUnits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/DialogWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageMap.h
    ${CMAKE_CURRENT_LIST_DIR}/MessageMap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlatformInputPanel.h
    ${CMAKE_CURRENT_LIST_DIR}/PlatformInputPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScaledStyle.h
    ${CMAKE_CURRENT_LIST_DIR}/ScaledStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UiScale.h
    ${CMAKE_CURRENT_LIST_DIR}/UiScale.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WideText.h
    ${CMAKE_CURRENT_LIST_DIR}/WideText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowMessages.h)

# The layer's main(): only the game program links it.
add_library(fivora_platform_main OBJECT ${CMAKE_CURRENT_LIST_DIR}/PlatformMain.cpp)
target_link_libraries(fivora_platform_main PUBLIC fivora_platform)
