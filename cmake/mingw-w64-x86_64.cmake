# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (posix thread model, so that
# std::thread and std::mutex work). The picture and font libraries come from the prefix that
# scripts/windows-deps.sh builds; it is named by GLIMMER_MINGW_PREFIX (cache or environment).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(glimmer_mingw_host x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${glimmer_mingw_host}-gcc-posix)
set(CMAKE_CXX_COMPILER ${glimmer_mingw_host}-g++-posix)
set(CMAKE_RC_COMPILER ${glimmer_mingw_host}-windres)
set(CMAKE_OBJCOPY ${glimmer_mingw_host}-objcopy CACHE FILEPATH "objcopy for Windows programs")
set(CMAKE_STRIP ${glimmer_mingw_host}-strip CACHE FILEPATH "strip for Windows programs")

if(NOT GLIMMER_MINGW_PREFIX AND DEFINED ENV{GLIMMER_MINGW_PREFIX})
  set(GLIMMER_MINGW_PREFIX "$ENV{GLIMMER_MINGW_PREFIX}")
endif()
if(NOT GLIMMER_MINGW_PREFIX)
  message(FATAL_ERROR "GLIMMER_MINGW_PREFIX is not set: run scripts/windows-deps.sh, which prints it")
endif()
set(GLIMMER_MINGW_PREFIX "${GLIMMER_MINGW_PREFIX}" CACHE PATH "Libraries built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GLIMMER_MINGW_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${glimmer_mingw_host} ${GLIMMER_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers for the Windows libraries only, never the machine's own.
set(ENV{PKG_CONFIG_LIBDIR}
    "${GLIMMER_MINGW_PREFIX}/lib/pkgconfig:${GLIMMER_MINGW_PREFIX}/share/pkgconfig:/usr/${glimmer_mingw_host}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The static zlib: the import library would make the program depend on zlib1.dll.
set(ZLIB_LIBRARY /usr/${glimmer_mingw_host}/lib/libz.a CACHE FILEPATH "Static zlib for Windows")
set(ZLIB_INCLUDE_DIR /usr/${glimmer_mingw_host}/include CACHE PATH "zlib headers for Windows")

# Every program stands alone: no DLL beyond the system's own (the project also looks for static
# archives only when it builds for Windows).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs built here run under Wine when the build or the tests start them.
find_program(GLIMMER_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(GLIMMER_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GLIMMER_WINE})
endif()
