# The program and its dialogs, on either window layer.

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

