#include "sessions/PathHistories.h"

#include "Config/SettingsSandbox.h"
#include "sessions/zdxHistoryComboLink.h"
#include "support/TempDir.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

// Head first.
Paths Contents(zdxList<wxString>& list)
{
    Paths paths;
    for (__zdxNode at = list.HeadPosition(); at; at = list.NextPosition(at))
        paths.push_back(std::string(list.ElementAt(at).utf8_str()));
    return paths;
}

void Fill(zdxList<wxString>& list, const Paths& headFirst)
{
    list.RemoveAll();
    for (const std::string& path : headFirst)
        list.AddTail(wxString::FromUTF8(path));
}

Paths Numbered(int from, int to) // "p<to>" first, down to "p<from>"
{
    Paths paths;
    for (int i = to; i >= from; --i)
        paths.push_back("p" + std::to_string(i));
    return paths;
}

Paths Stored(const wxArrayString& list)
{
    Paths paths;
    for (const wxString& item : list)
        paths.push_back(std::string(item.utf8_str()));
    return paths;
}

class FakeCombos : public zdxHistoryComboLink
{
public:
    int InsertStringTail(zdxComboBox*, unsigned char side, int position, const wxString& text,
                         bool flag1, bool flag2) override
    {
        calls.push_back({side, position, std::string(text.utf8_str()), flag1, flag2});
        if (text == refuse)
            return -1;
        ++items;
        return items - 1;
    }
    int GetComboCount(zdxComboBox*) override { return items; }
    void ClearCombo(zdxComboBox*) override { cleared = true; }

    struct Call
    {
        unsigned char side;
        int position;
        std::string text;
        bool flag1;
        bool flag2;
    };
    std::vector<Call> calls;
    int items = 0;
    wxString refuse;
    bool cleared = false;
};

zdxComboBox* const kCombo = reinterpret_cast<zdxComboBox*>(0x1);

// The settings file keeps a text as the hexadecimal of its UTF-8 bytes.
std::string Hex(const std::string& text)
{
    std::string hex;
    char two[3];
    for (const unsigned char c : text) {
        std::snprintf(two, sizeof two, "%02X", c);
        hex += two;
    }
    return hex;
}

class PathHistoriesTest : public ::testing::Test
{
protected:
    zdConfig& Settings() { return sandbox_.Settings(); }

    SettingsSandbox sandbox_;
    PathHistories histories_{Settings()};
};

TEST_F(PathHistoriesTest, WritingStoresOldestFirstWithItsCount)
{
    zdxList<wxString> list;
    Fill(list, Numbered(1, 5));
    histories_.WriteHistoryBlock(0, &list, "m_slHistory2", false);
    EXPECT_EQ(Stored(Settings().m_historyFile2Paths), (Paths{"p1", "p2", "p3", "p4", "p5"}));
    EXPECT_EQ(Settings().m_historyFile2PathsCount, 5);

    histories_.WriteHistoryBlock(1, &list, "m_slHistory3", false);
    EXPECT_EQ(Settings().m_historyDir3PathsCount, 5);
    EXPECT_EQ(Settings().m_historyFile3PathsCount, 0);

    histories_.WriteHistoryBlock(0, &list, "m_slHistory4", false);
    histories_.WriteHistoryBlock(1, &list, "m_slHistory1_dir", false);
    EXPECT_EQ(Settings().m_historyDir1PathsCount, 0);
}

// The newest entries are kept: a list of 60 keeps p10 to p59, not the 50 oldest.
TEST_F(PathHistoriesTest, TheCapKeepsTheNewestFifty)
{
    zdxList<wxString> list;
    Fill(list, Numbered(0, 59));
    histories_.WriteHistoryBlock(0, &list, "m_slHistory1", true);
    EXPECT_EQ(Settings().m_historyFile1PathsCount, 50);
    ASSERT_EQ(Settings().m_historyFile1Paths.GetCount(), 50u);
    EXPECT_EQ(Settings().m_historyFile1Paths[0], "p10");
    EXPECT_EQ(Settings().m_historyFile1Paths[49], "p59");

    zdxList<wxString> back;
    histories_.ReadHistoryBlock(0, &back, "m_slHistory1");
    EXPECT_EQ(Contents(back), Numbered(10, 59));
}

TEST_F(PathHistoriesTest, OrderAndCapSurviveTheSettingsFile)
{
    Fill(*histories_.History(1, 0), Numbered(0, 59));
    Fill(*histories_.History(2, 0), Numbered(100, 104));
    Fill(*histories_.History(3, 1), {"/d/new/", "/d/old/"});
    ASSERT_TRUE(histories_.WriteHistory(true));
    zdConfig::Cleanup(); // the next settings store reads the file afresh

    PathHistories again(Settings());
    again.ReadHistory();
    EXPECT_EQ(Contents(*again.History(1, 0)), Numbered(10, 59));
    EXPECT_EQ(Contents(*again.History(2, 0)), Numbered(100, 104));
    EXPECT_EQ(Contents(*again.History(3, 1)), (Paths{"/d/new/", "/d/old/"}));
    EXPECT_TRUE(Contents(*again.History(1, 1)).empty());

    // A second round changes nothing.
    ASSERT_TRUE(again.WriteHistory(true));
    zdConfig::Cleanup();
    PathHistories third(Settings());
    third.ReadHistory();
    EXPECT_EQ(Contents(*third.History(1, 0)), Numbered(10, 59));
}

TEST_F(PathHistoriesTest, ReadingHonoursTheSmallerOfCountAndList)
{
    Settings().m_historyDir2Paths = wxSplit("a|b|c", '|');
    Settings().m_historyDir2PathsCount = 9;
    zdxList<wxString> list;
    list.AddHead("stale");
    histories_.ReadHistoryBlock(1, &list, "m_slHistory2");
    EXPECT_EQ(Contents(list), (Paths{"c", "b", "a"}));

    Settings().m_historyDir2PathsCount = 2;
    histories_.ReadHistoryBlock(1, &list, "m_slHistory2");
    EXPECT_EQ(Contents(list), (Paths{"b", "a"}));

    histories_.ReadHistoryBlock(1, &list, "unknown");
    EXPECT_TRUE(Contents(list).empty());
}

TEST_F(PathHistoriesTest, SessionPathsMoveToTheHead)
{
    Fill(*histories_.History(1, 0), {"/b", "/a", "/c"});
    zdxList<wxString> session;
    Fill(session, {"/a", "<clear history>", "/x", "/a"});
    histories_.SetHistoryDataFromSession(1, 0, &session, 0, wxString());
    EXPECT_EQ(Contents(*histories_.History(1, 0)), (Paths{"/a", "/x", "/b", "/c"}));
    EXPECT_EQ(Stored(Settings().m_historyFile1Paths), (Paths{"/a", "/x", "/a"}));
    EXPECT_EQ(Settings().m_historyFile1PathsCount, 3);
}

// A typed address with its login: neither the history, the settings written, nor a
// settings file an earlier run left keeps the login; an address whose login cannot be
// told from its host is not kept at all. Local paths stay as they are.
TEST_F(PathHistoriesTest, AddressesAreKeptWithoutTheirLogin)
{
    zdxList<wxString> session;
    Fill(session, {"ftp://user:pass@127.0.0.1:2121/r.txt", "ftp://usr:Sec/r3t@host/a",
                   "/home/ann/l.txt", "sftp://ann@h/x"});
    histories_.SetHistoryDataFromSession(2, 0, &session, 0, wxString());
    const Paths kept{"ftp://127.0.0.1:2121/r.txt", "/home/ann/l.txt", "sftp://h/x"};
    EXPECT_EQ(Stored(Settings().m_historyFile2Paths), kept);
    EXPECT_EQ(Contents(*histories_.History(2, 0)),
              (Paths{"sftp://h/x", "/home/ann/l.txt", "ftp://127.0.0.1:2121/r.txt"}));
    ASSERT_TRUE(histories_.WriteHistory(true));
    zdConfig::Cleanup();
    const std::string conf = TempDir::ReadFile(std::string(zdConfig::ConfigFilePath().fn_str()));
    EXPECT_EQ(conf.find("pass"), std::string::npos);
    EXPECT_EQ(conf.find(Hex("pass")), std::string::npos);

    // The next settings store, as a later run reads a file an earlier one left.
    PathHistories later(Settings());
    Settings().m_historyDir1Paths = wxSplit("ftp://bob:pw@h/d/|/d/", '|');
    Settings().m_historyDir1PathsCount = 2;
    later.ReadHistory();
    EXPECT_EQ(Contents(*later.History(1, 1)), (Paths{"/d/", "ftp://h/d/"}));
}

TEST_F(PathHistoriesTest, TheFilterLetsOnlyItsPathPass)
{
    zdxList<wxString> session;
    Fill(session, {"/a/x.zip", "/A/X.ZIP", "/b"});
    histories_.SetHistoryDataFromSession(2, 1, &session, 1, "/a/x.zip");
    EXPECT_EQ(Contents(*histories_.History(2, 1)), (Paths{"/A/X.ZIP", "/a/x.zip"}));

    // An empty filter text filters nothing.
    histories_.SetHistoryDataFromSession(3, 1, &session, 1, wxString());
    EXPECT_EQ(Contents(*histories_.History(3, 1)).size(), 3u);
}

TEST_F(PathHistoriesTest, SessionsGetTheHistoryOldestFirst)
{
    Fill(*histories_.History(2, 0), {"/new", "/mid", "/old"});
    zdxList<wxString> session;
    session.AddHead("stale");
    histories_.GetHistoryDataToSession(2, 0, &session, 0, nullptr, nullptr);
    EXPECT_EQ(Contents(session), (Paths{"/old", "/mid", "/new"}));

    // And back: the history keeps its order.
    histories_.SetHistoryDataFromSession(2, 0, &session, 0, wxString());
    EXPECT_EQ(Contents(*histories_.History(2, 0)), (Paths{"/new", "/mid", "/old"}));
}

TEST_F(PathHistoriesTest, FillingAComboBoxAddsTheClearLabel)
{
    Fill(*histories_.History(1, 1), {"/new", "/refused", "/old"});
    FakeCombos combos;
    combos.refuse = "/refused";
    zdxList<wxString> session;
    histories_.GetHistoryDataToSession(1, 1, &session, 1, kCombo, &combos);
    EXPECT_TRUE(Contents(session).empty());
    ASSERT_EQ(combos.calls.size(), 4u);
    EXPECT_EQ(combos.calls[0].text, "/new");
    EXPECT_EQ(combos.calls[0].position, 0);
    EXPECT_TRUE(combos.calls[0].flag1);
    EXPECT_FALSE(combos.calls[0].flag2);
    EXPECT_EQ(combos.calls[2].text, "/old");
    // Two items inserted: the label goes at 1 (count - 1), no later than 2.
    EXPECT_EQ(combos.calls[3].text, "<clear history>");
    EXPECT_EQ(combos.calls[3].position, 1);
    EXPECT_FALSE(combos.calls[3].flag1);

    // An empty history adds no label.
    FakeCombos none;
    histories_.GetHistoryDataToSession(3, 1, &session, 1, kCombo, &none);
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(PathHistoriesTest, RemovingAPathOrAll)
{
    Fill(*histories_.History(1, 0), {"/a", "/b", "/a"});
    histories_.RemoveFromHistory(1, 0, wxString(), false);
    EXPECT_EQ(Contents(*histories_.History(1, 0)).size(), 3u);
    histories_.RemoveFromHistory(1, 0, "/a", false);
    EXPECT_EQ(Contents(*histories_.History(1, 0)), (Paths{"/b", "/a"}));
    histories_.RemoveFromHistory(1, 0, wxString(), true);
    EXPECT_TRUE(Contents(*histories_.History(1, 0)).empty());
}

TEST_F(PathHistoriesTest, RemoveRequestsWriteTheSettings)
{
    Fill(*histories_.History(3, 0), {"/a", "/b"});
    Fill(*histories_.History(1, 0), {"/keep"});
    FakeCombos combos;
    stHystoryParams request;
    request.action = ZD_HISTORY_REMOVE;
    request.side = 3;
    request.removeAll = true;
    request.control = kCombo;
    histories_.OnUseHistoryData(&request, &combos);
    EXPECT_TRUE(combos.cleared);
    EXPECT_TRUE(Contents(*histories_.History(3, 0)).empty());
    EXPECT_EQ(Settings().m_historyFile3PathsCount, 0);
    EXPECT_EQ(Settings().m_historyFile1PathsCount, 1);

    // Flushed: the file holds the written lists.
    const std::string bytes = TempDir::ReadFile(sandbox_.MainFile());
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxFileConfig stored(stream);
    EXPECT_EQ(stored.Read("Settings/History file 1 paths count", "missing"), "1");
}

TEST_F(PathHistoriesTest, RequestsRouteToTheirOperations)
{
    Fill(*histories_.History(2, 1), {"/h"});
    zdxList<wxString> session;
    stHystoryParams request;
    request.action = ZD_HISTORY_TO_SESSION;
    request.side = 2;
    request.folder = 1;
    request.list = &session;
    histories_.OnUseHistoryData(&request, nullptr);
    EXPECT_EQ(Contents(session), (Paths{"/h"}));

    Fill(session, {"/s"});
    request.action = ZD_HISTORY_FROM_SESSION;
    histories_.OnUseHistoryData(&request, nullptr);
    EXPECT_EQ(Contents(*histories_.History(2, 1)), (Paths{"/s", "/h"}));

    request.action = 7;
    histories_.OnUseHistoryData(&request, nullptr);
    histories_.OnUseHistoryData(nullptr, nullptr);
    EXPECT_EQ(Contents(*histories_.History(2, 1)), (Paths{"/s", "/h"}));
}

TEST_F(PathHistoriesTest, SidesOutsideOneToThreeDoNothing)
{
    zdxList<wxString> session;
    Fill(session, {"/s"});
    for (unsigned char side : {0, 4}) {
        EXPECT_EQ(histories_.History(side, 0), nullptr);
        histories_.SetHistoryDataFromSession(side, 0, &session, 0, wxString());
        histories_.GetHistoryDataToSession(side, 0, &session, 0, nullptr, nullptr);
        histories_.RemoveFromHistory(side, 0, "/s", true);
        EXPECT_EQ(Contents(session), (Paths{"/s"}));
    }
    for (unsigned char side = 1; side <= 3; ++side)
        EXPECT_TRUE(Contents(*histories_.History(side, 0)).empty());
}

} // namespace
