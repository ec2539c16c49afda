# Fails when a test source of tests/ is not named in its folder's CMakeLists.txt: the lists are
# written out, so a new test file that nobody adds would otherwise never be built or run.
# Run as: cmake -DROOT=<source folder> -P CheckTestSources.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB sources RELATIVE ${ROOT}/tests ${ROOT}/tests/*/*Test.cpp)
set(faults 0)
foreach(source ${sources})
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(name ${source} NAME)
    file(READ ${ROOT}/tests/${folder}/CMakeLists.txt list)
    string(REGEX MATCH "[ \t\n(]${name}[ \t\n)]" named "${list}")
    if(NOT named)
        message(SEND_ERROR "tests/${source} is not in tests/${folder}/CMakeLists.txt")
        math(EXPR faults "${faults} + 1")
    endif()
endforeach()
if(faults EQUAL 0)
    list(LENGTH sources count)
    message(STATUS "all ${count} test sources are built")
endif()
