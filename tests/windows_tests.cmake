# The window-free tests as Windows programs, run under Wine: GoogleTest built
# from Debian's sources for mingw-w64, and the tests that make no POSIX call
# of their own. The saves of games run against the Windows file layer, their
# fault and termination tables through its table of calls. (The tests of
# saves with permissions, links, FIFOs and forked lock holders are POSIX
# tests; the Windows file layer has its own below, and the Windows tools are
# compared with the Linux ones by the native build.)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
# Wine keeps the old case of a name that a rename changes only in case, where
# Windows takes the new one.
set(QUORVEL_WINE_FILTER --gtest_filter=-AgiGameTest.MixedCaseNamesAreFound)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)

# One ctest test per program: every start of a program under Wine costs
# a quarter of a second, which listing each test first would pay again.
function(quorvel_windows_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;DEFINITIONS")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} gtest_main)
  target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 ${QUORVEL_WINE_FILTER})
  set_tests_properties(${target} PROPERTIES TIMEOUT 300)
endfunction()

add_library(quorvel_windows_test_kit STATIC
  support/game_fixtures.cpp
  support/picture_lists.cpp
  support/picture_makers.cpp
  support/reference_edits.cpp
  support/reference_game.cpp
  support/repeat_field_texts.cpp
  support/temp_folder.cpp
)
target_include_directories(quorvel_windows_test_kit PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quorvel_windows_test_kit PUBLIC quorvel_document gtest)
add_library(quorvel_allocation_limit OBJECT support/allocation_limit.cpp)
target_include_directories(quorvel_allocation_limit PUBLIC ${PROJECT_SOURCE_DIR})

quorvel_windows_test(quorvel_model_tests
  SOURCES model/agi_game_test.cpp model/command_lookup_test.cpp model/game_format_test.cpp model/pic_command_test.cpp
          model/pic_command_list_test.cpp model/picture_scene_test.cpp model/remove_commands_test.cpp
          model/repeat_command_test.cpp model/repeat_run_test.cpp model/repetition_count_test.cpp
          model/repetition_history_test.cpp model/repetition_loop_test.cpp model/vol_room_finder_test.cpp
          model/picture_ending_test.cpp model/picture_renderer_test.cpp model/row_scan_test.cpp
          model/run_edit_test.cpp
  LIBRARIES quorvel_windows_test_kit)
add_library(quorvel_windows_call_faults STATIC system/win32/call_faults.cpp system/win32/child_process.cpp)
target_include_directories(quorvel_windows_call_faults PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quorvel_windows_call_faults PUBLIC quorvel_system)
quorvel_windows_test(quorvel_game_save_tests
  SOURCES model/game_save_test.cpp model/game_save_turns_test.cpp model/game_save_limits_test.cpp
          model/game_save_fault_fixture.cpp model/win32/game_save_call_fault_test.cpp
  LIBRARIES quorvel_windows_test_kit quorvel_windows_call_faults)
# Several quorvel-repeat.exe saving into one copy of a game of the collection at once.
quorvel_windows_test(quorvel_repeat_concurrency_tests
  SOURCES repeat_tool/repeat_concurrency_test.cpp support/win32/program_run.cpp
  LIBRARIES quorvel_windows_test_kit
  DEFINITIONS QUORVEL_REPEAT_PROGRAM="$<TARGET_FILE:quorvel-repeat>" QUORVEL_CORPUS_GAMES_DIR="${QUORVEL_CORPUS_DIR}/games")
add_dependencies(quorvel_repeat_concurrency_tests quorvel-repeat)
quorvel_windows_test(quorvel_model_memory_tests
  SOURCES model/memory_failure_test.cpp $<TARGET_OBJECTS:quorvel_allocation_limit>
  LIBRARIES quorvel_windows_test_kit)
quorvel_windows_test(quorvel_corpus_tests
  SOURCES model/corpus_test.cpp
  LIBRARIES quorvel_windows_test_kit
  DEFINITIONS QUORVEL_CORPUS_PICTURES_DIR="${QUORVEL_CORPUS_DIR}/pictures")
quorvel_windows_test(quorvel_edit_corpus_tests
  SOURCES model/edit_corpus_test.cpp
  LIBRARIES quorvel_windows_test_kit
  DEFINITIONS QUORVEL_CORPUS_PICTURES_DIR="${QUORVEL_CORPUS_DIR}/pictures")
quorvel_windows_test(quorvel_document_tests
  SOURCES document/command_text_test.cpp document/picture_doc_preview_test.cpp document/picture_doc_run_test.cpp
          document/repeat_fields_test.cpp document/texts_test.cpp
  LIBRARIES quorvel_windows_test_kit
  DEFINITIONS QUORVEL_CORPUS_PICTURES_DIR="${QUORVEL_CORPUS_DIR}/pictures")
quorvel_windows_test(quorvel_document_memory_tests
  SOURCES document/picture_doc_memory_test.cpp $<TARGET_OBJECTS:quorvel_allocation_limit>
  LIBRARIES quorvel_windows_test_kit)
quorvel_windows_test(quorvel_system_tests
  SOURCES system/memory_exception_test.cpp system/memory_ceiling_test.cpp system/win32/win32_file_test.cpp
  LIBRARIES quorvel_windows_test_kit quorvel_windows_call_faults)
quorvel_windows_test(quorvel_command_line_tests
  SOURCES command_line/command_line_test.cpp
  LIBRARIES quorvel_command_line
  DEFINITIONS QUORVEL_PROJECT_VERSION="${PROJECT_VERSION}")
quorvel_windows_test(quorvel_render_options_tests
  SOURCES render_tool/render_options_test.cpp render_tool/picture_index_page_test.cpp
  LIBRARIES quorvel_render_tool)
quorvel_windows_test(quorvel_platform_rules_tests
  SOURCES platform/core/accelerators_test.cpp platform/core/default_extension_test.cpp
          platform/core/dialog_navigation_test.cpp platform/core/dialog_units_test.cpp platform/core/file_filter_test.cpp
          platform/core/list_box_lines_test.cpp platform/core/list_navigation_test.cpp
          platform/core/list_selection_test.cpp platform/core/menu_test.cpp platform/core/message_map_test.cpp
          platform/core/scaled_image_test.cpp platform/core/window_placement_test.cpp
          platform/core/message_box_test.cpp support/message_box_recorder.cpp platform/win32/dialog_template_image_test.cpp
          ${PROJECT_SOURCE_DIR}/platform/win32/dialog_template_image.cpp
  LIBRARIES quorvel_windows_test_kit quorvel_platform_core)

# quorvel.exe driven under Wine in Xvfb with real keys (its own Wine prefix,
# X server and openbox), against quorvel-repeat.exe on the same requests.
if(TARGET quorvel)
  add_test(NAME quorvel_window_e2e
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/window_e2e.sh" $<TARGET_FILE:quorvel>
                   $<TARGET_FILE:quorvel-repeat> $<TARGET_FILE:quorvel-render>
                   "${CMAKE_CURRENT_SOURCE_DIR}/data/corpus/pictures/buddhies/picture.001"
                   "${CMAKE_CURRENT_SOURCE_DIR}/data/corpus/games/buddhies" "${CMAKE_BINARY_DIR}/quorvel-windows.png")
  set_tests_properties(quorvel_window_e2e PROPERTIES TIMEOUT 180)
  # The icon embedded in quorvel.exe, read back through Windows' resource loader.
  quorvel_windows_test(quorvel_embedded_icon_tests
    SOURCES ui/win32/embedded_icon_test.cpp ui/win32/icon_pixels.cpp
    LIBRARIES quorvel_resources
    DEFINITIONS QUORVEL_PROGRAM="$<TARGET_FILE:quorvel>")
  add_dependencies(quorvel_embedded_icon_tests quorvel)
endif()

# The zip and the installer of the Windows build, installed and uninstalled
# under a Wine prefix of their own.
if(TARGET quorvel_windows_packages)
  add_test(NAME quorvel_windows_installer
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/installer_test.sh" "${QUORVEL_ZIP}" "${QUORVEL_INSTALLER}")
  set_tests_properties(quorvel_windows_installer PROPERTIES TIMEOUT 120)
endif()

# The main dialog on the Win32 layer, in an X server of its own for Wine's
# windows and focus.
if(TARGET quorvel_ui)
  add_executable(quorvel_ui_win32_tests ui/win32/repeat_validation_win32_test.cpp ui/win32/native_input.cpp)
  target_compile_definitions(quorvel_ui_win32_tests PRIVATE UNICODE _UNICODE)
  target_link_libraries(quorvel_ui_win32_tests PRIVATE quorvel_ui quorvel_windows_test_kit gtest_main user32)
  set_target_properties(quorvel_ui_win32_tests PROPERTIES WIN32_EXECUTABLE OFF)
  add_test(NAME quorvel_ui_win32_tests
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/with_x_server.sh" wine $<TARGET_FILE:quorvel_ui_win32_tests>
                   --gtest_brief=1)
  set_tests_properties(quorvel_ui_win32_tests PROPERTIES TIMEOUT 120)
endif()
