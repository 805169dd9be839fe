#pragma once
// Deleting, moving, mirroring and pasting a run the slow, obvious way, as
// the picture format describes each command's points, for tests to compare
// the real edits with. It shares no code with the model.

#include <cstdint>
#include <optional>
#include <vector>

struct RefCommand {
  std::uint8_t opcode;
  std::vector<std::uint8_t> arguments;
  bool operator==(const RefCommand&) const = default;
};
using RefRun = std::vector<RefCommand>;

struct RefPoint {
  long long x, y;
  bool operator==(const RefPoint&) const = default;
};

// Why an edit is refused: 0 the end in the run, 1 no points, 2 a point off
// the canvas; which command, and the point's move.
struct RefRefusal {
  int nKind;
  int nCommand = 0;
  RefPoint from{0, 0}, to{0, 0};
  bool operator==(const RefRefusal&) const = default;
};

struct RefEdit {
  RefRun commands;
  std::optional<RefRefusal> refusal;
};

struct RefState {
  bool bVisualOn = false, bPriorityOn = false;
  int visual = 15, priority = 4, pen = 0;
  bool operator==(const RefState&) const = default;
};

// The pen in effect at command nIndex of a picture.
int RefPenAt(const RefRun& picture, std::size_t nIndex);
// The state in effect at command nIndex.
RefState RefStateAt(const RefRun& picture, std::size_t nIndex);

// nullopt when the run may be deleted, else the refusal for its end.
std::optional<RefRefusal> RefDelete(const RefRun& run);
// x to x + dx and y to y + dy.
RefEdit RefMove(const RefRun& run, int pen, int nXOffset, int nYOffset);
// Left to right (bHorizontal) or top to bottom, about the run's box or the canvas.
RefEdit RefMirror(const RefRun& run, int pen, bool bHorizontal, bool bAboutCanvas);
// The commands that paste run, drawn with `source` in effect, where `target` is.
RefRun RefPaste(const RefRun& run, const RefState& source, const RefState& target);
