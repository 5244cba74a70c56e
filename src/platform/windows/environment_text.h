#pragma once
// The process's environment as the program's text. The entries are read from the system as wide
// characters, so that no code page of the system's stands between, and each character becomes
// the code page 437 character that shows it: the program writes them as its own text.

#include <string>
#include <string_view>
#include <vector>

namespace platform::windows {

// A character that code page 437 lacks, a lone half of a surrogate pair included, becomes "?".
std::string codePage437Text(std::wstring_view text);

class Environment {
  public:
    // The entries of the process, "NAME=value" each.
    Environment();
    // Ended by a null pointer.
    const char* const* entries() const { return pointers_.data(); }

  private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

}  // namespace platform::windows
