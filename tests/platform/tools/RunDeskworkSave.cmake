# Runs deskwork-save on one document and compares what it writes.
#   -DTOOL=... -DINPUT=... -DEXPECTED_STDOUT=... -DEXPECTED_STATUS=0|1
#   [-DEXPECTED_STDERR=file]: without it, standard error must stay empty.
execute_process(COMMAND ${TOOL} INPUT_FILE ${INPUT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${EXPECTED_STDOUT} expected_out)
if(DEFINED EXPECTED_STDERR)
  file(READ ${EXPECTED_STDERR} expected_err)
else()
  set(expected_err "")
endif()
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; standard error:\n${err}")
endif()
if(NOT out STREQUAL expected_out)
  message(FATAL_ERROR "standard output differs:\n${out}\nexpected:\n${expected_out}")
endif()
if(NOT err STREQUAL expected_err)
  message(FATAL_ERROR "standard error differs:\n${err}\nexpected:\n${expected_err}")
endif()
