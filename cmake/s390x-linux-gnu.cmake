# Cross build for big-endian 64-bit IBM Z Linux (Debian's s390x) with
# g++-s390x-linux-gnu; the tests run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(GCD_CROSS_TRIPLET s390x-linux-gnu)
set(GCD_CROSS_EMULATOR qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
