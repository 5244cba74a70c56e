#pragma once
// The key events a person makes at a Windows console with a US keyboard, as the console's
// input records: a press and a release for each key; and the other records a person causes.

#include <windows.h>

#include <string>
#include <vector>

namespace console_driver {

// Text typed as it stands, with named keys in braces: "0.5{Left}{Ins}4{Enter}". A name is a
// key (Enter, Esc, Tab, Backspace, Ins, Del, Home, End, Left, Right, Up, Down) or a letter,
// optionally after "C-" for Ctrl: {C-c}, {C-End}; or any one character. After "*N" the key is
// held: one event with the repeat count N, {0*3}. {Focus} and {Mouse} are the window gaining
// the focus and the mouse moving. An unknown name gives false.
bool keyEvents(const std::wstring& typed, std::vector<INPUT_RECORD>& events);

}  // namespace console_driver
