# Table tests of the window-free helpers of the main window.
add_executable(quorvel_ui_text_tests
  command_text_test.cpp
  repeat_fields_test.cpp
  picture_texts_test.cpp
  preview_request_test.cpp
  repetition_loop_test.cpp
  repetition_memory_test.cpp
  signed_char_rule_test.cpp
  dialog_rules_test.cpp
  undo_texts_test.cpp
  text_test_fixture.cpp
)
target_link_libraries(quorvel_ui_text_tests PRIVATE quorvel_ui_text quorvel_allocation_limit GTest::gtest_main)
gtest_discover_tests(quorvel_ui_text_tests)
target_compile_definitions(quorvel_ui_text_tests PRIVATE
  QUORVEL_CORPUS_PICTURES_DIR="${QUORVEL_CORPUS_DIR}/pictures")
