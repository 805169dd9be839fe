#pragma once
// Paths are UTF-8 text throughout Quorvel; these turn them into the standard
// library's paths and back without the system's narrow code page, which on
// Windows would garble any name beyond it.

#include <filesystem>
#include <string>

std::filesystem::path PathOfText(const std::string& text);
std::string TextOfPath(const std::filesystem::path& path);
