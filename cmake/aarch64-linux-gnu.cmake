# Cross build for 64-bit ARM, which has no x87 unit: the software arithmetic is the only one.
# The tests run under user-mode emulation.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
