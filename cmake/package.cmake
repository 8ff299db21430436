# Packages, built with cpack in the build folder: a Debian package (`cpack -G
# DEB`) on Linux, a zip archive (`cpack -G ZIP`) on Windows. The version is the
# project's.

set(GCD_PACKAGE_MAINTAINER "gcd maintainers" CACHE STRING
    "Maintainer field of the Debian package; Debian wants \"Name <address>\"")

set(CPACK_PACKAGE_NAME gcd)
set(CPACK_PACKAGE_VENDOR "gcd maintainers")
set(CPACK_PACKAGE_CONTACT "${GCD_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "greatest common divisor of pairs of integers, at a prompt")
set(CPACK_PACKAGE_DESCRIPTION
    "gcd asks for two integers separated by a comma, answers with their greatest
common divisor, notes when the two are relatively prime, and asks again until
it is given two zeros or its input ends. It works the same at a terminal and
as a fast, constant-memory filter over batches of pairs.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Folders the packages make have the usual mode whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Every package's times come from the source, not the clock; see the script.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/source_date.cmake)
set(CPACK_GCD_SOURCE_DIR ${PROJECT_SOURCE_DIR})

if(WIN32)
  # A folder to unpack anywhere: the program and its two documents.
  install(FILES README.md LICENSE DESTINATION .)
  set(CPACK_PACKAGE_FILE_NAME gcd-${PROJECT_VERSION}-win64)
  include(CPack)
  return()
endif()

# The man page's footer names the version, from project() like every other.
configure_file(man/gcd.1.in ${CMAKE_BINARY_DIR}/gcd.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/gcd.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog)

# Debian keeps a package's license in /usr/share/doc/PACKAGE/copyright, with a
# License field followed by the text, indented, "." for an empty line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(STRIP "${license_text}" license_text)
string(REPLACE "\n" "\n " license_text "${license_text}")
string(REPLACE "\n \n" "\n .\n" license_text "${license_text}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: gcd\nUpstream-Contact: gcd maintainers\n\n"
     "Files: *\nCopyright: 2026 gcd maintainers\nLicense: MIT\n ${license_text}\n")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_FILE_NAME gcd_${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GCD_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(CMAKE_CROSSCOMPILING)
  # dpkg names the target's architecture from the compiler's GNU triplet, and
  # dpkg-shlibdeps knows only the machine's own libraries: the staging script
  # works out the C library version from the program instead.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE triplet
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND dpkg-architecture -t${triplet} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_GCD_READELF "${CMAKE_READELF}")
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# Finishes the staged files as Debian has them; see the script.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_staging.cmake)
set(CPACK_GCD_OBJCOPY "${CMAKE_OBJCOPY}")

include(CPack)
