#pragma once
// A console over the in-memory PC, and the steps the output tables are written in.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/output/console.h"
#include "console/output/print_items.h"
#include "numeric/soft/soft_arithmetic.h"
#include "platform/sim/sim_platform.h"

namespace console::testing {

using Step = std::function<void(Console&)>;

inline Step text(std::string value) {
    return [value](Console& c) { writeText(c, value, Separator::stayOnLine); };
}
inline Step textLine(std::string value) {
    return [value](Console& c) { writeText(c, value, Separator::endLine); };
}
// A number is written on an arithmetic of its own, fresh in the run's state; the display form
// is the same on both implementations.
inline Step number(double value, Separator separator = Separator::stayOnLine) {
    return [value, separator](Console& c) {
        numeric::SoftArithmetic arithmetic;
        writeNumber(c, arithmetic, value, separator);
    };
}
inline Step numberLine(double value) {
    return number(value, Separator::endLine);
}
inline Step characters(std::string value) {
    return [value](Console& c) {
        for (char ch : value) c.put(static_cast<std::uint8_t>(ch));
    };
}

using Rows = std::vector<std::pair<int, std::string>>;

struct SimConsole {
    SimConsole(platform::ScreenSize size, platform::CursorPosition start, const Rows& before = {},
               bool outputRedirected = false)
        : sim(size), console(sim, flags) {
        for (const auto& [row, content] : before) sim.fillRow(row, content);
        sim.cursor = start;
        console.setUp();
        flags.output = outputRedirected;
        sim.outputIsConsole = !outputRedirected;
    }
    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) step(console);
    }

    platform::sim::SimPlatform sim;
    platform::RedirectionFlags flags;
    Console console;
};

}  // namespace console::testing
