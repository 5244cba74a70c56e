# Cross build for IBM Z, a big-endian machine without an x87 unit: it shows any byte-order
# assumption in the values, the tables and the tests. The tests run under user-mode emulation.
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
