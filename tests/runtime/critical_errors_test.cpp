/*
 * Checks row by row which error code a host error number becomes. Several numbers share a code:
 * EIO, EISDIR, EBADF and EINVAL all give 57.
 */
#include "runtime/critical_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace runtime {
namespace {

TEST(CriticalErrors, EachConditionHasTheErrorOfItsRow) {
    std::vector<std::pair<int, std::uint16_t>> rows = {
        {EACCES, 70},    {EPERM, 70}, {EROFS, 70},  {EBUSY, 70}, {ENXIO, 68},  {ENODEV, 68},
        {ETIMEDOUT, 24}, {EIO, 57},   {EISDIR, 57}, {EBADF, 57}, {EINVAL, 57}, {EINTR, 0x800D},
    };
    // The media conditions exist on Linux only.
#if defined(ENOMEDIUM) && defined(EMEDIUMTYPE)
    rows.insert(rows.end(), {{ENOMEDIUM, 71}, {EMEDIUMTYPE, 72}});
#endif
    for (const auto& [errorNumber, code] : rows) {
        // The error number is printed because all rows share this one expectation.
        EXPECT_EQ(criticalErrorCode(errorNumber), code) << errorNumber;
    }
}

}  // namespace
}  // namespace runtime
