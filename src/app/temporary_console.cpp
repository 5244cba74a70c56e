/*
 * Gives the program a minimal console directly on the standard streams, using unbuffered POSIX
 * reads and writes. Everything shown passes through writeText to one byte writer, and both the
 * prompted line and the key wait take their input one byte at a time, so neither reads ahead of
 * what it needs.
 */
#include "app/temporary_console.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "console/output/display_form.h"
#include "numeric/select_arithmetic.h"

namespace app::temporary {

namespace {

void writeBytes(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the loop offers the
        // remaining 6.
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written <= 0) return;  // lost output is not examined
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// One byte, or -1 at the end of the input.
int readByte() {
    // Unsigned, so that a byte of FFh is returned as 255 and is not mistaken for the -1 at the
    // end.
    unsigned char byte;
    return ::read(STDIN_FILENO, &byte, 1) == 1 ? byte : -1;
}

}  // namespace

void writeText(std::string_view text, LineEnd lineEnd) {
    writeBytes(text);
    if (lineEnd == LineEnd::end) writeBytes("\r\n");
}

void writeNumber(double value, LineEnd lineEnd) {
    writeText(console::displayForm(numeric::currentArithmetic(), value) + " ", lineEnd);
}

double promptedInput(std::string_view prompt) {
    writeText(prompt, LineEnd::stay);
    writeText("? ", LineEnd::stay);
    std::string line;
    for (int byte = readByte(); byte != -1 && byte != '\r' && byte != '\n'; byte = readByte()) {
        line.push_back(static_cast<char>(byte));
    }
    writeText(line, LineEnd::end);
    // Converts the longest numeric start of the line, so "2abc" gives 2 and a line with no number
    // gives 0.
    return std::strtod(line.c_str(), nullptr);
}

std::string keyPoll() {
    const int byte = readByte();
    // Ending here keeps a caller that polls for a key from looping forever on exhausted input.
    if (byte == -1) std::exit(0);
    return std::string(1, static_cast<char>(byte));
}

void writeFatalReport(const runtime::RunTimeError& error) {
    const char* message = error.code() == runtime::divisionByZero        ? "Division by zero"
                          : error.code() == runtime::overflow            ? "Overflow"
                          : error.code() == runtime::illegalFunctionCall ? "Illegal function call"
                                                                         : "Unprintable error";
    char location[16];
    std::snprintf(location, sizeof location, "%04X:%04X", error.location().segment,
                  error.location().offset);
    writeText("\r\n", LineEnd::stay);
    writeText(std::string(message) + " in module QUORVEL  at address " + location, LineEnd::end);
}

}  // namespace app::temporary
