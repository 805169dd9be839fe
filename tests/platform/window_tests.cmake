# The window layer's own tests: the window-free rules, and under Qt's
# offscreen platform the layer driven with QTest on test templates of its own.
add_executable(quorvel_platform_rules_tests dialog_rules_test.cpp file_filter_test.cpp)
target_link_libraries(quorvel_platform_rules_tests PRIVATE quorvel_platform_core Qt6::Core GTest::gtest_main)
gtest_discover_tests(quorvel_platform_rules_tests)

add_executable(quorvel_platform_window_tests
  char_keys_test.cpp
  controls_window_test.cpp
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
