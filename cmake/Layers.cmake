# The layers are held apart by the include paths. Each layer's include root in the build tree holds a
# link to its own source folder and nothing else, so a target sees the headers of its own layer and of
# the targets it links: the engine sees only the engine, the front end the engine and itself, the game
# the engine and itself. src/ itself is on no include path.
function(tillhaven_layer_root layer out)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  # Made again at every configure, so a moved source tree never leaves a stale link behind.
  if(IS_SYMLINK ${root}/${layer})
    file(REMOVE ${root}/${layer})
  endif()
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The game is built in floors, from the ground up, and each floor is a library whose include root holds
# links to its own folders only: a floor sees its own folders and the floors it links (those below it),
# never one above. `folders` are folders of src/game/.
function(tillhaven_floor_root floor out)
  set(root ${CMAKE_BINARY_DIR}/layers/game-${floor})
  file(MAKE_DIRECTORY ${root}/game)
  # Made again at every configure, so a folder that moved to another floor leaves no link behind.
  file(GLOB stale LIST_DIRECTORIES true ${root}/game/*)
  foreach(link IN LISTS stale)
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
  endforeach()
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/game/${folder} ${root}/game/${folder} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
