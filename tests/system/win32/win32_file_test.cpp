// The Windows set of the file layer, through the table of calls it makes:
// names in any language, a file that another program holds open, and a
// save that fails at each of its calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "system/byte_file.h"
#include "system/exceptions.h"
#include "system/file_replacement.h"
#include "system/path_text.h"
#include "system/file_step_hook.h"
#include "system/random_access_file.h"
#include "tests/support/temp_folder.h"
#include "tests/system/win32/call_faults.h"
#include "tests/system/win32/child_process.h"

namespace {

namespace fs = std::filesystem;

const Bytes OLD = {0xF0, 0x01, 0xFF};
const Bytes NEW = {0xF8, 0x05, 0x06, 0xF0, 0x02, 0xFF};

std::string PathIn(const CTempFolder& folder, const std::string& name) {
  return TextOfPath(folder.GetPath() / PathOfText(name));
}

Bytes ReadBack(const std::string& path) {
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeRead)) return {};
  Bytes bytes(1 << 16);
  bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
  file.Close();
  return bytes;
}

void WriteWhole(const std::string& path, const Bytes& bytes) {
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Close();
}

std::vector<std::string> NamesIn(const CTempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.GetPath())) names.push_back(TextOfPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Win32File, NamesInAnyLanguageAreSavedAndReadBack) {
  CTempFolder folder;
  fs::create_directory(folder.GetPath() / PathOfText("Spiele \xC3\xBC\xC3\x9F"));
  for (const std::string name : {"Spiele \xC3\xBC\xC3\x9F/picture.001", "\xD0\xBA\xD0\xB0\xD1\x80\xD1\x82.002",
                                 "\xE7\x94\xBB.003"}) {
    const std::string path = PathIn(folder, name);
    WriteWhole(path, OLD);
    WriteWhole(path, NEW);
    EXPECT_EQ(ReadBack(path), NEW) << name;
    EXPECT_TRUE(fs::is_regular_file(folder.GetPath() / PathOfText(name))) << name;
  }
  EXPECT_EQ(NamesIn(folder).size(), 3u);
}

// An editor or a game's interpreter that has the file open without delete
// sharing: Windows refuses to replace it, and the save says so.
TEST(Win32File, AFileThatAnotherProgramHoldsOpenIsRefusedAndKept) {
  CTempFolder folder;
  const std::string path = PathIn(folder, "picture.004");
  WriteWhole(path, OLD);
  const std::intptr_t other = HoldOpenElsewhere(path);
  ASSERT_NE(other, -1);
  CFile file;
  bool bRefused = false;
  std::string message;
  try {
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
      bRefused = true;
    } else {
      file.Write(NEW.data(), static_cast<UINT>(NEW.size()));
      file.Close();
    }
  } catch (const CFileException& exception) {
    bRefused = true;
    message = exception.GetErrorMessage();
    EXPECT_EQ(exception.m_cause, CFileException::sharingViolation) << message;
  }
  ReleaseHeld(other);
  EXPECT_TRUE(bRefused);
  if (!message.empty()) EXPECT_EQ(message.rfind("Another program has the file open: ", 0), 0u) << message;
  EXPECT_EQ(ReadBack(path), OLD);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"picture.004"});
}

TEST(Win32File, AWriterKeepsOutAnExclusiveReaderAndAnotherWriter) {
  CTempFolder folder;
  const std::string path = PathIn(folder, "picture.005");
  WriteWhole(path, OLD);
  CFile writer;
  ASSERT_TRUE(writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
  CFile second;
  CFileException error;
  EXPECT_FALSE(second.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  CFile reader;
  EXPECT_FALSE(reader.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
  writer.Write(NEW.data(), static_cast<UINT>(NEW.size()));
  writer.Close();
  EXPECT_EQ(ReadBack(path), NEW);
}

// A save by CFile, as a picture is saved, and one by ReplaceFiles, as images
// and pages are written: false with the reason when it fails.
bool SaveAsPicture(const std::string& path, std::string& reason) {
  try {
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
      reason = "refused";
      return false;
    }
    file.Write(NEW.data(), static_cast<UINT>(NEW.size()));
    file.Close();
    return true;
  } catch (const CFileException& exception) {
    reason = exception.GetErrorMessage();
    return false;
  }
}

bool SaveAsImage(const std::string& path, std::string& reason) {
  const FileContents file{path, NEW};
  return ReplaceFiles({&file, 1}, &reason);
}

// Every call of a save, failed in turn: the old file stays whole and no new
// file is left beside it, or (only once the replacement itself has been made)
// the new file is whole.
TEST(Win32File, ASaveFailedAtEachCallLosesNothing) {
  CTempFolder folder;
  const std::string path = PathIn(folder, "picture.006");
  for (const auto save : {SaveAsPicture, SaveAsImage}) {
    std::map<std::string, int> counts;
    {
      WriteWhole(path, OLD);
      CCallFaults faults;
      std::string reason;
      ASSERT_TRUE(save(path, reason)) << reason;
      counts = faults.GetCounts();
    }
    for (const char* kind : {"createFile", "writeFile", "flushFileBuffers", "closeHandle", "moveFileEx"}) {
      ASSERT_GT(counts[kind], 0) << kind;
    }
    for (const auto& [kind, nCount] : counts) {
      for (int nIndex = 0; nIndex < nCount; ++nIndex) {
        WriteWhole(path, OLD);
        bool bSaved = false;
        std::string reason;
        {
          CCallFaults faults;
          faults.FailAt(kind, nIndex);
          bSaved = save(path, reason);
        }
        const Bytes now = ReadBack(path);
        EXPECT_TRUE(now == OLD || now == NEW) << kind << " " << nIndex;
        if (now == OLD) EXPECT_FALSE(bSaved) << kind << " " << nIndex;
        if (!bSaved) EXPECT_FALSE(reason.empty()) << kind << " " << nIndex;
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"picture.006"}) << kind << " " << nIndex;
      }
    }
  }
}

TEST(Win32File, RandomAccessWritesInPlaceAndReportsAFullDisk) {
  CTempFolder folder;
  const std::string path = PathIn(folder, "VOL.0");
  WriteWhole(path, OLD);
  CRandomAccessFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CRandomAccessFile::modeReadWrite));
  EXPECT_EQ(file.GetLength(), 3);
  const BYTE bytes[] = {0x12, 0x34};
  file.WriteAt(5, bytes, 2);
  file.Flush();
  BYTE back[7] = {};
  EXPECT_EQ(file.ReadAt(0, back, 7), 7u);
  EXPECT_EQ(Bytes(back, back + 7), (Bytes{0xF0, 0x01, 0xFF, 0x00, 0x00, 0x12, 0x34}));
  {
    CCallFaults faults;
    faults.FailAt("writeFile", 0);
    EXPECT_THROW(file.WriteAt(7, bytes, 2), CFileException);
  }
  file.SetLength(3);
  file.Close();
  EXPECT_EQ(ReadBack(path), OLD);
}

// A save removes what killed saves of the same file left beside it, but not
// a new file that a live save holds locked, nor files of other names.
TEST(Win32File, ASaveRemovesLeftoversButNotAHeldNewFile) {
  CTempFolder folder;
  const std::string path = PathIn(folder, "picture.010");
  WriteWhole(path, OLD);
  const std::vector<std::string> names = {".picture.010.quorvel-123", ".picture.010.quorvel-456",
                                          ".picture.011.quorvel-1", ".picture.010.quorvel-12a"};
  for (const std::string& name : names) WriteWhole(PathIn(folder, name), OLD);
  const std::intptr_t held = HoldLockedElsewhere(PathIn(folder, ".picture.010.quorvel-456"));
  ASSERT_NE(held, -1);
  WriteWhole(path, NEW);
  ReleaseHeld(held);
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{".picture.010.quorvel-12a", ".picture.010.quorvel-456",
                                                       ".picture.011.quorvel-1", "picture.010"}));
  EXPECT_EQ(ReadBack(path), NEW);
}

// The child: a save of the file its parent names, terminated just before its new file takes the file's place.
TEST(Win32FileChild, SaveTerminatedBeforeTheReplacement) {
  const std::string path = ChildVariable("QUORVEL_SAVE_PATH");
  if (path.empty()) GTEST_SKIP() << "run by TheNextSaveRemovesWhatATerminatedSaveLeft";
  SetFileStepHook([](FileStep step, const std::string&) {
    if (step == FileStep::beforeRename) TerminateThisProcess();
  });
  WriteWhole(path, NEW);
}

TEST(Win32File, TheNextSaveRemovesWhatATerminatedSaveLeft) {
  CTempFolder folder;
  const std::string path = PathIn(folder, "picture.010");
  WriteWhole(path, OLD);
  EXPECT_EQ(RunChildTest("Win32FileChild.SaveTerminatedBeforeTheReplacement", {{"QUORVEL_SAVE_PATH", path}}),
            static_cast<long>(CCallFaults::TERMINATED_STATUS));
  EXPECT_EQ(ReadBack(path), OLD);
  EXPECT_EQ(NamesIn(folder).size(), 2u) << "the terminated save left no new file";
  WriteWhole(path, NEW);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"picture.010"});
  EXPECT_EQ(ReadBack(path), NEW);
}

}  // namespace
