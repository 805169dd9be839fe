#include "model/vol_record_reader.h"

#include <cstdio>
#include <new>

#include "model/game_texts.h"
#include "platform/core/exceptions.h"

namespace {

std::string FormatHexPair(const std::uint8_t* pBytes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X %02X", pBytes[0], pBytes[1]);
  return text;
}

RecordProbe Describe(RecordStatus status, std::string reason) {
  RecordProbe probe;
  probe.status = status;
  probe.reason = std::move(reason);
  return probe;
}

}  // namespace

CRandomAccessFile* CVolRecordReader::GetVol(std::int32_t nVol) {
  if (nVol < 0 || nVol >= CGameFiles::VOL_COUNT) return nullptr;
  if (!m_bTried[nVol]) {
    m_bTried[nVol] = true;
    const std::string path = m_files.GetVolPath(nVol);
    if (path.empty()) return nullptr;
    auto pFile = std::make_unique<CRandomAccessFile>();
    if (pFile->Open(path.c_str(), CRandomAccessFile::modeRead)) m_vols[nVol] = std::move(pFile);
  }
  return m_vols[nVol].get();
}

RecordProbe CVolRecordReader::Probe(const ResourceLocation& location) {
  const std::string volName = m_files.GetVolName(location.nVol);
  CRandomAccessFile* pVol = GetVol(location.nVol);
  if (!pVol) {
    const bool bMissing = m_files.GetVolPath(location.nVol).empty();
    return Describe(bMissing ? RecordStatus::missingVol : RecordStatus::unopenableVol,
                    volName + (bMissing ? " is missing" : " cannot be opened"));
  }
  const std::int64_t nLength = pVol->GetLength();
  if (location.nOffset >= nLength) {
    return Describe(RecordStatus::pastEnd,
                    "offset " + FormatGameCount(location.nOffset) + " lies past the end of " + volName + " (" +
                        FormatByteCount(nLength) + ")");
  }
  const std::string where = "the record at offset " + FormatGameCount(location.nOffset) + " of " + volName;
  const std::int32_t nHeaderSize = CVolRecord::HeaderSize(GetVersion());
  std::uint8_t bytes[CVolRecord::MAX_HEADER_SIZE] = {};
  const UINT nRead = pVol->ReadAt(location.nOffset, bytes, static_cast<UINT>(nHeaderSize));
  if (nRead >= 2 && (bytes[0] != 0x12 || bytes[1] != 0x34)) {
    return Describe(RecordStatus::badSignature,
                    where + " does not begin with the signature 12 34 but with " + FormatHexPair(bytes));
  }
  RecordProbe probe;
  if (nRead < static_cast<UINT>(nHeaderSize) || !CVolRecord::DecodeHeader(bytes, GetVersion(), probe.header)) {
    return Describe(RecordStatus::truncated,
                    where + " is cut short: its header takes " + FormatByteCount(nHeaderSize) + ", the file holds " +
                        FormatGameCount(nRead) + " of them");
  }
  const std::int64_t nAvailable = nLength - location.nOffset - nHeaderSize;
  if (probe.header.nStoredLength > nAvailable) {
    probe.status = RecordStatus::truncated;
    probe.reason = where + " is cut short: it stores " + FormatByteCount(probe.header.nStoredLength) +
                   ", the file holds " + FormatGameCount(nAvailable) + " of them";
    return probe;
  }
  probe.status = RecordStatus::framed;
  return probe;
}

std::vector<std::uint8_t> CVolRecordReader::ReadData(const ResourceLocation& location, const RecordProbe& probe) {
  CRandomAccessFile* pVol = GetVol(location.nVol);
  if (!pVol || !probe.IsFramed()) return {};
  try {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(probe.header.nStoredLength));
    const std::int64_t nStart = std::int64_t{location.nOffset} + CVolRecord::HeaderSize(GetVersion());
    const UINT nRead = pVol->ReadAt(nStart, data.data(), static_cast<UINT>(data.size()));
    // The file was cut short since Probe looked at it.
    if (nRead < data.size()) AfxThrowFileException(CFileException::endOfFile, 0, pVol->GetFileName());
    return data;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
