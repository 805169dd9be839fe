# Tests of the window-free platform core: byte file, file replacement, indexed
# PNG images, exceptions, message box routing.
add_executable(quorvel_platform_core_tests
  byte_file_test.cpp
  file_exception_test.cpp
  line_text_test.cpp
  memory_exception_test.cpp
  file_replacement_test.cpp
  indexed_png_test.cpp
  message_box_test.cpp
)
target_link_libraries(quorvel_platform_core_tests PRIVATE
  quorvel_test_kit quorvel_indexed_png_reader GTest::gtest_main)
gtest_discover_tests(quorvel_platform_core_tests PROPERTIES TIMEOUT 60)

# Its own program: the system calls of the byte file are wrapped to fail on demand.
add_executable(quorvel_byte_file_fault_tests byte_file_fault_test.cpp)
target_link_libraries(quorvel_byte_file_fault_tests PRIVATE
  quorvel_test_kit quorvel_model quorvel_indexed_png_reader quorvel_syscall_faults GTest::gtest_main)
gtest_discover_tests(quorvel_byte_file_fault_tests PROPERTIES TIMEOUT 60)
