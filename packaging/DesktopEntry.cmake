# Run by `cmake --install`: writes the desktop entry with the installed program's absolute path
# (under the prefix given at install time, without DESTDIR, which only stages the files) and
# installs it. Set before it runs: TILLHAVEN_DESKTOP_TEMPLATE, TILLHAVEN_DESKTOP_BUILT (the file to
# write), TILLHAVEN_DESKTOP_BINDIR (the program's folder under the prefix) and
# TILLHAVEN_DESKTOP_APPSDIR (where the entry goes under the prefix).
set(program "${CMAKE_INSTALL_PREFIX}/${TILLHAVEN_DESKTOP_BINDIR}/tillhaven")

# Every value of an entry doubles its backslashes.
string(REPLACE "\\" "\\\\" TILLHAVEN_DESKTOP_TRYEXEC "${program}")
# Exec is a command line: a path with anything but plain path characters is quoted, and inside the
# quotes ", `, $ and \ take a backslash (doubled again as in every value); a % is written %%.
set(exec "${program}")
if(exec MATCHES "[^A-Za-z0-9/._+-]")
  string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\\\"" exec "${exec}")
  string(REPLACE "`" "\\\\`" exec "${exec}")
  string(REPLACE "$" "\\\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" TILLHAVEN_DESKTOP_EXEC "${exec}")

configure_file("${TILLHAVEN_DESKTOP_TEMPLATE}" "${TILLHAVEN_DESKTOP_BUILT}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TILLHAVEN_DESKTOP_APPSDIR}" TYPE FILE
     FILES "${TILLHAVEN_DESKTOP_BUILT}")
