# Run by CPack before it makes a package. Unless the environment sets
# SOURCE_DATE_EPOCH, sets it to the time of the release that a source archive
# carries in cmake/release-time (git archive fills it in), or else to the time
# of the checkout's last commit: the package's times, and so its bytes, then
# come from the source, not the clock.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  file(READ "${CPACK_GCD_SOURCE_DIR}/cmake/release-time" time)
  string(STRIP "${time}" time)
  if(NOT time MATCHES "^[0-9]+$")
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${CPACK_GCD_SOURCE_DIR}"
                    OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${time})
  endif()
endif()
