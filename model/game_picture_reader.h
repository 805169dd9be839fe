#pragma once
// Reads a picture out of its VOL record as the bytes of its command stream: a
// version 3 picture stored packed is expanded, one stored as it is taken as
// it is, and one stored with LZW compression (which only other resources use)
// is refused with that reason. The record itself is CVolRecordReader's.

#include <cstdint>
#include <string>
#include <vector>

#include "model/resource_directory.h"
#include "model/vol_record_reader.h"

struct GamePictureRead {
  bool bRead = false;
  std::string reason;               // why not, when bRead is false
  std::vector<std::uint8_t> bytes;  // the command stream, expanded
  bool bPacked = false;             // stored packed (version 3)
};

class CGamePictureReader {
public:
  // The reader must outlive this object.
  explicit CGamePictureReader(CVolRecordReader& records) : m_records(records) {}

  // Why a picture with this record cannot be read, as far as its header
  // tells; empty when it can.
  std::string CheckHeader(const RecordProbe& probe) const;
  // Raises CFileException for a failed read of an opened VOL file, CMemoryException.
  GamePictureRead Read(const ResourceLocation& location);

private:
  CVolRecordReader& m_records;
};
