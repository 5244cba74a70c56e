/*
 * Numbers the whole 8-character fields that fit the width: 80 columns give 1 to 10, under 8 none.
 */
#include "console/input/function_key_line.h"

namespace console {

std::string functionKeyLine(int width) {
    constexpr int fieldWidth = 8;
    std::string row;
    for (int key = 1; key <= width / fieldWidth; ++key) {
        row += std::to_string(key);
        row.resize(static_cast<std::size_t>(key * fieldWidth), ' ');
    }
    return row;
}

}  // namespace console
