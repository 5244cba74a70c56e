/*
 * Reads a whole file unchanged into a string, which stays empty if opening fails.
 */
#include "support/file_contents.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string fileContents(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace testing_support
