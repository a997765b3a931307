// The checksum negotiation of remote folder sides over a scripted feature query: the
// shared command chosen, each side asked once in order, and the question's lines when
// the servers share none.
#include "comparewindow/model/FolderChecksumNegotiation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for the servers' feature query: it answers from a fixed mask per side and notes who
// was asked, so a row can check the outcome and the queries made for it.
class ScriptedFeatures : public RemoteFeatureQuery
{
public:
    explicit ScriptedFeatures(std::vector<int> masks) : m_masks(std::move(masks)) {}
    int GetFTPCRCMode(int side, const wxString&, const wxString&) override
    {
        asked.push_back(side);
        // Sides count from 1 and the masks from 0, so side 1 reads m_masks[0]; a side of 0 would
        // index out of range.
        return m_masks[static_cast<size_t>(side - 1)];
    }
    std::vector<int> asked;

private:
    std::vector<int> m_masks;
};

TEST(FolderChecksumNegotiation, TheSharedCommandOrTheReasonThereIsNone)
{
    const wxString one = "ftp://one.example:2121/a/", two = "ftp://two.example/b/";
    const struct
    {
        const char* what;
        // One mask per side, a bit per command, -1 for a failed query. In the first row 3 and 6
        // share bit 2, so command 2 is expected.
        std::vector<int> masks;
        bool remote[3];
        wxString paths[3];
        int method;
        int command;
        // A server used by two sides gets one line, although both sides are asked.
        const char* question;
        std::vector<int> asked;
    } rows[] = {
        {"XCRC+XMD5 with XMD5+XSHA1",
         {3, 6, 0},
         {true, true, false},
         {one, two, ""},
         1,
         2,
         "",
         {1, 2}},
        {"side 2 alone with XSHA256",
         {0, 8, 0},
         {false, true, false},
         {"/l/", two, ""},
         1,
         8,
         "",
         {2}},
        {"no common command",
         {1, 2, 0},
         {true, true, false},
         {one, two, ""},
         2,
         0,
         "Selected FTP servers does not have matching CRC algorithms.\n"
         "ZD will compare the folders using Smart mode.",
         {1, 2}},
        {"one server twice, no commands",
         {0, 0, 0},
         {true, true, false},
         {two, two + "c/", ""},
         0,
         0,
         "FTP server: two.example:: does not support CRC command.\n"
         "ZD will compare the folders using Basic mode.",
         {1, 2}},
        {"two servers, a failed query",
         {-1, 0, 4},
         {true, true, true},
         {one, two, two},
         7,
         0,
         "FTP server: one.example::2121 does not support CRC command.\n"
         "FTP server: two.example:: does not support CRC command.\n"
         "ZD will compare the folders using Basic mode.",
         {1, 2, 3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Made anew for each row, so asked starts empty and a repeated query would show as an
        // extra entry.
        ScriptedFeatures features(row.masks);
        const wxString accounts[3];
        const ChecksumNegotiation n =
            NegotiateChecksums(features, row.paths, accounts, row.remote, row.method);
        EXPECT_EQ(n.command, row.command);
        EXPECT_EQ(n.question, row.question);
        EXPECT_EQ(features.asked, row.asked);
        for (int s = 0; s < 3; ++s) {
            // A side that is not remote must keep -1 rather than take the 0 its script holds,
            // which would read as a server without commands.
            if (!row.remote[s])
                EXPECT_EQ(n.masks[s], -1);
        }
    }
}

} // namespace
