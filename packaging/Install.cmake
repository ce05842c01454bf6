# What `cmake --install` puts where the freedesktop conventions say, under the install prefix (by
# default /usr/local; --prefix ~/.local installs for one player): the program in bin/, its assets in
# share/tillhaven/ (where the program looks beside its bin/), the desktop entry in share/applications/
# so the desktop's menu shows the game, and its icon in the hicolor theme at each size.
# The PNG icons are drawn from icons/tillhaven.svg (rsvg-convert -w N -h N).
include(GNUInstallDirs)

install(TARGETS tillhaven RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tillhaven/assets)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tillhaven.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tillhaven.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tillhaven-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tillhaven.png)
endforeach()
