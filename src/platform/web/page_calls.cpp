/*
 * Joins the C++ side to the page's script. The script bodies work directly on the module's heap,
 * and the platform::web functions wrap them, turning sizes to int and flags to bool. Data of
 * unknown size takes two calls, one for its length and one to fill a string of that size. Waiting
 * for typing and ending the run use asynchronous bodies, which suspend the program until the
 * page's promise settles.
 */
#include "platform/web/page_calls.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// Each function asks the page's object for the run, which the page gives the module when it
// starts the run.
EM_JS(void, arcsine_settings, (int* out), {
    const settings = Module.arcsinePage.settings;
    HEAP32.set(
        [
            settings.columns, settings.rows, settings.cursorRow, settings.cursorColumn,
            settings.redirected ? 1 : 0
        ],
        out >> 2);
});
// join puts a NUL only between entries; the 1 added counts the one that stringToUTF8 writes at the
// end. Entries A=1 and B=2 take 3 + 1 + 3 + 1 = 8 bytes.
EM_JS(int, arcsine_environment_length, (),
      { return lengthBytesUTF8(Module.arcsinePage.environment.join(String.fromCharCode(0))) + 1; });
EM_JS(void, arcsine_copy_environment, (char* into, int room),
      { stringToUTF8(Module.arcsinePage.environment.join(String.fromCharCode(0)), into, room); });
EM_JS(int, arcsine_input_length, (), { return Module.arcsinePage.input.length; });
EM_JS(void, arcsine_copy_input, (char* into), { HEAPU8.set(Module.arcsinePage.input, into); });
EM_JS(void, arcsine_show, (const char* bytes, int count),
      { Module.arcsinePage.show(HEAPU8.slice(bytes, bytes + count)); });
// subarray is a view of the program's memory, not a copy as slice makes for the terminal: the
// bytes hold only until the caller reuses its buffer.
EM_JS(void, arcsine_write_output, (const char* bytes, int count),
      { Module.arcsinePage.writeOutput(HEAPU8.subarray(bytes, bytes + count)); });
// Both views let the page write into the caller's variables; HEAP32 counts in 4-byte elements, so
// address 4096 becomes index 1024.
EM_JS(int, arcsine_take_typed, (char* into, int room, int* pieceEnds), {
    return Module.arcsinePage.takeTyped(HEAPU8.subarray(into, into + room),
                                        HEAP32.subarray(pieceEnds >> 2, (pieceEnds >> 2) + 1));
});
EM_JS(int, arcsine_take_break, (), { return Module.arcsinePage.takeBreak() ? 1 : 0; });
EM_ASYNC_JS(int, arcsine_wait_for_typing, (int milliseconds),
            { return (await Module.arcsinePage.waitForTyping(milliseconds)) ? 1 : 0; });
// The page's answer is a promise that is never kept: the program stays suspended where it ended.
EM_ASYNC_JS(void, arcsine_end_run, (int exitCode), { await Module.arcsinePage.ended(exitCode); });

}  // namespace

namespace platform::web {

PageSettings pageSettings() {
    int values[5];
    arcsine_settings(values);
    // The order follows the array in arcsine_settings and the fields of PageSettings.
    return {values[0], values[1], values[2], values[3], values[4] != 0};
}

std::string pageEnvironment() {
    std::string entries(static_cast<std::size_t>(arcsine_environment_length()), '\0');
    arcsine_copy_environment(entries.data(), static_cast<int>(entries.size()));
    return entries;
}

std::string pageInput() {
    std::string bytes(static_cast<std::size_t>(arcsine_input_length()), '\0');
    arcsine_copy_input(bytes.data());
    return bytes;
}

void showOnTerminal(const char* bytes, std::size_t count) {
    arcsine_show(bytes, static_cast<int>(count));
}

void writeToOutput(const char* bytes, std::size_t count) {
    arcsine_write_output(bytes, static_cast<int>(count));
}

TypedPart takeTyped(char* into, std::size_t room) {
    int pieceEnds = 0;
    const int count = arcsine_take_typed(into, static_cast<int>(room), &pieceEnds);
    return {static_cast<std::size_t>(count), pieceEnds != 0};
}

bool takeBreakKey() {
    return arcsine_take_break() != 0;
}

bool waitForTyping(int milliseconds) {
    return arcsine_wait_for_typing(milliseconds) != 0;
}

void sleepFor(int milliseconds) {
    // A negative time would turn into a huge unsigned one, so it must not be negative.
    emscripten_sleep(static_cast<unsigned>(milliseconds));
}

void endRun(int exitCode) {
    arcsine_end_run(exitCode);
    std::abort();  // not reached: the page never resumes an ended run
}

}  // namespace platform::web
