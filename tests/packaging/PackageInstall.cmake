# CPack's .deb, unpacked into a scratch root as dpkg would install it: the
# programs are in usr/games and say their version, the package names the
# libraries it needs and nothing it does not use, lintian (when it is
# installed) finds no error and no warning in it, and the installed game
# starts under Xvfb, taking its data from the unpacked tree. The tarball
# beside it unpacks to a tree that runs from anywhere.
#   -DBUILD_DIR=... -DSCRATCH=... -DVERSION=... -DAPP_ID=...
include(${CMAKE_CURRENT_LIST_DIR}/../ProgramChecks.cmake)

file(REMOVE_RECURSE ${SCRATCH})
needs_tool(cpack cpack cmake)
needs_tool(dpkg_deb dpkg-deb dpkg)
needs_tool(dpkg_shlibdeps dpkg-shlibdeps dpkg-dev)
run(${cpack} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}/package)
file(GLOB debs ${SCRATCH}/package/deskwork_${VERSION}_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages named deskwork_${VERSION}_*.deb: ${debs}")
endif()

run(${dpkg_deb} -x ${debs} ${SCRATCH}/root)
expect_version(${SCRATCH}/root/usr/games/deskwork deskwork)
expect_version(${SCRATCH}/root/usr/games/deskwork-save deskwork-save)
execute_process(COMMAND ${dpkg_deb} --field ${debs} Depends OUTPUT_VARIABLE depends)
if(NOT depends MATCHES "libsdl2" OR depends MATCHES "fonts-")
  message(FATAL_ERROR "the package depends on \"${depends}\": SDL is missing, or a font the game never opens is there")
endif()
file(READ ${SCRATCH}/root/usr/share/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nExec=/usr/games/deskwork\n")
  message(FATAL_ERROR "the launcher entry does not start /usr/games/deskwork:\n${entry}")
endif()

# The checks of Debian's archive: lintian's errors and warnings fail the
# test, its remarks (I:, P:) are only shown. The build under test is not the
# package's (no dpkg-buildflags): the hardening remarks are expected here.
find_program(lintian lintian NO_CACHE)
if(lintian)
  execute_process(COMMAND ${lintian} --pedantic -E -I ${debs} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  message(STATUS "lintian:\n${out}")
  if(out MATCHES "(^|\n)[EW]: " OR NOT status MATCHES "^[01]$")
    message(FATAL_ERROR "lintian (status ${status}) finds errors or warnings in the package:\n${out}${err}")
  endif()
else()
  message(STATUS "lintian is not installed (scripts/install-deps.sh installs it): the package is not linted")
endif()

# The installed game under a display: Xvfb's, on a free display number.
needs_tool(xvfb_run xvfb-run xvfb)
run(${xvfb_run} -a -s "-screen 0 1280x1024x24" ${CMAKE_COMMAND} -E env XDG_STATE_HOME=${SCRATCH}/state
    ASAN_OPTIONS=detect_leaks=0 ${SCRATCH}/root/usr/games/deskwork --screenshot ${SCRATCH}/office.png
    --store ${SCRATCH}/preferences.json)
file(READ ${SCRATCH}/state/deskwork/deskwork.log log)
string(FIND "${log}" "deskwork: window icon ${SCRATCH}/root/usr/share/deskwork/icon-256.png" at)
if(at EQUAL -1 OR NOT EXISTS ${SCRATCH}/office.png)
  message(FATAL_ERROR "the installed game did not draw its picture with its own icon under Xvfb; its log:\n${log}")
endif()

# The tarball is the bare tree, to unpack anywhere: its programs run from
# there and its launcher entry names the program alone, no folder of the
# machine that packed it.
run(${cpack} -G TGZ --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}/package)
file(ARCHIVE_EXTRACT INPUT ${SCRATCH}/package/deskwork-${VERSION}-Linux.tar.gz DESTINATION ${SCRATCH}/tarball)
set(tree ${SCRATCH}/tarball/deskwork-${VERSION}-Linux)
expect_version(${tree}/games/deskwork deskwork)
file(READ ${tree}/share/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nExec=deskwork\n")
  message(FATAL_ERROR "the tarball's launcher entry does not start the program by its name:\n${entry}")
endif()
