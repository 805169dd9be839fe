#include "system/file_replacement.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

class FileReplacementTest : public ::testing::Test {
protected:
  CTempFolder m_folder;
};

TEST_F(FileReplacementTest, ReplacesEveryFileAndCreatesMissingOnes) {
  const std::string first = m_folder.Write("first", {'o', 'l', 'd'});
  const std::string second = m_folder.PathOf("second");
  const Bytes firstBytes = {1, 2, 3};
  const Bytes secondBytes;
  const FileContents files[] = {{first, firstBytes}, {second, secondBytes}};
  std::string error;
  ASSERT_TRUE(ReplaceFiles(files, &error)) << error;
  EXPECT_EQ(ReadFileBytes(first), firstBytes);
  EXPECT_EQ(ReadFileBytes(second), secondBytes);
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"first", "second"}));
}

// The second file cannot be written, so the first, which could, stays as it was too.
TEST_F(FileReplacementTest, OneUnwritableTargetLeavesEveryFileAsItWas) {
  const std::string first = m_folder.Write("first", {'o', 'l', 'd'});
  const std::string readOnly = m_folder.Write("read-only", {'k', 'e', 'e', 'p'});
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  const Bytes bytes = {1, 2, 3};
  const FileContents files[] = {{first, bytes}, {readOnly, bytes}, {m_folder.PathOf("third"), bytes}};
  std::string error;
  EXPECT_FALSE(ReplaceFiles(files, &error));
  EXPECT_EQ(error, "cannot write " + readOnly + ": the file is read-only");
  EXPECT_EQ(ReadFileBytes(first), (Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(ReadFileBytes(readOnly), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"first", "read-only"}));
}

TEST_F(FileReplacementTest, NoFilesIsNothingToDo) {
  EXPECT_TRUE(ReplaceFiles({}));
  EXPECT_TRUE(m_folder.ListNames().empty());
}

// The reason is the one the failing call gave, in the file layer's words.
TEST_F(FileReplacementTest, SaysWhyATargetCannotBeWritten) {
  const std::string readOnly = m_folder.Write("read-only", {'x'});
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  const std::string plainFile = m_folder.Write("plain", {'x'});
  std::filesystem::create_directory(m_folder.PathOf("folder"));
  const std::string fifo = m_folder.PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {m_folder.PathOf("missing/out.png"), "its folder does not exist"},
      {plainFile + "/out.png", "a part of the path is not a folder"},
      {m_folder.PathOf("folder"), "it is a folder"},
      {fifo, "it is not a regular file"},
      {readOnly, "the file is read-only"},
      {m_folder.PathOf(std::string(300, 'n').append(".png")), "the path is too long"},
  };
  const Bytes bytes = {1};
  for (const auto& c : cases) {
    const FileContents file{c.path, bytes};
    std::string error;
    EXPECT_FALSE(ReplaceFiles(std::span(&file, 1), &error));
    EXPECT_EQ(error, "cannot write " + c.path + ": " + c.reason);
  }
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"fifo", "folder", "plain", "read-only"}));
}

}  // namespace
