# What the tests that run programs from CMake scripts share: running a
# command that must succeed, finding a tool that scripts/install-deps.sh
# installs, and a program's --version (VERSION: the project's).

# Runs the command; stops the test with its output when it fails.
function(run)
  execute_process(COMMAND ${ARGV} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    list(JOIN ARGV " " command)
    message(FATAL_ERROR "${command}: status ${status}\n${out}${err}")
  endif()
endfunction()

# Sets `variable` to the tool's path. A missing tool fails the test: every
# one of them comes with Debian or with scripts/install-deps.sh.
function(needs_tool variable tool package)
  find_program(${variable} ${tool} NO_CACHE)
  if(NOT ${variable})
    message(FATAL_ERROR "${tool} is missing: scripts/install-deps.sh installs it (Debian's ${package})")
  endif()
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()

function(expect_version program name)
  execute_process(COMMAND ${program} --version OUTPUT_VARIABLE out RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT out STREQUAL "${name} ${VERSION}\n")
    message(FATAL_ERROR "${program} --version: status ${status}, \"${out}\"")
  endif()
endfunction()
