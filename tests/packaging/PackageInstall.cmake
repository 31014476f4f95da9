# CPack's .deb, unpacked into a scratch root as dpkg would install it: the
# installed programs run and say their version, and the package names the
# libraries it needs.
#   -DBUILD_DIR=... -DSCRATCH=... -DVERSION=...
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
expect_version(${SCRATCH}/root/usr/bin/deskwork deskwork)
expect_version(${SCRATCH}/root/usr/bin/deskwork-save deskwork-save)
execute_process(COMMAND ${dpkg_deb} --field ${debs} Depends OUTPUT_VARIABLE depends)
if(NOT depends MATCHES "libsdl2" OR NOT depends MATCHES "fonts-dejavu-core")
  message(FATAL_ERROR "the package depends on \"${depends}\", without SDL or the fonts")
endif()
