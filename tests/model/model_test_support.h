#pragma once
// Fixture files in a private temporary folder, a recorder for message boxes,
// and checks of the list invariants, shared by the model tests.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/pic_command_list.h"
#include "platform/message_box.h"

using Bytes = std::vector<std::uint8_t>;

class CTempFolder {
public:
  CTempFolder();
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;
  ~CTempFolder();

  const std::filesystem::path& GetPath() const { return m_path; }
  // Writes a fixture file and gives its path.
  std::string Write(const std::string& name, const Bytes& bytes) const;
  std::string PathOf(const std::string& name) const { return (m_path / name).string(); }
  std::vector<std::string> ListNames() const;

private:
  std::filesystem::path m_path;
};

Bytes ReadFileBytes(const std::string& path);

// Records every message box instead of showing it, for its lifetime.
class CMessageBoxRecorder {
public:
  CMessageBoxRecorder();
  CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
  CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;
  ~CMessageBoxRecorder();

  const std::vector<std::string>& GetTexts() const { return m_texts; }

private:
  std::vector<std::string> m_texts;
  MessageBoxPresenter m_previous;
};

// Loads bytes through a fixture file named "picture.000".
bool LoadBytes(CPicCommandList& list, const CTempFolder& folder, const Bytes& bytes);

// The stream the list writes, from a walk with the read cursor.
Bytes StreamOf(CPicCommandList& list);
// Offsets, count and framing; empty when they all hold, else what is wrong.
std::string DescribeBrokenInvariant(CPicCommandList& list);

struct CommandView {
  std::uint8_t opcode;
  Bytes arguments;
  std::int32_t nOffset;
  bool operator==(const CommandView&) const = default;
};
std::vector<CommandView> ViewCommands(CPicCommandList& list);
