# Builds targets of the build tree and checks how their links end:
#   cmake -DBUILD_DIR=DIR -DCONFIG=CFG -DLINKS="TARGET..." [-DFAILS=TARGET -DMISSING=SYMBOL] -P expect_link.cmake
# LINKS must build; FAILS must then fail to link for want of SYMBOL, and for nothing else.
function(build target out_rc out_log)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --config ${CONFIG} --target ${target}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

separate_arguments(LINKS)
foreach(target ${LINKS})
  build(${target} rc log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${target} does not build:\n${log}")
  endif()
endforeach()
if(FAILS)
  build(${FAILS} rc log)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${FAILS} linked: ${MISSING} was within reach of a library that may not use it")
  endif()
  string(REPLACE "(" "[(]" missing "${MISSING}")
  string(REPLACE ")" "[)]" missing "${missing}")
  if(NOT log MATCHES "undefined (reference to|symbol)[^\n]*${missing}")
    message(FATAL_ERROR "${FAILS} failed, but not for want of ${MISSING}:\n${log}")
  endif()
  message(STATUS "${FAILS} fails to link, for want of ${MISSING}")
endif()
