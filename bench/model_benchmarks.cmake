# Benchmarks of the picture model: loading and saving, repeating, memory per command.
add_executable(quorvel_bench_model
  model/model_benchmarks.cpp
  model/bench_files.cpp
  model/summary_reporter.cpp
)
target_link_libraries(quorvel_bench_model PRIVATE quorvel_model quorvel_ui_text benchmark::benchmark)
