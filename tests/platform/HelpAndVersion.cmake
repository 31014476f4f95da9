# Every program answers --help, -h and --version on standard output with
# status 0: the usage under its own name, and "NAME VERSION". A bad argument
# (an unknown option, a value given to a flag, a stray operand) gets status 2
# and, on standard error, one line saying what was wrong, then the usage.
# deskwork-sim without arguments has nothing to run: it shows the usage too.
#   -DPROGRAMS=path;path;... -DVERSION=0.2.0
include(${CMAKE_CURRENT_LIST_DIR}/../ProgramChecks.cmake)

function(expect_refusal program name first_line)
  execute_process(COMMAND ${program} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  # The one line (which may go on to say more), then the usage.
  string(FIND "${err}" "${name}: ${first_line}" at)
  string(FIND "${err}" "\n" line_end)
  string(FIND "${err}" "\nusage: ${name} " usage_at)
  if(NOT status STREQUAL "2" OR NOT at EQUAL 0 OR NOT usage_at EQUAL line_end OR NOT out STREQUAL "")
    message(FATAL_ERROR "${name} ${ARGN}: status ${status}, not 2 with \"${name}: ${first_line}\" and the usage"
                        "\nstandard output:\n${out}\nstandard error:\n${err}")
  endif()
endfunction()

foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  expect_version(${program} ${name})
  foreach(option --help -h)
    execute_process(COMMAND ${program} ${option} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    string(FIND "${out}" "usage: ${name} " at)
    if(NOT status STREQUAL "0" OR NOT at EQUAL 0 OR NOT err STREQUAL "")
      message(FATAL_ERROR "${name} ${option}: status ${status}\nstandard output:\n${out}\nstandard error:\n${err}")
    endif()
  endforeach()
  expect_refusal(${program} ${name} "unknown option \"--bogus\"" --bogus)
  expect_refusal(${program} ${name} "--version takes no value" --version=1)
  if(name STREQUAL "deskwork-report")
    expect_refusal(${program} ${name} "--svg needs a value" a.csv --svg)
  else()
    expect_refusal(${program} ${name} "unexpected argument \"stray\"" stray)
  endif()
endforeach()

list(FILTER PROGRAMS INCLUDE REGEX "/deskwork-sim$")
expect_refusal(${PROGRAMS} deskwork-sim "nothing to run: give a --script, --seconds or a player")
