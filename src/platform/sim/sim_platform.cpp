/*
 * Keeps a PC's screen, keyboard and standard input in memory, so that a test can queue input, run
 * the program and inspect the result. Screen changes go through the bounds-checked cell access,
 * with rows and columns counted from 1. Reads take from queues the test fills, after calling its
 * hook, and never wait for real input.
 */
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sim {

SimPlatform::SimPlatform(ScreenSize size)
    : size_(size), cells_(static_cast<std::size_t>(size.columns * size.rows)) {}

// Cells are stored row by row: on 80 columns, row 2, column 3 is index 82. The reference stays
// good for the platform's life, as the cells are never resized.
Cell& SimPlatform::cell(CursorPosition position) {
    if (position.row < 1 || position.row > size_.rows || position.column < 1 ||
        position.column > size_.columns) {
        throw std::out_of_range("cell outside the screen");
    }
    return cells_[static_cast<std::size_t>((position.row - 1) * size_.columns +
                                           (position.column - 1))];
}

// Indexes the cells directly, so the row must be within the screen.
std::string SimPlatform::rowText(int row) const {
    std::string text;
    for (int column = 1; column <= size_.columns; ++column) {
        text += static_cast<char>(
            cells_[static_cast<std::size_t>((row - 1) * size_.columns + column - 1)].character);
    }
    // In a blank row nothing is found, and npos + 1 wraps to 0: the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Text beyond the width is cut, a shorter one is padded with blanks, and the attributes stay.
void SimPlatform::fillRow(int row, std::string_view text) {
    for (int column = 1; column <= size_.columns; ++column) {
        std::size_t index = static_cast<std::size_t>(column - 1);
        cell({row, column}).character =
            static_cast<std::uint8_t>(index < text.size() ? text[index] : ' ');
    }
}

void SimPlatform::setEnvironment(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    entryPointers_.clear();
    // The pointers refer into the stored strings, so they are rebuilt only after those are in
    // place; a null pointer ends the list.
    for (const std::string& entry : entries_) entryPointers_.push_back(entry.c_str());
    entryPointers_.push_back(nullptr);
}

void SimPlatform::storeCell(CursorPosition position, std::uint8_t character,
                            std::uint8_t attribute) {
    cell(position) = {character, attribute};
}

void SimPlatform::scrollUp(RowRange rows, std::uint8_t attribute) {
    // Saved before the copying below overwrites it.
    if (rows.top == 1) scrolledOff.push_back(rowText(1));
    // Going downwards, each row is read before it is replaced. A range of one row is just cleared.
    for (int row = rows.top; row < rows.bottom; ++row) {
        for (int column = 1; column <= size_.columns; ++column) {
            cell({row, column}) = cell({row + 1, column});
        }
    }
    clearRows({rows.bottom, rows.bottom}, attribute);
}

void SimPlatform::clearRows(RowRange rows, std::uint8_t attribute) {
    for (int row = rows.top; row <= rows.bottom; ++row) {
        for (int column = 1; column <= size_.columns; ++column) {
            cell({row, column}) = {' ', attribute};
        }
    }
}

bool SimPlatform::keyArrives(int) {
    // A missed check is used up even when no key is queued.
    if (missedKeyChecks > 0) {
        --missedKeyChecks;
        return false;
    }
    return !keys.empty() && !slowTypist;
}

KeyRecord SimPlatform::readKey() {
    // The hook runs before the queues are looked at, so it can still supply the key.
    if (beforeRead) beforeRead();
    std::deque<KeyRecord>& source = keys.empty() ? keysTypedLater : keys;
    // Waiting would hang the test, so an empty queue throws.
    if (source.empty()) throw std::logic_error("the test queued no key for this read");
    KeyRecord key = source.front();
    source.pop_front();
    return key;
}

bool SimPlatform::isConsole(StandardHandle handle) {
    return handle == StandardHandle::input ? inputIsConsole : outputIsConsole;
}

std::optional<std::uint8_t> SimPlatform::readStandardInput() {
    if (beforeRead) beforeRead();
    if (standardInput.empty()) {
        if (inputFailure != 0) reportCriticalError(inputFailure);
        return std::nullopt;
    }
    std::uint8_t byte = standardInput.front();
    standardInput.pop_front();
    return byte;
}

}  // namespace platform::sim
