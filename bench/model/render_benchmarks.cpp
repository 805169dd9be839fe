// Drawing every picture of the shared collection, against loading the same
// pictures into command lists in the same run. The summary prints the mean
// time per picture and the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "fastest_round.h"
#include "model/pic_command_list.h"
#include "model/picture_renderer.h"

#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection's root, with pictures/"
#endif

namespace {

namespace fs = std::filesystem;

// The collection's pictures, copied to the benchmark folder so that every
// load reads a file the page cache holds.
struct CCollection {
  std::vector<std::string> copies;
  std::vector<std::unique_ptr<CPicCommandList>> lists;
};

Bytes ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CCollection LoadCollection() {
  CCollection collection;
  const fs::path root = fs::path(QUORVEL_CORPUS_ROOT) / "pictures";
  if (!fs::is_directory(root)) return collection;
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("picture.")) {
      pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  for (const fs::path& picture : pictures) {
    const std::string name = "collection-" + std::to_string(collection.copies.size());
    const std::string copy = GetBenchFolder().Write(name, ReadWholeFile(picture));
    auto pList = std::make_unique<CPicCommandList>();
    if (!pList->LoadFromFile(copy)) continue;
    collection.copies.push_back(copy);
    collection.lists.push_back(std::move(pList));
  }
  return collection;
}

const CCollection& GetCollection() {
  static const CCollection s_collection = LoadCollection();
  return s_collection;
}

// The counter lets the summary divide a round's time by its pictures.
bool SetUpCollectionRun(benchmark::State& state) {
  const CCollection& collection = GetCollection();
  if (collection.lists.empty()) {
    state.SkipWithError("no pictures under " QUORVEL_CORPUS_ROOT "/pictures");
    return false;
  }
  state.counters["pictures"] = static_cast<double>(collection.lists.size());
  return true;
}

void BM_RenderCollection(benchmark::State& state) {
  if (!SetUpCollectionRun(state)) return;
  auto pScreens = std::make_unique<PictureScreens>();
  for (auto _ : state) {
    for (const auto& pList : GetCollection().lists) {
      RenderPicture(*pList, *pScreens);
      benchmark::DoNotOptimize(pScreens->visual.data());
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_RenderCollection)->Apply(RunFastestOfRounds);

// With the owner of every pixel noted, as the picture window draws.
void BM_RenderCollectionWithOwners(benchmark::State& state) {
  if (!SetUpCollectionRun(state)) return;
  auto pScreens = std::make_unique<PictureScreens>();
  auto pOwners = std::make_unique<PlotOwners>();
  for (auto _ : state) {
    for (const auto& pList : GetCollection().lists) {
      RenderPicture(*pList, *pScreens, *pOwners);
      benchmark::DoNotOptimize(pOwners->data());
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_RenderCollectionWithOwners)->Apply(RunFastestOfRounds);

// Every picture loaded into one list in turn, the way the program opens a picture.
void BM_LoadCollection(benchmark::State& state) {
  if (!SetUpCollectionRun(state)) return;
  CPicCommandList list;
  for (auto _ : state) {
    for (const std::string& copy : GetCollection().copies) {
      if (!list.LoadFromFile(copy)) state.SkipWithError("load failed");
    }
  }
}
BENCHMARK(BM_LoadCollection)->Apply(RunFastestOfRounds);

}  // namespace
