# The attribution token reaches the program through a generated source file
# and stands on no compiler command line: a scratch build tree configured
# with a token holds it in that file only, not in build.ninja nor in
# compile_commands.json (which a verbose or a failed build would print).
#   -DSOURCE_DIR=the project -DSCRATCH=a build folder of the test's own
include(${CMAKE_CURRENT_LIST_DIR}/../../ProgramChecks.cmake)

set(token tok3nf0rtest)
file(REMOVE_RECURSE ${SCRATCH})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH} -G Ninja -DCMAKE_BUILD_TYPE=Release -DDESKWORK_TESTS=OFF
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DDESKWORK_ATTRIBUTION_TOKEN=${token})

foreach(kept build.ninja compile_commands.json)
  file(READ ${SCRATCH}/${kept} text)
  string(FIND "${text}" ${token} at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the attribution token shows in ${kept}")
  endif()
endforeach()
file(READ ${SCRATCH}/src/platform/analytics/BuildAttributionToken.cpp source)
string(FIND "${source}" "\"${token}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the generated BuildAttributionToken.cpp does not hold the token:\n${source}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
