# Table tests of the window-free helpers of the windows.
add_executable(quorvel_ui_text_tests
  dialog_rules_test.cpp
  field_typing_rule_test.cpp
  list_selection_rules_test.cpp
  menu_texts_test.cpp
  move_preview_rule_test.cpp
  open_rules_test.cpp
  picture_chooser_rules_test.cpp
  picture_texts_test.cpp
  signed_char_rule_test.cpp
  start_arguments_test.cpp
  window_placement_rule_test.cpp
)
target_link_libraries(quorvel_ui_text_tests PRIVATE quorvel_ui_text quorvel_test_kit GTest::gtest_main)
gtest_discover_tests(quorvel_ui_text_tests)
