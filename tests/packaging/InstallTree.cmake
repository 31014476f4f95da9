# `cmake --install` into a scratch prefix: the tree holds the programs and
# their files and nothing else, the launcher entry and the metainfo pass
# their validators, and the installed game runs from there, finding its
# data under that prefix rather than in the build tree.
#   -DBUILD_DIR=... -DSCRATCH=... -DVERSION=... -DAPP_ID=...
include(${CMAKE_CURRENT_LIST_DIR}/../ProgramChecks.cmake)

file(REMOVE_RECURSE ${SCRATCH})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/prefix)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${SCRATCH}/prefix ${SCRATCH}/prefix/*)
list(SORT installed)
set(expected
  games/deskwork
  games/deskwork-save
  share/applications/${APP_ID}.desktop
  share/deskwork/fonts/atlas.bin
  share/deskwork/icon-256.png
  share/doc/deskwork/changelog.gz
  share/doc/deskwork/copyright
  share/icons/hicolor/256x256/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/deskwork-save.1.gz
  share/man/man6/deskwork.6.gz
  share/metainfo/${APP_ID}.metainfo.xml)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "the install tree holds\n  ${installed}\nnot\n  ${expected}")
endif()

needs_tool(desktop_file_validate desktop-file-validate desktop-file-utils)
needs_tool(appstreamcli appstreamcli appstream)
run(${desktop_file_validate} ${SCRATCH}/prefix/share/applications/${APP_ID}.desktop)
run(${appstreamcli} validate --no-net ${SCRATCH}/prefix/share/metainfo/${APP_ID}.metainfo.xml)

expect_version(${SCRATCH}/prefix/games/deskwork deskwork)
expect_version(${SCRATCH}/prefix/games/deskwork-save deskwork-save)

# A picture offscreen: the log names the icon it found under the prefix,
# and the font atlas came from there too (no line about building it).
run(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen
    XDG_STATE_HOME=${SCRATCH}/state ASAN_OPTIONS=detect_leaks=0
    ${SCRATCH}/prefix/games/deskwork --screenshot ${SCRATCH}/office.png --store ${SCRATCH}/preferences.json)
file(READ ${SCRATCH}/state/deskwork/deskwork.log log)
string(FIND "${log}" "deskwork: window icon ${SCRATCH}/prefix/share/deskwork/icon-256.png" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not take its icon from its prefix; its log:\n${log}")
endif()
string(FIND "${log}" "no prebuilt font atlas" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the installed game did not find its font atlas under its prefix; its log:\n${log}")
endif()
