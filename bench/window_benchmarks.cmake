# Benchmarks of the window layer; run with QT_QPA_PLATFORM=offscreen.
add_executable(quorvel_bench_platform platform/list_box_benchmark.cpp)
target_link_libraries(quorvel_bench_platform PRIVATE quorvel_platform quorvel_bench_reporter)
