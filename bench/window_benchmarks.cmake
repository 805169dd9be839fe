# Benchmarks of the window layer: on the Qt list (run with
# QT_QPA_PLATFORM=offscreen) or, in the Windows build, on the Win32 list (in an X server under Wine).
if(WIN32)
  add_executable(quorvel_bench_platform platform/list_box_benchmark.cpp platform/list_box_host_win32.cpp)
else()
  add_executable(quorvel_bench_platform platform/list_box_benchmark.cpp platform/list_box_host_qt.cpp)
endif()
target_link_libraries(quorvel_bench_platform PRIVATE quorvel_platform quorvel_bench_reporter)
