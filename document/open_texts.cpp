#include "document/open_texts.h"

#include <cstdio>

std::string FormatLoadRefusal(const LoadRefusal& refusal) {
  if (refusal.bNotOpened) return refusal.openFailure.empty() ? "the file could not be opened" : refusal.openFailure;
  char text[128];
  std::snprintf(text, sizeof text,
                "it begins with the byte 0x%02X, an argument, where a picture begins with a command (0xF0 to 0xFF)",
                refusal.firstByte);
  return text;
}

std::string FormatUnreadablePicture(const std::string& pictureName, const std::string& whyNot) {
  return pictureName + " could not be read as a picture: " + WithFullStop(whyNot);
}

std::string FormatUnopenableGame(const std::string& reason) {
  return "The game cannot be opened: " + WithFullStop(reason);
}

std::string FormatNoGamePicture(std::int32_t nNumber, const std::string& gameName) {
  return "There is no picture " + std::to_string(nNumber) + " in " + gameName + ".";
}

std::string FormatUnreadableGamePicture(std::int32_t nNumber, const std::string& gameName, const std::string& reason) {
  return "Picture " + std::to_string(nNumber) + " of " + gameName + " cannot be read: " + WithFullStop(reason);
}

std::string WithFullStop(std::string clause) {
  if (clause.empty() || clause.back() != '.') clause += '.';
  return clause;
}
