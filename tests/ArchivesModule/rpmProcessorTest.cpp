// The package start reader on leads written with Python's struct, with the file
// program saying which package kind it sees.
#include "ArchiveTestTools.h"

#include "ArchivesModule/debProcessor.h"
#include "ArchivesModule/rpmProcessor.h"
#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace archive_test;

namespace {

// argv: path, lead magic (hex), header magic (hex), index count, data size, total length.
const char* kWriteLead = R"(
import struct, sys
path, lead, head, count, size, total = sys.argv[1:7]
data = bytes.fromhex(lead) + struct.pack('>BBhh66shh16x', 3, 0, 0, 1, b'zandolin-test-1.0', 1, 5)
data += bytes.fromhex(head) + b'\x01' + bytes(4) + struct.pack('>II', int(count), int(size))
data = (data + bytes(int(total)))[:int(total)]
open(path, 'wb').write(data)
)";

struct LeadCase
{
    const char* leadMagic;
    const char* headMagic;
    int length;
    bool leadRead;            // the lead holds the file's first 96 bytes
    std::uint32_t indexCount; // the header start's count as the processor holds it
    const char* fileSays;
};

class RpmLeads : public ::testing::TestWithParam<LeadCase>
{
protected:
    TempDir m_dir;
};

TEST_P(RpmLeads, ReadsTheLeadAndTheHeaderStart)
{
    const LeadCase& c = GetParam();
    const std::string path = m_dir.File("p.rpm");
    ASSERT_EQ(Python(kWriteLead,
                     {path, c.leadMagic, c.headMagic, "258", "65539", std::to_string(c.length)})
                  .exitStatus,
              0);
    rpmProcessor rpm;
    EXPECT_EQ(rpm.OpenRpmPackage(FromNative(path)), 0);
    EXPECT_EQ(rpm.m_packagePath, FromNative(path));
    const std::string bytes = TempDir::ReadFile(path);
    const bool leadEqual = std::memcmp(rpm.m_lead, bytes.data(), 96) == 0;
    EXPECT_EQ(leadEqual, c.leadRead);
    EXPECT_EQ(rpm.m_headerStart.indexCount, c.indexCount);
    if (c.indexCount == 258) {
        EXPECT_EQ(rpm.m_headerStart.dataSize, 65539u);
        EXPECT_EQ(rpm.m_headerStart.version, 1);
    }
    const zdPlatform::ProcessOutput file = RunTool({"file", "-b", path});
    ASSERT_FALSE(file.out.empty());
    EXPECT_NE(file.out.front().find(c.fileSays), std::string::npos) << file.out.front();
}

// 258 stored big-endian, as it reads when its bytes are copied but not converted.
const std::uint32_t kUnconverted = 0x02010000;

INSTANTIATE_TEST_SUITE_P(
    Table, RpmLeads,
    ::testing::Values(LeadCase{"edabeedb", "8eade8", 4096, true, 258, "RPM"},
                      LeadCase{"edabeedb", "8eade8", 113, true, 258, "RPM"},
                      // One byte short of what the header start needs past the lead.
                      LeadCase{"edabeedb", "8eade8", 112, true, 0, "RPM"},
                      // Not a header start: its bytes stay as read.
                      LeadCase{"edabeedb", "000000", 4096, true, kUnconverted, "RPM"},
                      // 96 bytes: the lead is not read.
                      LeadCase{"edabeedb", "8eade8", 96, false, 0, "RPM"},
                      LeadCase{"cafebabe", "8eade8", 4096, true, 0, "data"}));

// Only the start is read: a package of 64 GiB (sparse here) costs no more than a small one.
TEST(RpmProcessor, ReadsOnlyThePackagesStart)
{
    TempDir dir;
    const std::string path = dir.File("huge.rpm");
    ASSERT_EQ(Python(kWriteLead, {path, "edabeedb", "8eade8", "258", "65539", "4096"}).exitStatus,
              0);
    ASSERT_EQ(::truncate(path.c_str(), 64LL << 30), 0);
    rpmProcessor rpm;
    rpm.OpenRpmPackage(FromNative(path));
    EXPECT_EQ(rpm.m_headerStart.indexCount, 258u);
}

TEST(RpmProcessor, TheBufferReadersCheckTheirBounds)
{
    rpmProcessor rpm;
    unsigned char data[200] = {0xED, 0xAB, 0xEE, 0xDB};
    EXPECT_FALSE(rpm.ReadRpmLead(nullptr, 200));
    EXPECT_FALSE(rpm.ReadRpmLead(data, 96));
    EXPECT_TRUE(rpm.ReadRpmLead(data, 97));
    data[96] = 0x8E;
    data[97] = 0xAD;
    data[98] = 0xE8;
    EXPECT_FALSE(rpm.ReadRpmHead(data, 112, 96));
    EXPECT_TRUE(rpm.ReadRpmHead(data, 113, 96));
    EXPECT_FALSE(rpm.ReadRpmHead(data, 200, 0));
    EXPECT_FALSE(rpm.ReadRpmHead(data, 200, 200));
    EXPECT_FALSE(rpm.ReadRpmHead(data, -5, 96));
    EXPECT_FALSE(rpm.ReadRpmHead(nullptr, 200, 96));
    EXPECT_EQ(rpmProcessor::RevertInt(0x01020304), 0x04030201);
    // A missing or empty path reads nothing.
    rpmProcessor none;
    EXPECT_EQ(none.OpenRpmPackage("/no/such/package.rpm"), 0);
    EXPECT_EQ(none.OpenRpmPackage(wxString()), 0);
    EXPECT_EQ(none.m_lead[0], 0);
    debProcessor deb;
    (void)deb;
}

} // namespace
