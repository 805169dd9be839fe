#include "model/game_picture_reader.h"

#include "model/number_text.h"
#include "model/picture_packing.h"

std::string CGamePictureReader::CheckHeader(const RecordProbe& probe) const {
  if (!probe.IsFramed()) return probe.reason;
  if (CVolRecord::IsCompressed(m_records.GetVersion(), probe.header)) {
    return "it is stored with LZW compression, which Quorvel does not read for a picture";
  }
  return {};
}

GamePictureRead CGamePictureReader::Read(const ResourceLocation& location) {
  GamePictureRead read;
  std::vector<std::uint8_t> data;
  const RecordProbe probe = m_records.ReadRecord(location, data);
  read.reason = CheckHeader(probe);
  if (!read.reason.empty()) return read;
  read.bPacked = CVolRecord::IsPacked(m_records.GetVersion(), probe.header);
  if (!read.bPacked) {
    read.bytes = std::move(data);
    read.bRead = true;
    return read;
  }
  auto expanded = CPicturePacking::Expand(data, probe.header.nExpandedLength);
  if (!expanded) {
    read.reason = "its packed data ends before the " + FormatByteCount(probe.header.nExpandedLength) +
                  " it expands to";
    return read;
  }
  read.bytes = std::move(*expanded);
  read.bRead = true;
  return read;
}
