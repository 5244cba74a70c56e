# The program for a web page: WebAssembly with Debian's emscripten. The software arithmetic is
# the only one there. The program's errors are exceptions, so catching them is on at compile and
# link time.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -include ${CMAKE_CURRENT_LIST_DIR}/web/bit_cast.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
