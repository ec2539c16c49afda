# 64-bit Windows through Debian's mingw-w64 cross compiler with POSIX threads (the
# g++-mingw-w64-x86-64-posix package), for the brain alone:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/MingwW64.cmake -DFIVORA_ENGINE_ONLY=ON
# Linked statically, so that the program needs no library of the compiler's beside it: only the
# system's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Headers and libraries of the target only from the cross compiler's own folder.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
