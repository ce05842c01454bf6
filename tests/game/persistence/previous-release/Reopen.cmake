# Opens the farm that the previous release saved (farm.db, written by farm.play) with this build, at the
# time that release was reopened at, and holds what the farm shows to what that release showed then
# (shown.json, its state dump of the farm). Then the farm is saved, and opens the same once more.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${DIR}/farm.db ${WORK}/farm.db)
file(WRITE ${WORK}/reopen.play
     "play\nwait 2\ndump\nquit\nclock \"2026-06-10 10:30:00\"\nstart\nplay\nwait 2\ndump\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG
                        ${PROGRAM} --headless --script ${WORK}/reopen.play --data-dir ${WORK}
                        --clock "2026-06-10 10:30:00"
                RESULT_VARIABLE status OUTPUT_VARIABLE output WORKING_DIRECTORY ${WORK})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the farm of the previous release did not open (status ${status}):\n${output}")
endif()
# This build's timeline counts down as each object's own count-down does; the previous release counted
# one second more, to the second the timer's rule waits, for what was not ready yet (the truck and the
# leftover pieces aside, which count by their own clocks).
function(counted_as_now timeline result)
  string(JSON entries LENGTH "${timeline}")
  math(EXPR last "${entries} - 1")
  foreach(i RANGE ${last})
    string(JSON kind GET "${timeline}" ${i} kind)
    string(JSON ready GET "${timeline}" ${i} ready)
    string(JSON left GET "${timeline}" ${i} secondsLeft)
    if(NOT ready AND kind MATCHES "^(plot|animal|machine|tree)$")
      math(EXPR left "${left} - 1")
      string(JSON timeline SET "${timeline}" ${i} secondsLeft ${left})
    endif()
  endforeach()
  set(${result} "${timeline}" PARENT_SCOPE)
endfunction()

file(READ ${DIR}/shown.json shown)
string(JSON timeline GET "${shown}" timeline)
counted_as_now("${timeline}" timeline)
string(JSON shown SET "${shown}" timeline "${timeline}")
string(REGEX MATCHALL "[^\n]+" dumps "${output}")
list(LENGTH dumps count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "two dumps expected, got:\n${output}")
endif()
string(JSON keys LENGTH "${shown}")
math(EXPR last "${keys} - 1")
foreach(dump IN LISTS dumps)
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${shown}" ${i})
    string(JSON expected GET "${shown}" ${key})
    string(JSON actual ERROR_VARIABLE missing GET "${dump}" ${key})
    if(missing)
      message(SEND_ERROR "the dump has no ${key}")
      continue()
    endif()
    # The truck of this build names the goods its payment is for, which that release did not keep: its
    # payment is for no goods.
    if(key STREQUAL "car")
      string(JSON load GET "${actual}" load)
      if(NOT load STREQUAL "")
        message(SEND_ERROR "the truck of the previous release carries goods: ${load}")
      endif()
      string(JSON actual REMOVE "${actual}" load)
    endif()
    string(JSON same EQUAL "${expected}" "${actual}")
    if(NOT same)
      message(SEND_ERROR "${key} differs from what the previous release showed:\n  then: ${expected}\n  now:  ${actual}")
    endif()
  endforeach()
endforeach()
