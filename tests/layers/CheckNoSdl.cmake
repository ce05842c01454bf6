# SDL sits on the system's include path, where the layers' include roots cannot hide it: the engine and
# the game must still never include it, so that the window stays the front end's alone.
foreach(layer IN ITEMS engine game)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/src/${layer}/*.cpp" "${SOURCE_DIR}/src/${layer}/*.hpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]SDL")
    if(includes)
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
      message(SEND_ERROR "${shown} includes SDL: ${includes}")
    endif()
  endforeach()
endforeach()
