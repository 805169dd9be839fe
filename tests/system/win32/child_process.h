#pragma once
// Windows has no fork: a test that needs a process to die at a step runs
// this test program again, limited to one child test by a GoogleTest
// filter, with variables that tell the child what to do.

#include <map>
#include <string>

// The child test's exit status; -1 when it could not be started.
long RunChildTest(const std::string& testName, const std::map<std::string, std::string>& variables);
// A variable that the parent set for this child; empty in the parent itself.
std::string ChildVariable(const std::string& name);
