# A sanitizer build: -DTILLHAVEN_SANITIZE=address,undefined or -DTILLHAVEN_SANITIZE=thread.
if(TILLHAVEN_SANITIZE)
  set(_flags -fsanitize=${TILLHAVEN_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_compile_options(${_flags})
  add_link_options(${_flags})
endif()
