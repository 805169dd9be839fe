# The program and its dialogs.

# Resources: templates, strings, icon, version. Qt-free data for the layer.
add_library(quorvel_resources STATIC
  resources/application_resources.cpp
  resources/main_icon.cpp
)
target_link_libraries(quorvel_resources PUBLIC quorvel_platform_core)
target_compile_definitions(quorvel_resources PUBLIC
  QUORVEL_VERSION_NUMBERS=${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}
  QUORVEL_VERSION_COMMAS="${PROJECT_VERSION_MAJOR}, ${PROJECT_VERSION_MINOR}, ${PROJECT_VERSION_PATCH}, ${PROJECT_VERSION_TWEAK}"
  QUORVEL_DISPLAY_VERSION="${QUORVEL_DISPLAY_VERSION}")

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

# The dialogs, in a library of their own so that the window tests link them.
add_library(quorvel_ui STATIC
  about_dlg.cpp
  edit_actions.cpp
  command_list_lines.cpp
  outcome_messages.cpp
  picture_chooser_dlg.cpp
  picture_frame.cpp
  picture_frame_placement.cpp
  picture_view.cpp
  quorvel_app.cpp
  quorvel_dlg.cpp
  quorvel_dlg_game.cpp
  quorvel_dlg_view.cpp
  repeat_progress.cpp
  repeat_progress_dlg.cpp
  signed_edit.cpp
)
target_link_libraries(quorvel_ui PUBLIC quorvel_ui_text quorvel_resources quorvel_platform)

add_executable(quorvel the_app.cpp)
target_link_libraries(quorvel PRIVATE quorvel_ui quorvel_platform_main)
set_target_properties(quorvel PROPERTIES OUTPUT_NAME quorvel)

include(GNUInstallDirs)
install(TARGETS quorvel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES resources/quorvel.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 32)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/quorvel.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
