#include "runtime/report_writer.h"

#include "errors/message_catalogue.h"

namespace runtime {

ReportWriter::ReportWriter(platform::Platform& platform, console::Console& console)
    : platform_(platform), console_(console) {}

void ReportWriter::text(std::string_view text) {
    for (char character : text) put(static_cast<std::uint8_t>(character));
}

void ReportWriter::put(std::uint8_t character) {
    if (console_.showsReports()) {
        console_.putGlyph(character);
    } else {
        platform_.directOutput(character);
    }
}

void ReportWriter::message(std::uint16_t key) {
    text(errors::messageOrUnprintable(key));
}

void ReportWriter::lineEnd() {
    if (console_.showsReports()) {
        console_.lineEnd();
    } else {
        text("\r\n");
    }
}

}  // namespace runtime
