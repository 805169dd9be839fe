#pragma once
// A private temporary folder for the fixture files of a test, removed with
// it, and reading a file back whole.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
