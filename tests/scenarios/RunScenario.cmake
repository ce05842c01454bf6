# Runs one play script on a fresh data folder; the script's first comment lines may name the
# clock (# clock: YYYY-MM-DD HH:MM:SS; without one the script runs on an ordinary day, never on the
# machine's date), the seed (# seed: N), the language (# lang: CODE), options
# (# options: --no-autosave) and variables of the environment (# env: NAME=VALUE) it runs with. The locale's variables are unset
# unless the script sets them, so every run speaks the same language.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5)
set(extra)
set(clock "2026-06-10 10:00:00")
set(environment --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG)
foreach(line ${header})
  if(line MATCHES "^# clock: (.+)$")
    set(clock "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# options: (.+)$")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND extra ${options})
  elseif(line MATCHES "^# seed: ([0-9]+)$")
    list(APPEND extra --seed ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# lang: ([A-Za-z_.-]+)$")
    list(APPEND extra --lang ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# env: ([A-Z_]+=[^ ]*)$")
    list(APPEND environment ${CMAKE_MATCH_1})
  endif()
endforeach()
list(APPEND extra --clock "${clock}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM} --headless --script ${SCRIPT} --data-dir ${WORK} ${extra}
                RESULT_VARIABLE status WORKING_DIRECTORY ${WORK})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with status ${status}")
endif()
