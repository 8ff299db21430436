# Copies the page's npm dependencies into SITE/vendor, without the comments
# that point at source maps, which the page does not ship.
# usage: cmake -DSITE=folder -DMODULES=node_modules/@xterm -P vendor.cmake
if(NOT EXISTS ${MODULES}/xterm/lib/xterm.mjs)
  message(FATAL_ERROR "${MODULES}/xterm is missing: run npm ci --prefix web")
endif()
file(MAKE_DIRECTORY ${SITE}/vendor)
foreach(module xterm/lib/xterm.mjs addon-fit/lib/addon-fit.mjs)
  file(READ ${MODULES}/${module} text)
  string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*\n?$" "\n" text "${text}")
  get_filename_component(name ${module} NAME)
  file(WRITE ${SITE}/vendor/${name} "${text}")
endforeach()
file(COPY ${MODULES}/xterm/css/xterm.css DESTINATION ${SITE}/vendor)
# Both are MIT-licensed, which asks for their notices to go with them.
foreach(package xterm addon-fit)
  file(COPY_FILE ${MODULES}/${package}/LICENSE ${SITE}/vendor/LICENSE.${package})
endforeach()
