# The window layer's window-free rules; they build without Qt, so the
# sanitizer build runs them too.
add_executable(quorvel_platform_rules_tests
  accelerators_test.cpp
  default_extension_test.cpp
  dialog_navigation_test.cpp
  dialog_units_test.cpp
  file_filter_test.cpp
  list_box_lines_test.cpp
  list_navigation_test.cpp
  list_selection_test.cpp
  menu_test.cpp
  message_map_test.cpp
  path_case_test.cpp
  scaled_image_test.cpp
  window_placement_test.cpp
  # The Win32 layer's dialog templates in memory are window-free, and so tested here too.
  ../win32/dialog_template_image_test.cpp
  ${PROJECT_SOURCE_DIR}/platform/win32/dialog_template_image.cpp
)
target_link_libraries(quorvel_platform_rules_tests PRIVATE quorvel_platform_core quorvel_test_kit GTest::gtest_main)
gtest_discover_tests(quorvel_platform_rules_tests)
