#pragma once
// A save chooser's default extension: a chosen name without an extension of
// its own gets it. Window-free, so that the rule is tested on plain strings.

#include <string>
#include <string_view>

// path with "." and defaultExtension added when its file name has no
// extension: no dot but a leading one, as in "shot" or ".shot". A name that
// ends in a dot ("shot.") asks for none. An empty extension adds nothing; a
// leading dot in it is not doubled.
std::string WithDefaultExtension(std::string_view path, std::string_view defaultExtension);
