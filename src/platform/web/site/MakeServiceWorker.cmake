# Writes the site's service worker (SW_OUTPUT) from its template
# (SW_TEMPLATE): the list of every file in SITE_DIR that the game needs, and a cache name made
# from a hash of their contents, so that each build with other files gets a
# cache of its own.
#   cmake -DSITE_DIR=... -DSW_TEMPLATE=.../sw.js.in -DSW_OUTPUT=.../sw.js -P MakeServiceWorker.cmake
file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(REMOVE_ITEM site_files sw.js)
# Only an install dialog shows the screenshots: playing offline needs none of them.
list(FILTER site_files EXCLUDE REGEX "^screenshots/")
list(SORT site_files)
set(digests "")
set(quoted "\"./\"")
foreach(site_file IN LISTS site_files)
  file(SHA256 ${SITE_DIR}/${site_file} digest)
  string(APPEND digests "${site_file} ${digest}\n")
  string(APPEND quoted ", \"${site_file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${quoted})
configure_file(${SW_TEMPLATE} ${SW_OUTPUT} @ONLY)
