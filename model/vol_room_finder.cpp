/*
 * Chooses where in the VOL files a new record goes, by best fit. AddVol has to precede MarkUsed
 * for the same file, since a mark finds its file in m_vols. FindRoom joins the marks afresh on
 * each call and walks the gaps between them, so it changes nothing and marks may come in any
 * order.
 */
#include "model/vol_room_finder.h"

#include <algorithm>

#include "model/resource_directory.h"

namespace {

// Whether a directory entry can point to a record there: below 2^20, and not
// the one place whose entry would read as no resource.
bool CanStartAt(std::int32_t nVol, std::int64_t nOffset) {
  // The limit is tested before the cast, so a large offset such as UNKNOWN_END is never narrowed
  // to 32 bits.
  return nOffset < CResourceDirectory::OFFSET_LIMIT &&
         CResourceDirectory::CanEncode({nVol, static_cast<std::int32_t>(nOffset)});
}

}  // namespace

void CVolRoomFinder::AddVol(std::int32_t nVol, std::int64_t nLength) {
  const auto at = std::lower_bound(m_vols.begin(), m_vols.end(), nVol,
                                   [](const Vol& vol, std::int32_t nNumber) { return vol.nVol < nNumber; });
  // A number added twice keeps its first length and its marks.
  if (at != m_vols.end() && at->nVol == nVol) return;
  m_vols.insert(at, Vol{nVol, nLength, {}});
}

void CVolRoomFinder::MarkUsed(std::int32_t nVol, std::int64_t nStart, std::int64_t nEnd) {
  for (Vol& vol : m_vols) {
    if (vol.nVol == nVol && nEnd > nStart) vol.used.push_back({nStart, nEnd});
  }
}

std::vector<CVolRoomFinder::Span> CVolRoomFinder::MergeUsed(const Vol& vol) {
  std::vector<Span> spans = vol.used;
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.nStart < b.nStart; });
  std::vector<Span> merged;
  for (const Span& span : spans) {
    // Touching stretches join too: [0, 10) and [10, 20) become [0, 20).
    if (!merged.empty() && span.nStart <= merged.back().nEnd) {
      // A stretch may lie inside the one before: [10, 20) after [0, 50) must not pull the end back
      // to 20.
      merged.back().nEnd = std::max(merged.back().nEnd, span.nEnd);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

std::optional<VolPlace> CVolRoomFinder::FindRoom(std::int64_t nSize) const {
  std::optional<VolPlace> best;
  std::int64_t nBestSize = 0;
  std::optional<VolPlace> end;
  for (const Vol& vol : m_vols) {
    std::int64_t nFree = 0;
    for (const Span& span : MergeUsed(vol)) {
      // Capped at the file's length, as a mark may begin beyond it. In 100 bytes with [0, 30) and
      // [50, 80) used, the gap at 30 and the tail at 80 both have 20 bytes; the strict comparison
      // keeps the one at 30.
      const std::int64_t nGap = std::min(span.nStart, vol.nLength) - nFree;
      if (CanStartAt(vol.nVol, nFree) && nGap >= nSize && (!best || nGap < nBestSize)) {
        best = VolPlace{vol.nVol, nFree, false};
        nBestSize = nGap;
      }
      nFree = std::max(nFree, span.nEnd);
    }
    // Negative when a mark runs past the file's end. After UNKNOWN_END, CanStartAt also fails, so
    // the file offers neither a tail nor a free end.
    const std::int64_t nTail = vol.nLength - nFree;
    if (CanStartAt(vol.nVol, nFree) && nTail >= nSize && (!best || nTail < nBestSize)) {
      best = VolPlace{vol.nVol, nFree, false};
      nBestSize = nTail;
    }
    // A later VOL file's free end replaces an earlier one's.
    if (CanStartAt(vol.nVol, nFree)) end = VolPlace{vol.nVol, nFree, true};
  }
  return best ? best : end;
}
