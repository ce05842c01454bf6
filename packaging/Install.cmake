# What `cmake --install` puts where the freedesktop conventions say, under the install prefix (by
# default /usr/local; --prefix ~/.local installs for one player): the program and its assets (where
# cmake/InstallLayout.cmake says), the desktop entry in share/applications/ so the desktop's menu shows
# the game, its icon in the hicolor theme at each size, its AppStream metainfo for software centres,
# and its manual page.
# The PNG icons are drawn from assets/icons/tillhaven.svg (rsvg-convert -w N -h N); the window takes
# its icon from the same folder.
install(TARGETS tillhaven RUNTIME DESTINATION ${TILLHAVEN_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TILLHAVEN_INSTALL_ASSETSDIR})

install(CODE "
  set(TILLHAVEN_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/tillhaven.desktop.in\")
  set(TILLHAVEN_DESKTOP_BUILT \"${CMAKE_BINARY_DIR}/packaging/tillhaven.desktop\")
  set(TILLHAVEN_DESKTOP_BINDIR \"${TILLHAVEN_INSTALL_BINDIR}\")
  set(TILLHAVEN_DESKTOP_APPSDIR \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake)

install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/tillhaven.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/tillhaven-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tillhaven.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/invalid.tillhaven.Tillhaven.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, written at build time (src/app/CMakeLists.txt).
install(FILES ${CMAKE_BINARY_DIR}/packaging/tillhaven.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
