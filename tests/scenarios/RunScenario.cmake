# Runs one play script on a fresh data folder; the script's first comment lines may name the
# clock (# clock: YYYY-MM-DD HH:MM:SS) and the seed (# seed: N) it runs with.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5)
set(extra)
foreach(line ${header})
  if(line MATCHES "^# clock: (.+)$")
    list(APPEND extra --clock "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# seed: ([0-9]+)$")
    list(APPEND extra --seed ${CMAKE_MATCH_1})
  endif()
endforeach()
execute_process(COMMAND ${PROGRAM} --headless --script ${SCRIPT} --data-dir ${WORK} ${extra}
                RESULT_VARIABLE status WORKING_DIRECTORY ${WORK})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with status ${status}")
endif()
