# Runs a validator on a file: cmake -DTOOL=name -DPACKAGE=debian-package -DARGUMENTS=a|b|c [-DQUIET=ON]
# -P run_validator.cmake. Fails when the validator is missing (scripts/bootstrap.sh installs it), finds a fault,
# or, with QUIET, prints anything on standard error (groff's warnings leave its exit status 0).
find_program(tool_path ${TOOL})
if(NOT tool_path)
  message(FATAL_ERROR "${TOOL} is missing: install the Debian package ${PACKAGE} (bash scripts/bootstrap.sh)")
endif()
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${tool_path} ${arguments} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT errors STREQUAL "")
  message("${errors}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TOOL} found faults (exit status ${result})")
endif()
if(QUIET AND NOT errors STREQUAL "")
  message(FATAL_ERROR "${TOOL} printed warnings")
endif()
