# Warnings every target of the project is built with; CI turns them into errors.
add_library(tillhaven_warnings INTERFACE)
target_compile_options(tillhaven_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(TILLHAVEN_WERROR)
  target_compile_options(tillhaven_warnings INTERFACE -Werror)
endif()
