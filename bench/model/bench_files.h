#pragma once
// Picture streams and scratch files for the model benchmarks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Commands of 1 to 17 bytes, about 9 on average like the real pictures.
Bytes MakeMixedPicture(std::size_t nSize);
// A colour command, then fills at (10, 20), each 3 bytes, up to nSize bytes.
Bytes MakeFillPicture(std::size_t nSize);
Bytes MakeFills(std::size_t nFills);

// A private folder under TMPDIR (or /tmp), removed at exit.
class CBenchFolder {
public:
  CBenchFolder();
  CBenchFolder(const CBenchFolder&) = delete;
  CBenchFolder& operator=(const CBenchFolder&) = delete;
  ~CBenchFolder();

  std::string Write(const std::string& name, const Bytes& bytes) const;
  std::string PathOf(const std::string& name) const;

private:
  std::string m_path;
};

const CBenchFolder& GetBenchFolder();
