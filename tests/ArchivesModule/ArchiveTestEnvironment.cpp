// Every archive test reads file names as the program does and keeps times in UTC, so
// zip times (local in the archive) compare with what other tools report.
#include "ArchiveTestTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

class ArchiveTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        archive_test::UseProgramFileNames();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ArchiveTestEnvironment);

} // namespace
