# The project's version as a header for every target that shows it (the About dialog, --version,
# the brain's ABOUT and the tests that check them), so that it is written in one place.
configure_file(${CMAKE_CURRENT_LIST_DIR}/FivoraVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/FivoraVersion.h @ONLY)
add_library(fivora_version INTERFACE)
target_include_directories(fivora_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
