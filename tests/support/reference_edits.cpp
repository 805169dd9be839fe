#include "tests/support/reference_edits.h"

#include <algorithm>
#include <climits>

namespace {

// The vertices the command draws and, for each, the argument indices of its
// x and y (-1 for one reached by a relative step); a group cut short draws
// nothing.
struct Vertex {
  RefPoint point;
  int nX, nY;
};

bool HasPointsToRead(std::uint8_t op) { return op >= 0xF4 && op <= 0xFA && op != 0xF9; }

std::vector<Vertex> VerticesOf(const RefCommand& c, int pen) {
  const auto& a = c.arguments;
  std::vector<Vertex> v;
  if (a.size() < 2) return v;
  if (c.opcode == 0xF4 || c.opcode == 0xF5) {
    int nX = 0, nY = 1;
    v.push_back({{a[0], a[1]}, nX, nY});
    bool bX = c.opcode == 0xF5;
    for (std::size_t i = 2; i < a.size(); ++i, bX = !bX) {
      (bX ? nX : nY) = static_cast<int>(i);
      v.push_back({{a[nX], a[nY]}, nX, nY});
    }
  } else if (c.opcode == 0xF7) {
    long long x = a[0], y = a[1];
    v.push_back({{x, y}, 0, 1});
    for (std::size_t i = 2; i < a.size(); ++i) {
      const int dx = (a[i] >> 4) & 7, dy = a[i] & 7;
      x += (a[i] & 0x80) ? -dx : dx;
      y += (a[i] & 0x08) ? -dy : dy;
      v.push_back({{x, y}, -1, -1});
    }
  } else {
    const std::size_t k = (c.opcode == 0xFA && (pen & 0x20)) ? 3 : 2;
    for (std::size_t i = k - 2; i + 1 < a.size(); i += k) {
      v.push_back({{a[i], a[i + 1]}, static_cast<int>(i), static_cast<int>(i + 1)});
    }
  }
  return v;
}

struct Map {
  long long sx, ax, sy, ay;
  RefPoint operator()(RefPoint p) const { return {sx * p.x + ax, sy * p.y + ay}; }
};

// Reads each command's vertices, or the refusal for the run.
std::optional<RefRefusal> ReadRun(const RefRun& run, int pen, std::vector<std::vector<Vertex>>& vertices) {
  bool bAny = false;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const RefCommand& c = run[i];
    vertices.emplace_back();
    if (HasPointsToRead(c.opcode)) vertices.back() = VerticesOf(c, pen);
    bAny = bAny || !vertices.back().empty();
    if (c.opcode == 0xF9 && !c.arguments.empty()) pen = c.arguments[0];
  }
  if (!bAny) return RefRefusal{1};
  return std::nullopt;
}

int Negated(int nibble, long long sign) { return (nibble & 7) == 0 || sign > 0 ? nibble : nibble ^ 8; }

RefEdit Transform(const RefRun& run, int pen, const Map& map) {
  std::vector<std::vector<Vertex>> vertices;
  if (auto refusal = ReadRun(run, pen, vertices)) return {{}, refusal};
  for (std::size_t i = 0; i < run.size(); ++i) {
    for (const Vertex& v : vertices[i]) {
      const RefPoint to = map(v.point);
      const bool bOff = to.x < 0 || to.x > 159 || to.y < 0 || to.y > 167;
      if (bOff) return {{}, RefRefusal{2, static_cast<int>(i), v.point, to}};
    }
  }
  RefEdit edit{run, std::nullopt};
  for (std::size_t i = 0; i < run.size(); ++i) {
    RefCommand& c = edit.commands[i];
    for (const Vertex& v : vertices[i]) {
      const RefPoint to = map(v.point);
      if (v.nX >= 0) c.arguments[v.nX] = static_cast<std::uint8_t>(to.x);
      if (v.nY >= 0) c.arguments[v.nY] = static_cast<std::uint8_t>(to.y);
    }
    if (c.opcode != 0xF7) continue;
    bool bStored = true;
    for (std::size_t s = 2; s < c.arguments.size(); ++s) {
      const int step = Negated(c.arguments[s] >> 4, map.sx) << 4 | Negated(c.arguments[s] & 15, map.sy);
      bStored = bStored && step < 0xF0;
      c.arguments[s] = static_cast<std::uint8_t>(step);
    }
    if (bStored) continue;
    c = {0xF6, {}};
    for (const Vertex& v : vertices[i]) {
      const RefPoint to = map(v.point);
      c.arguments.push_back(static_cast<std::uint8_t>(to.x));
      c.arguments.push_back(static_cast<std::uint8_t>(to.y));
    }
  }
  return edit;
}

void Step(RefState& s, const RefCommand& c) {
  const bool bArg = !c.arguments.empty();
  if (c.opcode == 0xF0 && bArg) s.bVisualOn = true, s.visual = c.arguments[0] % 16;
  if (c.opcode == 0xF1) s.bVisualOn = false;
  if (c.opcode == 0xF2 && bArg) s.bPriorityOn = true, s.priority = c.arguments[0] % 16;
  if (c.opcode == 0xF3) s.bPriorityOn = false;
  if (c.opcode == 0xF9 && bArg) s.pen = c.arguments[0];
}

// The commands that take state `from` to `to`: each screen's colour when it
// must be on or hold another colour, then its off; then the pen.
RefRun Setting(const RefState& from, const RefState& to) {
  RefRun out;
  auto screen = [&](bool bFromOn, int fromColour, bool bToOn, int toColour, std::uint8_t on, std::uint8_t off) {
    if (bFromOn == bToOn && fromColour == toColour) return;
    if (bToOn || fromColour != toColour) out.push_back({on, {static_cast<std::uint8_t>(toColour)}});
    if (!bToOn) out.push_back({off, {}});
  };
  screen(from.bVisualOn, from.visual, to.bVisualOn, to.visual, 0xF0, 0xF1);
  screen(from.bPriorityOn, from.priority, to.bPriorityOn, to.priority, 0xF2, 0xF3);
  if (from.pen != to.pen) out.push_back({0xF9, {static_cast<std::uint8_t>(to.pen)}});
  return out;
}

}  // namespace

int RefPenAt(const RefRun& picture, std::size_t nIndex) { return RefStateAt(picture, nIndex).pen; }

RefState RefStateAt(const RefRun& picture, std::size_t nIndex) {
  RefState s;
  for (std::size_t i = 0; i < nIndex && i < picture.size(); ++i) Step(s, picture[i]);
  return s;
}

std::optional<RefRefusal> RefDelete(const RefRun& run) {
  for (std::size_t i = 0; i < run.size(); ++i) {
    if (run[i].opcode == 0xFF) return RefRefusal{0, static_cast<int>(i)};
  }
  return std::nullopt;
}

RefEdit RefMove(const RefRun& run, int pen, int nXOffset, int nYOffset) {
  return Transform(run, pen, {1, nXOffset, 1, nYOffset});
}

RefEdit RefMirror(const RefRun& run, int pen, bool bHorizontal, bool bAboutCanvas) {
  std::vector<std::vector<Vertex>> vertices;
  if (auto refusal = ReadRun(run, pen, vertices)) return {{}, refusal};
  long long lo = LLONG_MAX, hi = LLONG_MIN;
  for (const auto& command : vertices) {
    for (const Vertex& v : command) {
      lo = std::min(lo, bHorizontal ? v.point.x : v.point.y);
      hi = std::max(hi, bHorizontal ? v.point.x : v.point.y);
    }
  }
  const long long sum = bAboutCanvas ? (bHorizontal ? 159 : 167) : lo + hi;
  return Transform(run, pen, bHorizontal ? Map{-1, sum, 1, 0} : Map{1, 0, -1, sum});
}

RefRun RefPaste(const RefRun& run, const RefState& source, const RefState& target) {
  RefRun out = Setting(target, source);
  out.insert(out.end(), run.begin(), run.end());
  RefState after = source;
  for (const RefCommand& c : run) Step(after, c);
  const RefRun back = Setting(after, target);
  out.insert(out.end(), back.begin(), back.end());
  return out;
}
