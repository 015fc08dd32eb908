# Installing the desktop app in the freedesktop layout:
#   <prefix>/bin/quillo                                  the program
#   <prefix>/share/quillo/art/svg/*.svg                  the art it draws (found from bin/, see
#                                                        platform/sdl/render/asset_paths.h)
#   <prefix>/share/applications/quillo.desktop           the menu entry
#   <prefix>/share/icons/hicolor/<size>/apps/quillo.*    its icon, scalable and as PNGs
# Fonts come from the system (fonts-dejavu-core); sounds are synthesised. Then the .deb.
include(GNUInstallDirs)

set(QUILLO_INSTALL_ART ${CMAKE_INSTALL_DATADIR}/quillo/art)
file(RELATIVE_PATH quillo_art_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quillo/art)
# Where the renderer looks for art; QUILLO_ART_DIR (the source tree's) is read only by a program
# in this build tree.
target_compile_definitions(quillo_sdl_render PRIVATE
  QUILLO_BUILD_DIR="${CMAKE_BINARY_DIR}"
  QUILLO_ART_FROM_BIN="${quillo_art_from_bin}"
  QUILLO_INSTALL_ART_DIR="${CMAKE_INSTALL_FULL_DATADIR}/quillo/art")

if(TARGET quillo)
  install(TARGETS quillo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/art/svg DESTINATION ${QUILLO_INSTALL_ART}
          FILES_MATCHING PATTERN "*.svg")
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/quillo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The icon: its SVG for any size, and the PNG sizes menus and docks ask for first.
  set(quillo_icon_svg ${CMAKE_SOURCE_DIR}/art/icon/quillo.svg)
  set(quillo_icon_dest ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${quillo_icon_svg} DESTINATION ${quillo_icon_dest}/scalable/apps)
  find_program(QUILLO_RSVG_CONVERT rsvg-convert)
  if(QUILLO_RSVG_CONVERT)
    set(quillo_icon_pngs)
    foreach(size 16 32 48 64 128 256)
      set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/quillo.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${QUILLO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${quillo_icon_svg}
        DEPENDS ${quillo_icon_svg} VERBATIM)
      list(APPEND quillo_icon_pngs ${png})
      install(FILES ${png} DESTINATION ${quillo_icon_dest}/${size}x${size}/apps)
    endforeach()
    add_custom_target(quillo_icons ALL DEPENDS ${quillo_icon_pngs})
  else()
    message(WARNING "rsvg-convert (librsvg2-bin) not found: only the scalable icon is installed")
  endif()

  include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
endif()
