#pragma once
// Finds VOL room for a new record where no directory entry points. It is told
// each VOL file that may take the record, with its length, and every stretch
// of bytes that any entry of any of the four directories points to; it then
// chooses the smallest free stretch that takes the record, and only when there
// is none the free end of a VOL file, where the record runs past the file's
// end. So saves reuse the room they free, and a VOL file grows only by what
// no free stretch could hold. A record must start below 2^20, the reach of a
// directory entry's offset. Reading the directories and writing the record
// are the save's business.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

struct VolPlace {
  std::int32_t nVol = 0;
  std::int64_t nOffset = 0;
  bool bExtends = false;  // the record runs past the VOL file's end
  bool operator==(const VolPlace&) const = default;
};

class CVolRoomFinder {
public:
  // For a record whose length cannot be known (no signature, cut short): it
  // may reach anywhere behind its start.
  static constexpr std::int64_t UNKNOWN_END = std::numeric_limits<std::int64_t>::max();

  // A VOL file the record may go into.
  void AddVol(std::int32_t nVol, std::int64_t nLength);
  // Bytes [nStart, nEnd) of a VOL file that an entry points to; stretches of
  // files that were not added are ignored, and they may overlap.
  void MarkUsed(std::int32_t nVol, std::int64_t nStart, std::int64_t nEnd);
  // Nothing when no VOL file can take nSize bytes. Of free stretches of equal
  // size the lowest VOL number and offset wins; the free end taken is that of
  // the highest-numbered VOL file that has one below 2^20.
  std::optional<VolPlace> FindRoom(std::int64_t nSize) const;

private:
  struct Span {
    std::int64_t nStart, nEnd;
  };
  struct Vol {
    std::int32_t nVol;
    std::int64_t nLength;
    std::vector<Span> used;
  };
  // The used stretches of a VOL sorted and joined where they touch or overlap.
  static std::vector<Span> MergeUsed(const Vol& vol);

  std::vector<Vol> m_vols;  // in ascending VOL number
};
