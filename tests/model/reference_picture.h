/*
 * Splits a byte stream into commands, joins them back, works out where each starts, and inserts
 * shifted copies. The command vector is the only state: Stream and Offsets walk it afresh at each
 * call, so nothing else needs updating after Repeat inserts. Repeat reads coordinates by opcode
 * and refuses a copy when a point leaves the given bounds.
 */
#pragma once
// A deliberately plain picture: a vector of commands, framed and repeated the
// slow, obvious way, step by step as the picture format describes it. Tests and
// the fuzzer compare the real list with it.

#include <cstdint>
#include <optional>
#include <vector>

struct ReferenceCommand {
  std::uint8_t opcode;
  std::vector<std::uint8_t> arguments;
};

struct ReferencePicture {
  std::vector<ReferenceCommand> commands;

  // Nothing when the bytes begin with an argument byte.
  static std::optional<ReferencePicture> Frame(const std::vector<std::uint8_t>& bytes) {
    ReferencePicture picture;
    // A byte from 0xF0 up opens a command, and lower ones join the last one opened. Framing goes
    // on past 0xFF, and empty input gives a picture without commands, not nothing.
    for (std::uint8_t byte : bytes) {
      if (byte >= 0xF0) {
        picture.commands.push_back({byte, {}});
      } else if (picture.commands.empty()) {
        return std::nullopt;
      } else {
        picture.commands.back().arguments.push_back(byte);
      }
    }
    return picture;
  }

  std::vector<std::uint8_t> Stream() const {
    std::vector<std::uint8_t> bytes;
    for (const ReferenceCommand& command : commands) {
      bytes.push_back(command.opcode);
      bytes.insert(bytes.end(), command.arguments.begin(), command.arguments.end());
    }
    return bytes;
  }

  std::vector<std::int32_t> Offsets() const {
    std::vector<std::int32_t> offsets;
    std::int32_t nOffset = 0;
    for (const ReferenceCommand& command : commands) {
      offsets.push_back(nOffset);
      nOffset += 1 + static_cast<std::int32_t>(command.arguments.size());
    }
    return offsets;
  }

  // Shifting works on a copy and the vector changes only at the final insert, so a refusal leaves
  // the picture as it was. nInsert may equal the command count, which appends.
  bool Repeat(std::int32_t nSource, std::int32_t nInsert, std::int32_t nXOffset, std::int32_t nYOffset,
              std::int32_t nMinX, std::int32_t nMaxX, std::int32_t nMinY, std::int32_t nMaxY) {
    const auto nCount = static_cast<std::int64_t>(commands.size());
    if (nSource < 0 || nSource >= nCount || nInsert < 0 || nInsert > nCount) return false;
    if (nMaxX > 159 || nMaxY > 167) return false;
    ReferenceCommand copy = commands[static_cast<std::size_t>(nSource)];
    std::vector<std::uint8_t>& a = copy.arguments;
    const auto n = static_cast<std::int64_t>(a.size());
    auto moveX = [&](std::uint8_t& c) {
      // Adding 256 keeps the sum from going negative, and the result wraps as a byte: 5 moved by
      // -10 becomes 251, which nMaxX, at most 159, refuses.
      c = static_cast<std::uint8_t>((c + nXOffset % 256 + 256) % 256);
      return c >= nMinX && c <= nMaxX;
    };
    auto moveY = [&](std::uint8_t& c) {
      c = static_cast<std::uint8_t>((c + nYOffset % 256 + 256) % 256);
      return c >= nMinY && c <= nMaxY;
    };
    switch (copy.opcode) {
      case 0xF4:
      case 0xF5: {
        if (n < 2) return false;
        bool isX = copy.opcode == 0xF5;
        if (copy.opcode == 0xF4) {
          if (!moveX(a[0])) return false;
          isX = false;
          for (std::size_t i = 1; i < a.size(); ++i, isX = !isX) {
            if (!(isX ? moveX(a[i]) : moveY(a[i]))) return false;
            // Cancels the loop's own flip once, so a[2] is a y again: the order is x, y, y, x, y,
            // x.
            if (i == 1) isX = !isX;
          }
        } else {
          for (std::size_t i = 0; i < a.size(); ++i, isX = !isX) {
            if (!(isX ? moveX(a[i]) : moveY(a[i]))) return false;
          }
        }
        break;
      }
      case 0xF6:
      case 0xF8:
        if (n < (copy.opcode == 0xF6 ? 4 : 2) || n % 2 != 0) return false;
        for (std::size_t i = 0; i < a.size(); i += 2) {
          if (!moveX(a[i]) || !moveY(a[i + 1])) return false;
        }
        break;
      case 0xF7: {
        if (n < 3) return false;
        if (!moveX(a[0]) || !moveY(a[1])) return false;
        // Only the start point moves in the copy. The step bytes stay unchanged and are followed
        // just to check each point reached: 0x9F takes 1 from x and 7 from y.
        int x = a[0], y = a[1];
        for (std::size_t i = 2; i < a.size(); ++i) {
          const int step = a[i];
          const int dx = (step & 0x80 ? -1 : 1) * ((step >> 4) & 7);
          const int dy = (step & 0x08 ? -1 : 1) * (step & 7);
          x = (x + dx + 256) % 256;
          if (x < nMinX || x > nMaxX) return false;
          y = (y + dy + 256) % 256;
          if (y < nMinY || y > nMaxY) return false;
        }
        break;
      }
      default:
        return false;
    }
    commands.insert(commands.begin() + nInsert, std::move(copy));
    return true;
  }
};
