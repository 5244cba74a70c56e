# Cross build for 64-bit RISC-V, little-endian without an x87 unit. Debian has no test
# libraries for it, so only the program is built, run under user-mode emulation.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
