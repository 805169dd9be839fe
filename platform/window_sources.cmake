# The window layer on Qt 6 Widgets, and the program's main in a library of its
# own so that tests can link the layer without it.
add_library(quorvel_platform STATIC
  accelerator_keys.cpp
  button.cpp
  char_keys.cpp
  control_widget.cpp
  dialog.cpp
  dialog_font.cpp
  dialog_keyboard.cpp
  dialog_window.cpp
  dispatch.cpp
  edit.cpp
  event_pump.cpp
  file_dialog.cpp
  frame_window.cpp
  frame_wnd.cpp
  icon.cpp
  image_view.cpp
  list_box.cpp
  paint.cpp
  static_control.cpp
  win_app.cpp
  window_message_box.cpp
  wnd.cpp
)
target_link_libraries(quorvel_platform PUBLIC quorvel_platform_core Qt6::Widgets)

add_library(quorvel_platform_main STATIC app_main.cpp)
target_link_libraries(quorvel_platform_main PUBLIC quorvel_platform)
