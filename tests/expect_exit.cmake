# Runs a scenario that must end with a given exit status (a failing expect, a malformed line).
execute_process(COMMAND ${SIM} ${SCN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECT)
  message(FATAL_ERROR "expected exit ${EXPECT}, got ${rc}: ${err}")
endif()
