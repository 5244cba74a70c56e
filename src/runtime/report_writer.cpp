/*
 * Sends report text byte by byte to the platform's direct output, not through the console object.
 */
#include "runtime/report_writer.h"

#include "errors/message_catalogue.h"

namespace runtime {

ReportWriter::ReportWriter(platform::Platform& platform, console::Console& console)
    : platform_(platform), console_(console) {}

void ReportWriter::text(std::string_view text) {
    for (char character : text) platform_.directOutput(static_cast<std::uint8_t>(character));
}

void ReportWriter::message(std::uint16_t key) {
    text(errors::messageOrUnprintable(key));
}

void ReportWriter::lineEnd() {
    text("\r\n");
    // The console did not see the CR LF go out, so it is told here.
    console_.followReportLineEnd();
}

}  // namespace runtime
