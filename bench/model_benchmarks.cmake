# Benchmarks of the picture model: loading and saving, repeating, the edits
# of a run, memory per command, drawing the collection of QUORVEL_CORPUS_DIR, reading and saving
# pictures inside the collection's games. The loads and saves against plain
# copies and the memory per command measure POSIX calls, so the Windows build
# leaves them out.
set(QUORVEL_MODEL_BENCH_SOURCES
  model/edit_benchmarks.cpp
  model/lookup_benchmarks.cpp
  model/repeat_benchmarks.cpp
  model/render_benchmarks.cpp
  model/game_benchmarks.cpp
  model/bench_main.cpp
)
if(WIN32)
  set(QUORVEL_BENCH_KIT quorvel_windows_test_kit)
else()
  list(INSERT QUORVEL_MODEL_BENCH_SOURCES 2 model/model_benchmarks.cpp)
  set(QUORVEL_BENCH_KIT quorvel_test_kit)
endif()
add_executable(quorvel_bench_model ${QUORVEL_MODEL_BENCH_SOURCES})
target_link_libraries(quorvel_bench_model PRIVATE ${QUORVEL_BENCH_KIT} quorvel_bench_reporter)
target_compile_definitions(quorvel_bench_model PRIVATE QUORVEL_CORPUS_ROOT="${QUORVEL_CORPUS_DIR}")

# The picture window's preview update, against one render of the same picture.
add_executable(quorvel_bench_preview
  model/preview_benchmarks.cpp
  model/selection_benchmarks.cpp
  model/tool_request_benchmarks.cpp
  model/bench_main.cpp
)
target_link_libraries(quorvel_bench_preview PRIVATE quorvel_ui_text ${QUORVEL_BENCH_KIT} quorvel_bench_reporter)
target_compile_definitions(quorvel_bench_preview PRIVATE QUORVEL_CORPUS_ROOT="${QUORVEL_CORPUS_DIR}")
