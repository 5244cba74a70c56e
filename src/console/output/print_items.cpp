#include "console/output/print_items.h"

#include <string>

#include "console/output/display_form.h"

namespace console {

namespace {

// The fit rule moves an item that does not fit into the rest of the line to a new line; an
// item at the start of a line stays there even when it is longer than the row. The screen
// width counts on both paths.
void fit(Console& console, std::size_t length) {
    int column = console.outputColumn();
    if (column != 0 &&
        static_cast<std::size_t>(column) + length > static_cast<std::size_t>(console.width())) {
        console.lineEnd();
    }
}

void printItem(Console& console, std::string_view itemText, Separator separator) {
    fit(console, itemText.size());
    for (char character : itemText) console.put(static_cast<std::uint8_t>(character));
    if (separator == Separator::endLine) console.lineEnd();
}

}  // namespace

void writeText(Console& console, std::string_view text, Separator separator) {
    printItem(console, text, separator);
}

void writeNumber(Console& console, numeric::Arithmetic& arithmetic, double value,
                 Separator separator) {
    // The trailing blank belongs to the item: a number fits only if its blank fits too.
    std::string itemText = displayForm(arithmetic, value) + ' ';
    printItem(console, itemText, separator);
}

}  // namespace console
