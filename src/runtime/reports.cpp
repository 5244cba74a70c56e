#include "runtime/reports.h"

#include <cstdio>

#include "errors/message_catalogue.h"
#include "errors/run_time_error.h"

namespace runtime {

namespace {

// The program's only module, padded to its 8-character field.
constexpr std::string_view moduleName = "QUORVEL ";
// Long enough that keys pressed while the report appears do not end the wait unseen.
constexpr int errorWaitMilliseconds = 50;

}  // namespace

std::string formatLocation(errors::ProgramLocation location) {
    char text[10];
    std::snprintf(text, sizeof text, "%04X:%04X", location.segment, location.offset);
    return text;
}

void writeFatalReport(ReportWriter& writer, std::uint16_t code, errors::ProgramLocation location) {
    writer.lineEnd();
    writer.message(errors::messageKey(code));
    if (code < errors::firstStartUpError) {
        // No line-number table: nothing stands between " in " and "module ".
        writer.message(errors::message::in);
        writer.message(errors::message::module);
        writer.text(moduleName);
        writer.message(errors::message::atAddress);
        writer.text(formatLocation(location));
    }
    writer.lineEnd();
}

void writeFloatingPointNotLoaded(ReportWriter& writer) {
    writer.lineEnd();
    writer.text("run-time error ");
    writer.text("R6002");
    writer.lineEnd();
    writer.text("- floating point not loaded");
    writer.lineEnd();
}

void errorWait(ReportWriter& writer, platform::Platform& platform) {
    writer.lineEnd();
    writer.message(errors::message::hitAnyKey);
    platform.pause(errorWaitMilliseconds);
    platform.discardTypedKeys();
    platform.readKey();
    writer.lineEnd();
}

}  // namespace runtime
