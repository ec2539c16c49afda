# The brain's zip for a tournament: pbrain-fivora-<version>-win64.zip in the build folder, with
# the stripped .exe and a short text at its top, no larger than a tournament takes (8 MB). Built
# by the target win_package (tools/package-win.sh).
set(FIVORA_PACKAGE_LIMIT 8000000)
set(stage ${CMAKE_BINARY_DIR}/package)
set(zip ${CMAKE_BINARY_DIR}/pbrain-fivora-${PROJECT_VERSION}-win64.zip)
# Windows line ends, for the editors there that want them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/pbrain-fivora.txt.in ${stage}/pbrain-fivora.txt @ONLY
               NEWLINE_STYLE DOS)
add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_STRIP} -o ${stage}/pbrain-fivora.exe $<TARGET_FILE:pbrain-fivora>
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip pbrain-fivora.exe pbrain-fivora.txt
    COMMAND ${CMAKE_COMMAND} -DFILE=${zip} -DLIMIT=${FIVORA_PACKAGE_LIMIT}
            -P ${CMAKE_CURRENT_LIST_DIR}/CheckFileSize.cmake
    WORKING_DIRECTORY ${stage}
    DEPENDS pbrain-fivora ${stage}/pbrain-fivora.txt ${CMAKE_CURRENT_LIST_DIR}/CheckFileSize.cmake
    VERBATIM)
add_custom_target(win_package DEPENDS ${zip})
