# Run by CPack on its staging folder before it builds the Debian package: makes
# the staged files what Debian expects. Plain installs keep them as they are.
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")

# The changelog of a package without a Debian revision is read as a Debian
# changelog, so CHANGELOG.md's entries are rewritten in that format: a
# "## VERSION (DATE)" heading opens an entry, its text becomes the entry's
# body, and a trailer names the maintainer and the date, at noon. Debian wants
# each entry later than the one before, so an entry of the same day as the
# next is put a minute before it.
function(gcd_debian_changelog file)
  file(STRINGS "${file}" lines)
  set(out "")
  set(trailer "")
  set(newer_time "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)$")
      string(APPEND out "${trailer}")
      string(APPEND out "${CPACK_PACKAGE_NAME} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
      execute_process(COMMAND date -u -d "${CMAKE_MATCH_2} 12:00" +%s OUTPUT_VARIABLE time
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      if(NOT newer_time STREQUAL "" AND NOT time LESS newer_time)
        math(EXPR time "${newer_time} - 60")
      endif()
      set(newer_time ${time})
      execute_process(COMMAND date -u -R -d @${time} OUTPUT_VARIABLE date
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      set(trailer "\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}\n\n")
    elseif(trailer STREQUAL "" OR line STREQUAL "")
      # The title, and blank lines: an entry's body has none.
    elseif(line MATCHES "^- (.*)")
      string(APPEND out "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  +(.*)")
      string(APPEND out "    ${CMAKE_MATCH_1}\n")  # an item's next line
    else()
      string(APPEND out "  ${line}\n")
    endif()
  endforeach()
  string(APPEND out "${trailer}")
  string(STRIP "${out}" out)
  file(WRITE "${file}" "${out}\n")
endfunction()

set(changelogs ${staged})
list(FILTER changelogs INCLUDE REGEX "/doc/[^/]+/changelog$")
foreach(file IN LISTS changelogs)
  gcd_debian_changelog("${file}")
endforeach()

# Man pages and the changelog are shipped compressed, without timestamps.
set(compressed ${staged})
list(FILTER compressed INCLUDE REGEX "(/man/man[1-9]/[^/]+\\.[1-9]|/doc/[^/]+/changelog)$")
foreach(file IN LISTS compressed)
  execute_process(COMMAND gzip -9n "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Stripped programs keep the compilers' .comment and .note sections, which
# nothing at run time reads.
set(programs ${staged})
list(FILTER programs INCLUDE REGEX "/bin/[^/]+$")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_GCD_OBJCOPY}" --remove-section=.comment --remove-section=.note
                          "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# A cross-built program depends on the C library from the newest symbol version
# it needs, which is what dpkg-shlibdeps finds in libc6's symbols file.
if(CPACK_GCD_READELF)
  set(newest "")
  foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_GCD_READELF}" --version-info "${program}"
                    OUTPUT_VARIABLE versions COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "GLIBC_[0-9.]+" versions "${versions}")
    foreach(version IN LISTS versions)
      string(REPLACE "GLIBC_" "" version ${version})
      if(version VERSION_GREATER newest)
        set(newest ${version})
      endif()
    endforeach()
  endforeach()
  if(newest)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
  endif()
endif()
