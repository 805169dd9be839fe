#include "fuzz_checks.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/opcodes.h"
#include "model/picture_renderer.h"

void FailCheck(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

void CheckListMatches(CPicCommandList& list, const ReferencePicture& reference) {
  const std::vector<std::int32_t> offsets = reference.Offsets();
  FUZZ_CHECK(list.GetCommandCount() == static_cast<std::int32_t>(reference.commands.size()));
  FUZZ_CHECK(list.GetByteSize() == static_cast<std::int64_t>(reference.Stream().size()));
  std::size_t nIndex = 0;
  list.RewindCursor();
  for (const CPicCommand* pCommand = list.NextCommand(); pCommand; pCommand = list.NextCommand(), ++nIndex) {
    FUZZ_CHECK(nIndex < reference.commands.size());
    const ReferenceCommand& expected = reference.commands[nIndex];
    FUZZ_CHECK(pCommand->GetOpcode() >= OP_FIRST);
    FUZZ_CHECK(pCommand->GetOpcode() == expected.opcode);
    FUZZ_CHECK(pCommand->GetOffset() == offsets[nIndex]);
    const auto arguments = pCommand->GetArguments();
    FUZZ_CHECK(pCommand->GetArgumentCount() == static_cast<std::int32_t>(arguments.size()));
    FUZZ_CHECK(Bytes(arguments.begin(), arguments.end()) == expected.arguments);
    for (std::uint8_t byte : arguments) FUZZ_CHECK(byte < OP_FIRST);
  }
  FUZZ_CHECK(nIndex == reference.commands.size());
  FUZZ_CHECK(list.NextCommand() == nullptr);
  FUZZ_CHECK(list.GetCommandAt(list.GetCommandCount()) == nullptr);
}

void CheckRenders(const CPicCommandList& list, int nLastCommand) {
  static const auto s_pScreens = std::make_unique<PictureScreens>();
  static const auto s_pOwners = std::make_unique<PlotOwners>();
  RenderPicture(list, *s_pScreens, *s_pOwners, nLastCommand);
  for (std::uint8_t value : s_pScreens->visual) FUZZ_CHECK(value <= 15);
  for (std::uint8_t value : s_pScreens->priority) FUZZ_CHECK(value <= 15);
  const std::int32_t nCount = list.GetCommandCount();
  const std::int32_t nDrawn = nLastCommand < 0 ? nCount : std::min(nCount, nLastCommand + 1);
  for (std::int32_t nOwner : *s_pOwners) FUZZ_CHECK(nOwner == NO_COMMAND || (nOwner >= 0 && nOwner < nDrawn));
}

namespace {

class CScratchFolder {
public:
  CScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : (tmp && *tmp ? tmp : "/tmp");
    m_path = base + "/quorvel-fuzz-XXXXXX";
    if (!mkdtemp(m_path.data())) FailCheck("cannot create a scratch folder", __FILE__, __LINE__);
  }
  ~CScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
  }
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;

  const std::string& GetPath() const { return m_path; }

private:
  std::string m_path;
};

}  // namespace

const std::string& GetScratchFolder() {
  static const CScratchFolder s_folder;
  return s_folder.GetPath();
}

void WriteScratchFile(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  FUZZ_CHECK(file != nullptr);
  FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  FUZZ_CHECK(std::fclose(file) == 0);
}

Bytes ReadScratchFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  FUZZ_CHECK(file != nullptr);
  Bytes bytes;
  std::uint8_t buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  std::fclose(file);
  return bytes;
}
