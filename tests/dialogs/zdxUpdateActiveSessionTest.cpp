/*
 * Checks how changed default settings are carried into open compare windows. BuildSessionDefaults
 * turns the settings into a record that depends on the compare mode, and ApplyChanges stores it in
 * one window and updates what the change affects. The dialog chooses the scope: defaults only, the
 * active window or all windows. Fake sessions note the calls they receive, so a test can tell
 * which windows were reached and with what.
 */
#include "dialogs/zdxUpdateActiveSession.h"
#include "Config/SettingsSandbox.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>

namespace {

struct FakeSession : zdxSessionDefaultsTarget
{
    explicit FakeSession(int mode) : mode(mode) {}
    int mode;
    bool lineTables = true;
    // Empty until defaults are stored, which shows whether the window was reached at all.
    std::optional<zdxSessionDefaults> stored;
    stTMSIgnoreOptions ignore;
    int parsingState = 0;
    std::vector<int> resetTables;
    int goEnabled = 0;
    int refreshes = 0;

    bool HasSession() const override { return true; }
    int GetCompareMode() const override { return mode; }
    void StoreSessionDefaults(const zdxSessionDefaults& d) override { stored = d; }
    stTMSIgnoreOptions& SessionIgnoreOptions() override { return ignore; }
    int GetParsingState() const override { return parsingState; }
    void SetParsingState(int state) override { parsingState = state; }
    bool HasLineTables() const override { return lineTables; }
    void ResetConvertToUTF8(int table) override { resetTables.push_back(table); }
    // Adds 1 only for a call that enables the button with keep false; other calls leave the count
    // alone.
    void EnableGoButton(bool enable, bool keep) override { goEnabled += enable && !keep; }
    void SendRefresh(bool refresh, int m, int v1, int v2) override
    {
        // Counts a refresh only if it carries the window's own mode and the values 1 and 0.
        refreshes += refresh && m == mode && v1 == 1 && v2 == 0;
    }
};

struct FakeSessions : zdxOpenSessions
{
    std::vector<FakeSession*> windows; // last page first
    FakeSession* active = nullptr;
    zdxSessionDefaultsTarget* ActiveCompareWindow() override { return active; }
    std::vector<zdxSessionDefaultsTarget*> CompareWindowsLastFirst() override
    {
        return {windows.begin(), windows.end()};
    }
};

class ApplyDefaults : public ::testing::Test
{
protected:
    SettingsSandbox sandbox;
    zdConfig& settings = sandbox.Settings();
};

// Filled field by field, the record would leave ignore tabs at 0 while the
// ignore-options record requires it to follow ignore white space.
TEST_F(ApplyDefaults, IgnoreTabsFollowsIgnoreWhiteSpace)
{
    settings.m_ignoreWhiteSpacesWhileComparing = true;
    const zdxSessionDefaults defaults = BuildSessionDefaults(settings, 3);
    // Stops the test before the optional is read while empty.
    ASSERT_TRUE(defaults.text);
    EXPECT_EQ(defaults.text->ignoreOptions.m_ignoreWhiteSpace, 1);
    EXPECT_EQ(defaults.text->ignoreOptions.m_ignoreTabs, 1);
}

TEST_F(ApplyDefaults, EachModeGetsItsOwnGroupOfValues)
{
    struct Case
    {
        int mode;
        bool text, binary, folder, sync;
    };
    const Case cases[] = {{1, false, false, true, false}, {2, false, false, true, false},
                          {3, true, false, false, false}, {4, true, false, false, false},
                          {5, false, true, false, false}, {6, false, true, false, false},
                          {7, false, false, false, true}};
    // Both settings must reach the record in every mode, so they are checked beside the groups:
    // word selection gives 1 and disabled PDF parsing gives parsing state 4.
    settings.m_tmsDblclkWord = true;
    settings.m_disablePDFParsing = true;
    for (const Case& c : cases) {
        const zdxSessionDefaults d = BuildSessionDefaults(settings, c.mode);
        EXPECT_EQ(d.text.has_value(), c.text) << c.mode;
        EXPECT_EQ(d.decimalOffset.has_value(), c.binary) << c.mode;
        EXPECT_EQ(d.folder.has_value(), c.folder) << c.mode;
        EXPECT_EQ(d.sync.has_value(), c.sync) << c.mode;
        EXPECT_EQ(d.parsingState, 4) << c.mode;
        EXPECT_EQ(d.doubleClickWord, 1) << c.mode;
    }
}

TEST_F(ApplyDefaults, TextValuesCopyTheirSettings)
{
    // The flag is the reverse of the setting: false gives 1.
    settings.m_scrollableMap = false;
    settings.m_tabStopValue = 7;
    settings.m_ignoreLinesStartingFrom = "BEGIN";
    const zdxSessionDefaults d = BuildSessionDefaults(settings, 4);
    EXPECT_EQ(d.text->mapFlag, 1);
    EXPECT_EQ(d.text->tabWidth, 7);
    EXPECT_EQ(d.text->ignoreOptions.m_ignoreFromText, "BEGIN");
}

TEST_F(ApplyDefaults, ChangedIgnoreOptionsEnableGoAndUnchangedOnesDoNot)
{
    FakeSession window(3);
    settings.m_ignoreCaseWhileComparingText = true;
    zdxUpdateActiveSession::ApplyChanges(&window);
    EXPECT_EQ(window.goEnabled, 1);
    EXPECT_EQ(window.ignore.m_ignoreCase, 1);
    // The window now holds the same ignore options, so a second pass finds no difference and the
    // count stays at 1.
    zdxUpdateActiveSession::ApplyChanges(&window);
    EXPECT_EQ(window.goEnabled, 1);
}

TEST_F(ApplyDefaults, AChangedParsingStateMarksAllLineTablesOfATextWindow)
{
    FakeSession text(3);
    settings.m_disablePDFParsing = true;
    zdxUpdateActiveSession::ApplyChanges(&text);
    // The state went from 0 to 4, so tables 0 to 3 are marked. The next pass compares 4 with 4 and
    // marks none.
    EXPECT_EQ(text.resetTables, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(text.parsingState, 4);
    text.resetTables.clear();
    zdxUpdateActiveSession::ApplyChanges(&text);
    EXPECT_TRUE(text.resetTables.empty());

    // This fake also says that it has line tables, so it is the binary mode that keeps them from
    // being marked. The new state is stored all the same.
    FakeSession binary(5);
    zdxUpdateActiveSession::ApplyChanges(&binary);
    EXPECT_TRUE(binary.resetTables.empty());
    EXPECT_EQ(binary.parsingState, 4);
}

TEST_F(ApplyDefaults, ChoicesFollowTheNumberOfOpenWindows)
{
    for (size_t open : {0u, 1u, 2u, 3u}) {
        FakeSessions sessions;
        std::vector<std::unique_ptr<FakeSession>> windows;
        for (size_t i = 0; i < open; ++i) {
            // Each session is allocated on its own, so the pointers in sessions stay valid while
            // the vector grows.
            windows.push_back(std::make_unique<FakeSession>(3));
            sessions.windows.push_back(windows.back().get());
        }
        zdxUpdateActiveSession dialog(&sessions, nullptr);
        // The active window is left null here; the choices depend on the number of windows alone.
        EXPECT_EQ(dialog.m_activeSession->IsEnabled(), open >= 1) << open;
        EXPECT_EQ(dialog.m_allSessions->IsEnabled(), open >= 2) << open;
        EXPECT_TRUE(dialog.m_defaultsOnly->GetValue());
    }
}

TEST_F(ApplyDefaults, OkAppliesTheChosenScope)
{
    FakeSession first(3), second(7);
    FakeSessions sessions;
    // The first page comes last in this list, and the two modes differ so that each window needs
    // its own record.
    sessions.windows = {&second, &first};
    sessions.active = &first;
    {
        zdxUpdateActiveSession dialog(&sessions, nullptr);
        RunModal(dialog, [&]() {
            // Choice 16066 is the active session; 16067 below is all sessions.
            Click(dialog, 16066);
            Click(dialog, wxID_OK);
        });
        EXPECT_TRUE(first.stored);
        EXPECT_EQ(first.refreshes, 1);
        EXPECT_FALSE(second.stored);
    }
    // Cleared so that the next block cannot pass on what this one stored.
    first.stored.reset();
    {
        zdxUpdateActiveSession dialog(&sessions, nullptr);
        RunModal(dialog, [&]() {
            Click(dialog, 16067);
            Click(dialog, wxID_OK);
        });
        EXPECT_TRUE(first.stored);
        ASSERT_TRUE(second.stored);
        // Mode 7 gets the sync group, so the record is built for each window's mode and not copied
        // from the active one.
        EXPECT_TRUE(second.stored->sync);
        EXPECT_FALSE(second.stored->folder);
        EXPECT_EQ(first.refreshes, 1); // no refresh for the all-sessions choice
    }
    first.stored.reset();
    second.stored.reset();
    // Two ways to change no window: OK with the preselected defaults-only choice, and closing
    // after the active session was chosen.
    for (bool close : {false, true}) {
        zdxUpdateActiveSession dialog(&sessions, nullptr);
        const int result = RunModal(dialog, [&]() {
            if (close) {
                Click(dialog, 16066);
                dialog.Close();
            } else {
                Click(dialog, wxID_OK);
            }
        });
        EXPECT_EQ(result, close ? wxID_CANCEL : wxID_OK);
        EXPECT_FALSE(first.stored);
        EXPECT_FALSE(second.stored);
    }
}

} // namespace
