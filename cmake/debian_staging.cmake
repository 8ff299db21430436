# Run by CPack on its staging folder before it builds the Debian package: makes
# the staged files what Debian expects. Plain installs keep them as they are.
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")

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
