# Tests of the window-free platform core: message box routing.
add_executable(quorvel_platform_core_tests
  message_box_test.cpp
)
target_link_libraries(quorvel_platform_core_tests PRIVATE quorvel_message_box_recorder GTest::gtest_main)
gtest_discover_tests(quorvel_platform_core_tests PROPERTIES TIMEOUT 60)
