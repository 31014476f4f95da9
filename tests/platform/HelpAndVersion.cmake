# Every program answers --help, -h and --version on standard output with
# status 0: the usage under its own name, and "NAME VERSION".
#   -DPROGRAMS=path;path;... -DVERSION=0.2.0
include(${CMAKE_CURRENT_LIST_DIR}/../ProgramChecks.cmake)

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
endforeach()
