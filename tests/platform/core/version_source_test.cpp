/*
 * Pins the packed version word, major number in the low byte and minor in the high one, for the
 * system source, the fake and the source reached through Services().
 */
#include "platform/core/version_source.h"

#include <gtest/gtest.h>

#include "tests/doubles/fake_version.h"

namespace {

TEST(SystemVersionSource, ReportsThreePointTen)
{
    const uint16_t version = SystemVersionSource().GetVersion();
    EXPECT_EQ(version, 0x0A03);
    EXPECT_EQ(MajorVersion(version), 3);
    EXPECT_EQ(MinorVersion(version), 10);
}

TEST(FakeVersion, ReportsWhatTheTestChose)
{
    EXPECT_EQ(MajorVersion(FakeVersion().GetVersion()), 3);
    EXPECT_EQ(MinorVersion(FakeVersion().GetVersion()), 0);
    EXPECT_EQ(FakeVersion(MakeVersion(4, 0)).GetVersion(), 0x0004);
}

TEST(VersionSource, ReachesTheProgramThroughTheServices)
{
    // Declared before the guard that is given its address, so it is destroyed after it.
    FakeVersion old;
    ScopedServices guard({ .Version = &old });
    EXPECT_EQ(Services().Version->GetVersion(), 0x0003);
}

}
