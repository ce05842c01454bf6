# Where `cmake --install` puts the program and its assets, relative to the install prefix. The
# program goes in bin/ (a Debian package gives games/), its assets in share/games/tillhaven/: never
# in share/tillhaven/, which under ~/.local is the player's data folder, where the farm is kept, so
# an install or an uninstall there could touch the save. The program finds its assets from where it is, by the
# path from one folder to the other, so an installed tree can move to another prefix.
include(GNUInstallDirs)
set(TILLHAVEN_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where the program is installed")
# A build folder configured before keeps the old place in its cache: move it with the default.
if(TILLHAVEN_INSTALL_ASSETSDIR STREQUAL "${CMAKE_INSTALL_DATADIR}/tillhaven/assets")
  unset(TILLHAVEN_INSTALL_ASSETSDIR CACHE)
endif()
set(TILLHAVEN_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/games/tillhaven CACHE STRING
    "Where the program's assets are installed")
foreach(dir TILLHAVEN_INSTALL_BINDIR TILLHAVEN_INSTALL_ASSETSDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} is a folder under the install prefix, not an absolute path: ${${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH TILLHAVEN_ASSETS_FROM_PROGRAM /prefix/${TILLHAVEN_INSTALL_BINDIR}
     /prefix/${TILLHAVEN_INSTALL_ASSETSDIR})

# A program run from its build folder finds the source tree's assets. A package turns this off, so
# no path of the machine it was built on is inside the program.
option(TILLHAVEN_BUILD_TREE_ASSETS "Let the program fall back to the source tree's assets" ON)
