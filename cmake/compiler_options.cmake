# Compile and link options, each checked against the toolchain in use so that
# one that lacks a flag (Apple's, MSVC) still configures and builds.
#
#   gcd_options         for every target of ours: warnings, sanitizers, library
#                       checks and, in release builds, Debian's hardening
#   gcd_static_runtime  a self-contained executable: the C++ runtime linked in
#                       (GCD_STATIC_RUNTIME), and with GCD_STATIC the C library too
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# Adds each of `flags` that the toolchain takes to `target`'s interface, as
# compile options (`kind` COMPILE) or link options (LINK).
function(gcd_checked_options target kind)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "GCD_${kind}${flag}" result)
    if(kind STREQUAL "COMPILE")
      check_cxx_compiler_flag(${flag} ${result})
    else()
      check_linker_flag(CXX ${flag} ${result})
    endif()
    if(${result})
      string(TOLOWER "target_${kind}_options" command)
      cmake_language(CALL ${command} ${target} INTERFACE ${flag})
    endif()
  endforeach()
endfunction()

add_library(gcd_options INTERFACE)
if(MSVC)
  target_compile_options(gcd_options INTERFACE /W4 /permissive- $<$<BOOL:${GCD_WERROR}>:/WX>)
else()
  gcd_checked_options(gcd_options COMPILE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion
                              -Wshadow)
  if(GCD_WERROR)
    target_compile_options(gcd_options INTERFACE -Werror)
  endif()
endif()
if(GCD_SANITIZE)
  target_compile_options(gcd_options INTERFACE -fsanitize=${GCD_SANITIZE} -fno-omit-frame-pointer
                                               -fno-sanitize-recover=all)
  target_link_options(gcd_options INTERFACE -fsanitize=${GCD_SANITIZE})
endif()

# The standard library's own checks: an index past the end of a std::array
# stops the program instead of writing into the next member.
if(GCD_LIBRARY_ASSERTIONS)
  check_cxx_source_compiles("#include <version>
    #if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION < 180000
    #error no hardening modes
    #endif
    int main() {}" GCD_LIBCXX_HARDENING_MODES)
  if(GCD_LIBCXX_HARDENING_MODES)
    target_compile_definitions(gcd_options INTERFACE
                               _LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_EXTENSIVE)
  else()
    target_compile_definitions(gcd_options INTERFACE _GLIBCXX_ASSERTIONS _LIBCPP_ENABLE_ASSERTIONS=1)
  endif()
endif()

# Buffers that short fuzz inputs fill many times over (see src/build_choices.h).
if(GCD_SMALL_BUFFERS)
  target_compile_definitions(gcd_options INTERFACE GCD_SMALL_BUFFERS)
endif()

# WebAssembly's stack is 64 KiB unless the link says otherwise, and the
# calculator keeps its two 64 KiB buffers on it.
if(GCD_PLATFORM STREQUAL "wasi")
  target_link_options(gcd_options INTERFACE LINKER:-z,stack-size=262144)
endif()

# Static C++ runtime: a filter that starts often should not page in all of the
# shared C++ library, and its memory stays small; on Windows, gcd.exe then needs
# no DLL beyond the system's. The sanitizers need the shared runtime, and a
# distribution's package the system's, which its updates reach (GCD_STATIC_RUNTIME=OFF).
# A WebAssembly module is always linked whole.
add_library(gcd_static_runtime INTERFACE)
if(GCD_STATIC_RUNTIME AND NOT GCD_SANITIZE AND NOT GCD_PLATFORM STREQUAL "wasi")
  if(GCD_STATIC AND NOT WIN32 AND NOT APPLE)
    # Everything linked in, the C library too: no program interpreter and no
    # shared library, so the program runs on any Linux of its architecture.
    # Position-independent where the toolchain can, as the dynamic build is;
    # CMake's -pie would undo -static-pie, so that becomes the PIE link itself.
    check_linker_flag(CXX -static-pie GCD_HAS_STATIC_PIE)
    if(GCD_HAS_STATIC_PIE)
      set(CMAKE_CXX_LINK_OPTIONS_PIE -fPIE -static-pie)
      set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    else()
      target_link_options(gcd_static_runtime INTERFACE -static)
    endif()
  elseif(WIN32)
    gcd_checked_options(gcd_static_runtime LINK -static)
  else()
    gcd_checked_options(gcd_static_runtime LINK -static-libstdc++ -static-libgcc)
  endif()
endif()

# Position-independent executables, full RELRO with immediate binding, stack
# protection and fortified C library calls, as Debian builds its packages.
# Fortification needs optimisation and conflicts with the sanitizers. None of
# it applies to WebAssembly, whose code and stack are out of the program's reach.
# A level of fortification that the compiler or the flags already set is kept.
add_library(gcd_hardening INTERFACE)
target_link_libraries(gcd_options INTERFACE gcd_hardening)
if(NOT GCD_SANITIZE AND NOT MSVC AND NOT GCD_PLATFORM STREQUAL "wasi")
  check_pie_supported(LANGUAGES CXX)
  if(CMAKE_CXX_LINK_PIE_SUPPORTED)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  check_cxx_compiler_flag(-fstack-protector-strong GCD_HAS_STACK_PROTECTOR)
  if(GCD_HAS_STACK_PROTECTOR)
    # Linked with it too: MinGW's runtime for it is a library of its own.
    target_compile_options(gcd_hardening INTERFACE $<${optimised}:-fstack-protector-strong>)
    target_link_options(gcd_hardening INTERFACE $<${optimised}:-fstack-protector-strong>)
  endif()
  # Optimised, as some compilers define _FORTIFY_SOURCE only then.
  set(CMAKE_REQUIRED_FLAGS -O2)
  check_cxx_source_compiles("#include <cstdio>
    #if !defined(__GLIBC__) || defined(_FORTIFY_SOURCE)
    #error fortification is glibc's, or already set
    #endif
    int main() {}" GCD_ADDS_FORTIFY)
  unset(CMAKE_REQUIRED_FLAGS)
  if(GCD_ADDS_FORTIFY)
    target_compile_options(gcd_hardening INTERFACE $<${optimised}:-D_FORTIFY_SOURCE=2>)
  endif()
  gcd_checked_options(gcd_hardening LINK LINKER:-z,relro LINKER:-z,now)
endif()
