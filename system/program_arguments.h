#pragma once
// The program's arguments after its name, as UTF-8 texts: on Windows from the
// wide command line, so that a name in any language arrives whole.

#include <string>
#include <vector>

std::vector<std::string> ProgramArguments(int argc, char** argv);
