# Cross build for 32-bit Arm Linux with the hard-float ABI (Debian's armhf) with
# g++-arm-linux-gnueabihf; the tests run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GCD_CROSS_TRIPLET arm-linux-gnueabihf)
set(GCD_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
