# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which Qt and std::thread need). Libraries, headers and packages are looked
# up only below CMAKE_FIND_ROOT_PATH, never in the Linux system: pass the
# Windows Qt prefix there (-DCMAKE_FIND_ROOT_PATH=...); the MinGW sysroot,
# which holds Debian's MinGW zlib, is added here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRICKYARD_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRICKYARD_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRICKYARD_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BRICKYARD_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${BRICKYARD_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
