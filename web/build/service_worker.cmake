# Makes SITE/service_worker.js from TEMPLATE: the release's name, VERSION and a
# digest of the files, and the list of every file in SITE with its SHA-256.
# Run last, once SITE holds every other file.
# usage: cmake -DSITE=folder -DVERSION=x.y.z -DTEMPLATE=service_worker.js.in -P service_worker.cmake
file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM paths service_worker.js)
list(SORT paths)  # the same order, and so the same bytes, wherever it is built
set(entries "")
foreach(path IN LISTS paths)
  file(SHA256 ${SITE}/${path} sha256)
  list(APPEND entries "  ['${path}', '${sha256}'],\n")
endforeach()
list(JOIN entries "" entries)
set(GCD_FILES "[\n${entries}]")
# A rebuilt page with the same version is still a new release to the worker.
string(SHA256 digest "${GCD_FILES}")
string(SUBSTRING ${digest} 0 12 digest)
set(GCD_RELEASE "${VERSION}-${digest}")
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
