#pragma once
// What a file holds, for the tests that read back what a child process wrote.

#include <string>

namespace testing_support {

// Every byte of the file; empty when it cannot be read (not there yet, or gone).
std::string fileContents(const std::string& path);

}  // namespace testing_support
