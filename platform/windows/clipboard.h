#pragma once
// The system clipboard: data in a form of the program's own, named by its
// MIME type, with a plain text beside it for any other program.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CClipboard {
public:
  // Replaces what the clipboard holds.
  static void Put(const std::string& mimeType, std::span<const std::uint8_t> data, const std::string& text);
  // The data of the form; none when the clipboard holds no data of it.
  static std::optional<std::vector<std::uint8_t>> Get(const std::string& mimeType);
  // The plain text, empty when there is none.
  static std::string GetText();
};
