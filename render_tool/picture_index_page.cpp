#include "render_tool/picture_index_page.h"

#include <algorithm>

#include "model/picture_renderer.h"

namespace {

constexpr const char* PAGE_STYLE =
    "body { font-family: sans-serif; background: #ddd; margin: 16px; }\n"
    "figure { display: inline-block; margin: 0 16px 16px 0; vertical-align: top; }\n"
    "img { image-rendering: pixelated; display: block; margin-bottom: 4px; }\n";

std::string ImageTag(const std::string& name, const std::string& alt, int nScale) {
  const int nFactor = std::max(nScale, 1);
  return "<img src=\"" + EscapeHtml(name) + "\" alt=\"" + EscapeHtml(alt) + "\" width=\"" +
         std::to_string(2 * SCREEN_WIDTH * nFactor) + "\" height=\"" + std::to_string(SCREEN_HEIGHT * nFactor) + "\">\n";
}

std::string Figure(const PictureIndexEntry& entry, int nScale) {
  const std::string number = std::to_string(entry.nNumber);
  std::string figure = "<figure id=\"picture-" + number + "\">\n";
  if (entry.visualName.empty()) {
    return figure + "<figcaption>Picture " + number + " cannot be read: " + EscapeHtml(entry.reason) +
           "</figcaption>\n</figure>\n";
  }
  figure += ImageTag(entry.visualName, "picture " + number + ", visual screen", nScale);
  figure += ImageTag(entry.priorityName, "picture " + number + ", priority screen", nScale);
  return figure + "<figcaption>Picture " + number + "</figcaption>\n</figure>\n";
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string MakePictureIndexPage(const std::string& gameName, const std::vector<PictureIndexEntry>& entries,
                                 int nScale) {
  const std::string title = "Pictures of " + EscapeHtml(gameName);
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                     "</title>\n<style>\n" + PAGE_STYLE + "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
  for (const PictureIndexEntry& entry : entries) page += Figure(entry, nScale);
  return page + "</body>\n</html>\n";
}
