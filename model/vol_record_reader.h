#pragma once
// Reads records out of a game's VOL files for the entries of its directories:
// checks that an entry's record is there whole (its VOL file, its signature,
// its length against the file's), and reads its stored data. Each VOL file is
// opened on first use and stays open for the reader's lifetime, so listing a
// game opens each one once. What the data means is for its callers.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/game_files.h"
#include "model/resource_directory.h"
#include "model/vol_record.h"
#include "system/random_access_file.h"

enum class RecordStatus { framed, missingVol, unopenableVol, pastEnd, badSignature, truncated };

struct RecordProbe {
  RecordStatus status = RecordStatus::missingVol;
  VolRecordHeader header;  // read when status is badSignature, truncated or framed
  std::string reason;      // why the record cannot be read; empty when framed
  bool IsFramed() const { return status == RecordStatus::framed; }
};

class CVolRecordReader {
public:
  // The files must outlive the reader.
  explicit CVolRecordReader(const CGameFiles& files) : m_files(files) {}

  // The header at location, and whether the whole record lies in its file.
  // Raises CFileException when an opened VOL file cannot be read.
  RecordProbe Probe(const ResourceLocation& location);
  // Probe, and for a framed record its stored data too. Raises
  // CFileException, CMemoryException.
  RecordProbe ReadRecord(const ResourceLocation& location, std::vector<std::uint8_t>& data);
  // The VOL file opened for reading; nullptr when it is missing or cannot be opened.
  CRandomAccessFile* GetVol(std::int32_t nVol);
  int GetVersion() const { return m_files.GetVersion(); }

private:
  // Most pictures fit in this, so that reading one takes a single call.
  static constexpr std::int32_t PREFETCH_SIZE = 8192;

  RecordProbe Examine(const ResourceLocation& location, std::vector<std::uint8_t>* pData);
  // What the bytes at the start of a record, as many as the file holds of
  // those asked for, say of it.
  RecordProbe FrameRecord(const ResourceLocation& location, std::span<const std::uint8_t> start,
                          std::int64_t nVolLength) const;
  void ReadData(CRandomAccessFile& vol, const ResourceLocation& location, const RecordProbe& probe,
                std::span<const std::uint8_t> prefetched, std::vector<std::uint8_t>& data);
  std::string DescribeRecord(const ResourceLocation& location) const;

  const CGameFiles& m_files;
  std::array<std::unique_ptr<CRandomAccessFile>, CGameFiles::VOL_COUNT> m_vols;
  std::array<bool, CGameFiles::VOL_COUNT> m_bTried{};
};
