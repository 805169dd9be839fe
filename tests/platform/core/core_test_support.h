#pragma once
// A private temporary folder for fixture files and a recorder for message
// boxes, shared by the tests of the platform core and of the model.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/message_box.h"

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

