# Installing Tavrenix as a desktop program, and its Debian package:
#   bin/tavrenix
#   share/tavrenix/            language and help files (found from the program's own path)
#   share/applications/        the desktop entry
#   share/metainfo/            the AppStream metainfo
#   share/icons/hicolor/       the icon: scalable SVG and PNG sizes drawn from it
set(TVX_APP_ID org.tavrenix.Tavrenix)
set(TVX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TVX_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/data/desktop)

install(TARGETS tavrenix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/lang/ ${PROJECT_SOURCE_DIR}/data/help/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrenix)
install(FILES ${TVX_DESKTOP_DIR}/${TVX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TVX_DESKTOP_DIR}/${TVX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TVX_DESKTOP_DIR}/tavrenix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TVX_APP_ID}.svg)

# The PNG sizes are drawn from the SVG at build time.
add_executable(tvx_render_icon tools/render_icon.cpp)
target_link_libraries(tvx_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(TVX_ICON_OUT ${CMAKE_BINARY_DIR}/icons)
set(TVX_ICON_PNGS "")
foreach(size ${TVX_ICON_SIZES})
  list(APPEND TVX_ICON_PNGS ${TVX_ICON_OUT}/${size}x${size}/apps/${TVX_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${TVX_ICON_PNGS}
  COMMAND tvx_render_icon ${TVX_DESKTOP_DIR}/tavrenix.svg ${TVX_ICON_OUT} ${TVX_APP_ID} ${TVX_ICON_SIZES}
  DEPENDS tvx_render_icon ${TVX_DESKTOP_DIR}/tavrenix.svg
  COMMENT "Drawing the icon's PNG sizes")
add_custom_target(tvx_icons ALL DEPENDS ${TVX_ICON_PNGS})
foreach(size ${TVX_ICON_SIZES})
  install(FILES ${TVX_ICON_OUT}/${size}x${size}/apps/${TVX_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian package: `cpack -G DEB` in the build folder gives tavrenix_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrenix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_CONTACT "Tavrenix developers <tavrenix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch rename utility for files and folders")
set(CPACK_PACKAGE_DESCRIPTION "Tavrenix renames the files of a folder, or its subfolders, in one batch,\nwith a preview, a list of failures and undo. Nothing is ever overwritten.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the program links, found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "adwaita-icon-theme, qt6-translations-l10n, qt6-qpa-plugins, xdg-utils")
include(CPack)
