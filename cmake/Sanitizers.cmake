# A sanitizer build: -DTILLHAVEN_SANITIZE=address,undefined or -DTILLHAVEN_SANITIZE=thread.
if(TILLHAVEN_SANITIZE)
  set(_flags -fsanitize=${TILLHAVEN_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_compile_options(${_flags})
  add_link_options(${_flags})
  # GCC's flow analysis gives false "may be used uninitialized" warnings inside the standard library
  # (<regex>, <functional>) once the sanitizers instrument it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
