# Tests of the program's resources and, under Qt's offscreen platform, of its
# dialogs driven with QTest.
add_executable(quorvel_resources_tests resources_window_test.cpp)
target_link_libraries(quorvel_resources_tests PRIVATE quorvel_resources GTest::gtest_main)
gtest_discover_tests(quorvel_resources_tests)

if(TARGET quorvel_ui)
  # The repeat tests replace operator new to make memory run out, so they get
  # a binary of their own (each suite has one).
  foreach(suite main_dialog keyboard repeat picture undo marks)
    add_executable(quorvel_${suite}_window_tests
      ${suite}_window_test.cpp
      window_test_support.cpp
      window_test_main.cpp
    )
    target_link_libraries(quorvel_${suite}_window_tests PRIVATE quorvel_ui quorvel_test_kit quorvel_indexed_png_reader Qt6::Widgets Qt6::Test
                          GTest::gtest)
    if(suite STREQUAL "repeat")
      target_link_libraries(quorvel_repeat_window_tests PRIVATE quorvel_allocation_limit)
    endif()
    gtest_discover_tests(quorvel_${suite}_window_tests
      PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
      DISCOVERY_TIMEOUT 30)
  endforeach()
endif()
