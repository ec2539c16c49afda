# Drawing (device contexts, bitmaps, fonts, pens), the registry stand-in and sound.
list(APPEND FIVORA_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlatformGeometry.h
    ${CMAKE_CURRENT_LIST_DIR}/Gdi.h
    ${CMAKE_CURRENT_LIST_DIR}/Gdi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CDC.h
    ${CMAKE_CURRENT_LIST_DIR}/CDC.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CBitmap.h
    ${CMAKE_CURRENT_LIST_DIR}/CBitmap.cpp)
list(APPEND FIVORA_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Registry.h
    ${CMAKE_CURRENT_LIST_DIR}/Registry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryStore.h
    ${CMAKE_CURRENT_LIST_DIR}/RegistryStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryText.h
    ${CMAKE_CURRENT_LIST_DIR}/RegistryText.cpp)
list(APPEND FIVORA_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Sound.h
    ${CMAKE_CURRENT_LIST_DIR}/Sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundOutput.h
    ${CMAKE_CURRENT_LIST_DIR}/SoundOutput.cpp)
