#include "tests/model/model_test_support.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "model/opcodes.h"

namespace fs = std::filesystem;

CTempFolder::CTempFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("quorvel-model-test-" + std::to_string(random()));
    if (fs::create_directory(candidate)) {
      m_path = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

CTempFolder::~CTempFolder() {
  std::error_code error;
  // Tests may leave read-only files and folders behind.
  for (const auto& entry : fs::recursive_directory_iterator(m_path, error)) {
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
  fs::remove_all(m_path, error);
}

std::string CTempFolder::Write(const std::string& name, const Bytes& bytes) const {
  const std::string path = PathOf(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + path);
  return path;
}

std::vector<std::string> CTempFolder::ListNames() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CMessageBoxRecorder::CMessageBoxRecorder() {
  m_previous = AfxSetMessageBoxPresenter([this](const std::string& text, UINT) {
    m_texts.push_back(text);
    return IDOK;
  });
}

CMessageBoxRecorder::~CMessageBoxRecorder() {
  AfxSetMessageBoxPresenter(std::move(m_previous));
}

bool LoadBytes(CPicCommandList& list, const CTempFolder& folder, const Bytes& bytes) {
  return list.LoadFromFile(folder.Write("picture.000", bytes));
}

Bytes StreamOf(CPicCommandList& list) {
  Bytes stream;
  list.RewindCursor();
  while (const CPicCommand* pCommand = list.NextCommand()) {
    stream.push_back(pCommand->GetOpcode());
    const auto arguments = pCommand->GetArguments();
    stream.insert(stream.end(), arguments.begin(), arguments.end());
  }
  return stream;
}

std::vector<CommandView> ViewCommands(CPicCommandList& list) {
  std::vector<CommandView> views;
  list.RewindCursor();
  while (const CPicCommand* pCommand = list.NextCommand()) {
    const auto arguments = pCommand->GetArguments();
    views.push_back({pCommand->GetOpcode(), Bytes(arguments.begin(), arguments.end()), pCommand->GetOffset()});
  }
  return views;
}

std::string DescribeBrokenInvariant(CPicCommandList& list) {
  std::ostringstream problem;
  std::int64_t nExpectedOffset = 0;
  std::int32_t nIndex = 0;
  list.RewindCursor();
  for (const CPicCommand* pCommand = list.NextCommand(); pCommand; pCommand = list.NextCommand(), ++nIndex) {
    if (pCommand->GetOffset() != nExpectedOffset) {
      problem << "command " << nIndex << " at offset " << pCommand->GetOffset() << ", expected " << nExpectedOffset;
      return problem.str();
    }
    if (pCommand->GetOpcode() < OP_FIRST) {
      problem << "command " << nIndex << " has opcode " << int(pCommand->GetOpcode());
      return problem.str();
    }
    const auto arguments = pCommand->GetArguments();
    if (static_cast<std::int32_t>(arguments.size()) != pCommand->GetArgumentCount()) return "argument count";
    if (std::any_of(arguments.begin(), arguments.end(), [](std::uint8_t b) { return b >= OP_FIRST; })) {
      problem << "command " << nIndex << " carries an opcode-valued argument";
      return problem.str();
    }
    if (list.GetCommandAt(nIndex) != pCommand) {
      problem << "GetCommandAt(" << nIndex << ") disagrees with the walk";
      return problem.str();
    }
    nExpectedOffset += 1 + pCommand->GetArgumentCount();
  }
  if (nIndex != list.GetCommandCount()) return "count " + std::to_string(list.GetCommandCount()) + " for " +
                                                std::to_string(nIndex) + " commands";
  if (nExpectedOffset != list.GetByteSize()) return "byte size";
  if (list.GetCommandAt(nIndex) != nullptr) return "GetCommandAt(count) is not nullptr";
  return {};
}
