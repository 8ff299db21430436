# The shared part of the Linux cross toolchains: Debian's cross compiler for
# GCD_CROSS_TRIPLET (g++-TRIPLET), its C library in /usr/TRIPLET, and the tests
# run under GCD_CROSS_EMULATOR (from qemu-user), which finds that C library
# through QEMU_LD_PREFIX (set by the test preset).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${GCD_CROSS_TRIPLET}-gcc)  # GoogleTest enables C
set(CMAKE_CXX_COMPILER ${GCD_CROSS_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${GCD_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GCD_CROSS_EMULATOR})
