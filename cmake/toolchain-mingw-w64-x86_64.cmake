# Cross-compiling for 64-bit Windows with Debian's mingw-w64. Qt needs the
# POSIX thread model, so the -posix compilers are used.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELNORO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELNORO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELNORO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELNORO_MINGW_TRIPLET}-windres)

# Headers and libraries only from the Windows side; programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VELNORO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
