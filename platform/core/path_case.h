#pragma once
// Names typed in another case, as a chooser on a file system that tells
// case apart finds them: window-free, so that the rule is tested on folders.

#include <string>

// The path of what path names without regard to the case of the letters A-Z:
// path itself where it exists; else each part that does not exist as typed
// becomes the one entry of its folder that matches it in another case. path
// unchanged when some part has no such entry or more than one.
std::string FindPathIgnoringCase(const std::string& path);
