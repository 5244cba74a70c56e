/*
 * Tells a few terminals apart by name and looks up their peculiar key forms in a constant table.
 * The kind found by terminalKindOf selects the rows quirkKey may match; only st has rows, so the
 * other kinds get nothing from it.
 */
#include "platform/terminal/key_quirks.h"

#include "platform/pc_key_codes.h"

namespace platform::terminal {

namespace {

namespace scan = pc::scan;

struct QuirkRow {
    TerminalKind kind;
    std::string_view sequence;
    KeyRecord key;
};

// st outside the keypad's transmit mode, which its entry's key strings assume.
constexpr QuirkRow quirks[] = {
    {TerminalKind::st, "\x1b[4h", {scan::insert, 0}},
    {TerminalKind::st, "\x1b[L", {scan::ctrlInsert, 0}},
    {TerminalKind::st, "\x1b[P", {scan::del, 0}},
    {TerminalKind::st, "\x1b[2K", {scan::del, 0}},  // Shift-Delete
    {TerminalKind::st, "\x1b[M", {scan::ctrlDelete, 0}},
    {TerminalKind::st, "\x1b[K", {scan::end, 0}},  // Shift-End
    {TerminalKind::st, "\x1b[J", {scan::ctrlEnd, 0}},
};

}  // namespace

TerminalKind terminalKindOf(std::string_view term) {
    // The hyphen keeps out names that merely begin alike: st-256color is st, sterm is not.
    if (term == "st" || term.starts_with("st-")) return TerminalKind::st;
    if (term == "mlterm" || term.starts_with("mlterm-")) return TerminalKind::mlterm;
    return TerminalKind::other;
}

bool keypadTransmits(TerminalKind kind) {
    return kind == TerminalKind::mlterm;
}

std::optional<KeyRecord> quirkKey(TerminalKind kind, std::string_view sequence) {
    for (const QuirkRow& row : quirks) {
        // The whole sequence must match: ESC [ 2 K is Delete, ESC [ K is End.
        if (row.kind == kind && row.sequence == sequence) return row.key;
    }
    return std::nullopt;
}

}  // namespace platform::terminal
