#include "model/vol_record_reader.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "model/number_text.h"
#include "system/exceptions.h"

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
  return Examine(location, nullptr);
}

RecordProbe CVolRecordReader::ReadRecord(const ResourceLocation& location, std::vector<std::uint8_t>& data) {
  data.clear();
  return Examine(location, &data);
}

std::string CVolRecordReader::DescribeRecord(const ResourceLocation& location) const {
  return "the record at offset " + FormatThousands(location.nOffset) + " of " + m_files.GetVolName(location.nVol);
}

RecordProbe CVolRecordReader::Examine(const ResourceLocation& location, std::vector<std::uint8_t>* pData) {
  CRandomAccessFile* pVol = GetVol(location.nVol);
  if (!pVol) {
    const bool bMissing = m_files.GetVolPath(location.nVol).empty();
    return Describe(bMissing ? RecordStatus::missingVol : RecordStatus::unopenableVol,
                    bMissing ? m_files.DescribeAbsent(m_files.GetVolName(location.nVol))
                             : m_files.GetVolName(location.nVol) + " cannot be opened");
  }
  if (location.nOffset >= pVol->GetLength()) {
    return Describe(RecordStatus::pastEnd, "offset " + FormatThousands(location.nOffset) + " lies past the end of " +
                                               m_files.GetVolName(location.nVol) + " (" +
                                               FormatByteCount(pVol->GetLength()) + ")");
  }
  // A read of the data too takes the header and the first bytes in one call.
  const std::int32_t nHeaderSize = CVolRecord::HeaderSize(GetVersion());
  std::uint8_t buffer[CVolRecord::MAX_HEADER_SIZE + PREFETCH_SIZE];
  const UINT nRead = pVol->ReadAt(location.nOffset, buffer, static_cast<UINT>(nHeaderSize + (pData ? PREFETCH_SIZE : 0)));
  const RecordProbe probe = FrameRecord(location, std::span(buffer, nRead), pVol->GetLength());
  if (probe.IsFramed() && pData) {
    ReadData(*pVol, location, probe, std::span(buffer + nHeaderSize, nRead - nHeaderSize), *pData);
  }
  return probe;
}

RecordProbe CVolRecordReader::FrameRecord(const ResourceLocation& location, std::span<const std::uint8_t> start,
                                          std::int64_t nVolLength) const {
  const std::int32_t nHeaderSize = CVolRecord::HeaderSize(GetVersion());
  if (start.size() >= 2 && !CVolRecord::HasSignature(start)) {
    return Describe(RecordStatus::badSignature, DescribeRecord(location) +
                                                    " does not begin with the signature 12 34 but with " +
                                                    FormatHexPair(start.data()));
  }
  RecordProbe probe;
  if (start.size() < static_cast<std::size_t>(nHeaderSize) ||
      !CVolRecord::DecodeHeader(start.first(static_cast<std::size_t>(nHeaderSize)), GetVersion(), probe.header)) {
    return Describe(RecordStatus::truncated, DescribeRecord(location) + " is cut short: its header takes " +
                                                 FormatByteCount(nHeaderSize) + ", the file holds " +
                                                 FormatThousands(static_cast<std::int64_t>(start.size())) + " of them");
  }
  const std::int64_t nAvailable = nVolLength - location.nOffset - nHeaderSize;
  if (probe.header.nStoredLength > nAvailable) {
    probe.status = RecordStatus::truncated;
    probe.reason = DescribeRecord(location) + " is cut short: it stores " +
                   FormatByteCount(probe.header.nStoredLength) + ", the file holds " + FormatThousands(nAvailable) +
                   " of them";
    return probe;
  }
  probe.status = RecordStatus::framed;
  return probe;
}

void CVolRecordReader::ReadData(CRandomAccessFile& vol, const ResourceLocation& location, const RecordProbe& probe,
                                std::span<const std::uint8_t> prefetched, std::vector<std::uint8_t>& data) {
  try {
    const auto nStored = static_cast<std::size_t>(probe.header.nStoredLength);
    data.assign(prefetched.begin(), prefetched.begin() + static_cast<std::ptrdiff_t>(std::min(nStored, prefetched.size())));
    if (data.size() == nStored) return;
    const std::size_t nHave = data.size();
    data.resize(nStored);
    const std::int64_t nStart = std::int64_t{location.nOffset} + CVolRecord::HeaderSize(GetVersion()) + nHave;
    const UINT nRead = vol.ReadAt(nStart, data.data() + nHave, static_cast<UINT>(nStored - nHave));
    // The file was cut short since its length was taken.
    if (nRead < nStored - nHave) AfxThrowFileException(CFileException::genericException, 0, vol.GetFileName());
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
