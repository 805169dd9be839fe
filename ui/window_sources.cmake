# The program on Linux: its dialogs, and the icons and files it installs.

include(dialog_sources.cmake)

# The installed icons are written from the icon data at build time.
add_executable(quorvel_write_icon_png resources/write_icon_png.cpp)
target_link_libraries(quorvel_write_icon_png PRIVATE quorvel_resources Qt6::Gui)

set(QUORVEL_ICON_PNGS)
foreach(size 16 32)
  set(png "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/quorvel.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}"
    COMMAND quorvel_write_icon_png ${size} "${png}"
    DEPENDS quorvel_write_icon_png
    COMMENT "Writing the ${size}-pixel application icon"
    VERBATIM)
  list(APPEND QUORVEL_ICON_PNGS "${png}")
endforeach()
add_custom_target(quorvel_icons ALL DEPENDS ${QUORVEL_ICON_PNGS})

include(GNUInstallDirs)
install(TARGETS quorvel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES resources/quorvel.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 32)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/quorvel.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
