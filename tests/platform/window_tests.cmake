# The window layer under Qt's offscreen platform, driven with QTest on test
# templates of its own.
add_executable(quorvel_platform_window_tests
  char_keys_test.cpp
  controls_window_test.cpp
  file_filter_qt_test.cpp
  frame_window_test.cpp
  dialog_keyboard_window_test.cpp
  dispatch_window_test.cpp
  system_window_test.cpp
  test_dialogs.cpp
  platform_window_test_main.cpp
)
target_link_libraries(quorvel_platform_window_tests PRIVATE quorvel_platform Qt6::Widgets Qt6::Test GTest::gtest)
gtest_discover_tests(quorvel_platform_window_tests
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 60
  DISCOVERY_TIMEOUT 30)
