# The build proves the game's floors for every header a source of the same floor includes; this check
# reads every file of src/game, headers no source of their floor includes among them, and holds each
# include of the game to the floors: a file includes its own floor and the floors below it. The rules
# and state of the parts, and the floors under them, include no engine control either (a button, a
# text, an image...): only the pointer's question of the UI event system. The farm screen knows its
# popups only as popups: of the popups' floor it includes the base of every popup, the wiring of
# controls, the load bar and the actions the builder wires, no popup of its own.
# FLOORS lists the floors from the ground up, FLOOR_<floor> their folders, TOP the folders above them,
# each separated by commas.
string(REPLACE "," ";" FLOORS "${FLOORS}")
string(REPLACE "," ";" TOP "${TOP}")
set(rank 0)
foreach(floor IN LISTS FLOORS)
  string(REPLACE "," ";" FLOOR_${floor} "${FLOOR_${floor}}")
  foreach(folder IN LISTS FLOOR_${floor})
    set(rank_${folder} ${rank})
  endforeach()
  if(floor STREQUAL "parts")
    set(parts_rank ${rank})
  endif()
  math(EXPR rank "${rank} + 1")
endforeach()
foreach(folder IN LISTS TOP)
  set(rank_${folder} ${rank})
endforeach()

file(GLOB_RECURSE sources "${SOURCE_DIR}/src/game/*.cpp" "${SOURCE_DIR}/src/game/*.hpp")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
  file(RELATIVE_PATH inside "${SOURCE_DIR}/src/game" "${source}")
  if(NOT inside MATCHES "/")
    continue()  # the game module stands above every floor
  endif()
  string(REGEX REPLACE "/.*" "" folder "${inside}")
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(game|engine/ui)/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
    if(header MATCHES "^engine/ui/")
      if(rank_${folder} LESS_EQUAL parts_rank AND NOT header STREQUAL "engine/ui/UiEventSystem.hpp")
        message(SEND_ERROR "${shown} holds rules or what they stand on, but includes ${header}")
      endif()
    elseif(inside MATCHES "^screens/GameScene\\." AND header MATCHES "^game/popups/"
           AND NOT header MATCHES "^game/popups/(DialogHandler|EventListener|LoadBar|PopupActions)\\.hpp$")
      message(SEND_ERROR "${shown} includes the popup ${header}: the farm screen knows its popups as popups")
    elseif(header MATCHES "^game/([^/]+)/")
      set(target "${CMAKE_MATCH_1}")
      if(NOT DEFINED rank_${target})
        message(SEND_ERROR "${shown} includes ${header}, of a folder on no floor")
      elseif(rank_${target} GREATER rank_${folder})
        message(SEND_ERROR "${shown} includes ${header}, of a floor above its own")
      endif()
    else()
      message(SEND_ERROR "${shown} includes ${header}, the game module, which stands above every floor")
    endif()
  endforeach()
endforeach()
