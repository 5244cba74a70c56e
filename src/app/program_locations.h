#pragma once
// The locations a fatal report names: each call and arithmetic step of the program has its
// own, in program order, as a return point in the program's single code segment 0001h. The
// offsets step by 8 within a part of the program and by 16 between parts, so that the report
// "0001:0098" always designates the store of x + sqrt(x^2 - 1).

#include "errors/program_location.h"

namespace app::location {

constexpr std::uint16_t codeSegment = 0x0001;
constexpr errors::ProgramLocation at(std::uint16_t offset) {
    return {codeSegment, offset};
}

constexpr auto title = at(0x0010);
constexpr auto input = at(0x0020);
constexpr auto domainTest = at(0x0030);
constexpr auto realSquare = at(0x0040);
constexpr auto realDifference = at(0x0048);
constexpr auto realRoot = at(0x0050);
constexpr auto realSum = at(0x0058);
constexpr auto realQuotient = at(0x0060);
constexpr auto realArctangent = at(0x0068);
constexpr auto realStore = at(0x0070);
constexpr auto complexSquare = at(0x0080);
constexpr auto complexDifference = at(0x0088);
constexpr auto complexRoot = at(0x0090);
constexpr auto complexStore = at(0x0098);
constexpr auto complexReflectedSum = at(0x00A0);
constexpr auto complexReflectedStore = at(0x00A8);
constexpr auto complexLogarithm = at(0x00B0);
constexpr auto complexSign = at(0x00B8);
constexpr auto resultLine = at(0x00C0);
constexpr auto keyWait = at(0x00D0);

}  // namespace app::location
