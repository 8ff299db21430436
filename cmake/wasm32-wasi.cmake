# Cross build for WebAssembly on WASI (preview 1) with Debian's clang 14 and the
# packages wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32,
# libclang-rt-14-dev-wasm32 and lld-14; the tests run under Node.js's WASI
# through tools/wasi-run.mjs.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# Makes .wasm the executables' suffix (cmake/Platform/WASI.cmake).
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(triplet wasm32-wasi)
set(CMAKE_C_COMPILER clang)  # GoogleTest enables C
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${triplet})
set(CMAKE_CXX_COMPILER_TARGET ${triplet})
set(CMAKE_SYSROOT /usr)
# The host's own C++ headers in /usr/include/c++/v1 (libc++-dev) would come
# before the wasm32 ones, so every include folder is named, in order.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
                OUTPUT_VARIABLE resource_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CMAKE_C_FLAGS_INIT
    "-nostdinc -isystem ${resource_dir}/include -isystem /usr/include/${triplet} -Wno-unused-command-line-argument")
set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc -isystem /usr/include/${triplet}/c++/v1 -isystem ${resource_dir}/include -isystem /usr/include/${triplet} -fno-exceptions -Wno-unused-command-line-argument")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L/usr/lib/${triplet}")
# GNU strip cannot read WebAssembly.
find_program(CMAKE_STRIP NAMES llvm-strip-14 llvm-strip REQUIRED)
set(CMAKE_FIND_ROOT_PATH /usr/lib/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wasi-run.mjs)
