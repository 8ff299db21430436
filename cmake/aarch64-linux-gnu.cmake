# Cross build for 64-bit Arm Linux (Debian's arm64) with g++-aarch64-linux-gnu;
# the tests run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GCD_CROSS_TRIPLET aarch64-linux-gnu)
set(GCD_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
