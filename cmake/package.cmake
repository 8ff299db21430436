# What an install holds beyond the program, and the Windows zip, built with
# `cpack -G ZIP` in the build folder. The Debian and RPM packages are built from
# debian/ and the RPM recipe in rpm/, whose tools install the license and changelog in
# their own way (GCD_INSTALL_DOCS=OFF).

option(GCD_INSTALL_DOCS "Install the license and the changelog in the documentation folder" ON)

set(CPACK_PACKAGE_NAME gcd)
set(CPACK_PACKAGE_VENDOR "gcd maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "greatest common divisor of pairs of integers, at a prompt")
set(CPACK_PACKAGE_DESCRIPTION
    "gcd asks for two integers separated by a comma, answers with their greatest
common divisor, notes when the two are relatively prime, and asks again until
it is given two zeros or its input ends. It works the same at a terminal and
as a fast, constant-memory filter over batches of pairs.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The zip's times come from the source, not the clock; see the script.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/source_date.cmake)
set(CPACK_GCD_SOURCE_DIR ${PROJECT_SOURCE_DIR})

if(WIN32)
  # A folder to unpack anywhere: the program and its two documents.
  install(FILES README.md LICENSE DESTINATION .)
  set(CPACK_PACKAGE_FILE_NAME gcd-${GCD_VERSION}-win64)
  include(CPack)
  return()
endif()

# The man page's footer names the version (GCD_VERSION).
configure_file(man/gcd.1.in ${CMAKE_BINARY_DIR}/gcd.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/gcd.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(NOT GCD_INSTALL_DOCS)
  return()
endif()
install(FILES CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog)
# The license in share/doc/gcd/copyright, as Debian keeps it: a License field
# (Expat, the name that Debian's copyright format gives this MIT text)
# followed by the text, indented, "." for an empty line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(STRIP "${license_text}" license_text)
string(REPLACE "\n" "\n " license_text "${license_text}")
string(REPLACE "\n \n" "\n .\n" license_text "${license_text}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: gcd\nUpstream-Contact: gcd maintainers\n\n"
     "Files: *\nCopyright: 2026 gcd maintainers\nLicense: Expat\n ${license_text}\n")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

