#pragma once
// Names for the cases of parameterised tests, made of what gtest allows (letters and digits),
// so that a listing of the tests says each case.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

// A sentence as one name, each word capitalised: "both redirected: the end" is
// "BothRedirectedTheEnd".
inline std::string caseName(std::string_view sentence) {
    std::string name;
    bool wordStart = true;
    for (char c : sentence) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
        wordStart = false;
    }
    return name;
}

// A suite run on screens of several widths: "Columns80".
inline std::string columnsName(const testing::TestParamInfo<int>& info) {
    return "Columns" + std::to_string(info.param);
}

}  // namespace testing_support
