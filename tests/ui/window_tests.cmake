# Tests of the program's resources and, under Qt's offscreen platform, of its
# dialogs driven with QTest.
add_executable(quorvel_resources_tests resources_window_test.cpp)
target_link_libraries(quorvel_resources_tests PRIVATE quorvel_resources GTest::gtest_main)
gtest_discover_tests(quorvel_resources_tests)

if(TARGET quorvel_ui)
  # The fixture and main every window suite shares, compiled once.
  add_library(quorvel_window_test_support STATIC window_test_support.cpp window_test_main.cpp)
  target_link_libraries(quorvel_window_test_support PUBLIC quorvel_ui quorvel_test_kit quorvel_message_box_recorder
                        Qt6::Widgets Qt6::Test GTest::gtest)

  # The repeat tests replace operator new to make memory run out, so they get
  # a binary of their own (each suite has one).
  foreach(suite main_dialog keyboard repeat picture undo run_selection game marks edit)
    add_executable(quorvel_${suite}_window_tests ${suite}_window_test.cpp)
    target_link_libraries(quorvel_${suite}_window_tests PRIVATE quorvel_window_test_support
                          quorvel_indexed_png_reader)
    if(suite STREQUAL "repeat")
      target_link_libraries(quorvel_repeat_window_tests PRIVATE quorvel_allocation_limit)
    endif()
    if(suite STREQUAL "edit")
      # The command-line tool given the same requests as the window.
      target_compile_definitions(quorvel_edit_window_tests PRIVATE QUORVEL_EDIT_PROGRAM="$<TARGET_FILE:quorvel-edit>")
      add_dependencies(quorvel_edit_window_tests quorvel-edit)
    endif()
    # On a screen of a common size, so that the windows start side by side at zoom 2.
    gtest_discover_tests(quorvel_${suite}_window_tests
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screens/1920x1080.json"
      DISCOVERY_TIMEOUT 30)
  endforeach()

  # The placement tests run once on each screen, the sizes of laptops and desktops.
  add_executable(quorvel_placement_window_tests placement_window_test.cpp)
  target_link_libraries(quorvel_placement_window_tests PRIVATE quorvel_window_test_support)
  foreach(screen 800x768 1024x768 1280x1024 1366x768 1920x1080)
    gtest_discover_tests(quorvel_placement_window_tests TEST_SUFFIX ".${screen}"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screens/${screen}.json"
      DISCOVERY_TIMEOUT 30)
  endforeach()
endif()
