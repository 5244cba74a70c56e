# This machine with clang and LLVM's C++ library (libc++) in place of GCC and its library: the
# pair that macOS and the BSDs compile with. CMake passes these flags to every link as well.
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
