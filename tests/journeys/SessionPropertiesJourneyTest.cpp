// The session properties of an open comparison, changed through Session > Session
// Properties...: Apply and OK show the new result at once, with no Refresh between, and
// the dialog's buttons stay where they were and whole.
#include "ScreenText.h"
#include "journeys/FolderRowMark.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/MenuWords.h"
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

// The main window's status bar as it opens.
constexpr int kStatusX = 680, kStatusY = 798, kStatusWidth = 560, kStatusHeight = 22;
// The dialog's places below were read off it with its inside's corner at
// kPropertiesMeasured; At moves them to where the dialog stands.
struct DialogButtons
{
    int y, cancelX, applyX, okX;
};
constexpr DialogButtons kTextButtons = {795, 805, 900, 995};
constexpr DialogButtons kFolderButtons = {757, 815, 910, 1005};
// The OK button's face, to see it whole after Apply.
constexpr int kOkFaceWidth = 70, kOkFaceHeight = 24;

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class SessionProperties : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    void OpenProperties()
    {
        ASSERT_TRUE(OpenMenuByTitle(desktop, "Session")) << "no Session menu";
        ASSERT_TRUE(ClickMenuItem(desktop, "Session Properties")) << "no Session Properties...";
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Session Properties";
        ASSERT_TRUE(desktop.WaitForDialog("Session Properties")) << desktop.ActiveTitle();
        dialog = WindowRectOf(desktop, ActiveWindowId(desktop));
    }
    // A place of the dialog, as read off it where it stood when measured.
    int AtX(int x) const { return x - kPropertiesMeasuredX + dialog.x; }
    int AtY(int y) const { return y - kPropertiesMeasuredY + dialog.y; }
    void ClickAt(int x, int y) { desktop.Click(AtX(x), AtY(y)); }

    std::string Status()
    {
        return ScreenText(desktop, kStatusX, kStatusY, kStatusWidth, kStatusHeight);
    }
    // Whether the status shows text, blanks left out: the reading's blanks beside the
    // neighbouring fields' texts are not to be trusted.
    bool StatusShows(const std::string& text)
    {
        const auto packed = [](std::string s) {
            s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
            return s;
        };
        return packed(Status()).find(packed(text)) != std::string::npos;
    }
    // Waits until the status shows text (or a while has gone).
    void WaitForStatus(const std::string& text)
    {
        DesktopProgram::WaitFor([&] { return StatusShows(text); }, std::chrono::seconds(20));
    }

    std::map<std::string, int> OkFace(const DialogButtons& buttons)
    {
        return desktop.Colours(AtX(buttons.okX - kOkFaceWidth / 2),
                               AtY(buttons.y - kOkFaceHeight / 2), kOkFaceWidth, kOkFaceHeight);
    }

    // Apply, then Cancel, which keeps what was applied: the dialog stays in place with
    // its OK button as it was, and Cancel still ends it where it stood. applied tells
    // when the window shows what Apply does.
    void ApplyAndCancel(const DialogButtons& buttons, const std::function<bool()>& applied,
                        const std::function<void()>& whileOpen = {})
    {
        const DesktopProgram::Geometry before = desktop.ActiveGeometry();
        const std::map<std::string, int> face = OkFace(buttons);
        ClickAt(buttons.applyX, buttons.y);
        DesktopProgram::WaitFor(applied, std::chrono::seconds(20));
        const DesktopProgram::Geometry after = desktop.ActiveGeometry();
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.height, before.height);
        EXPECT_EQ(OkFace(buttons), face) << "the OK button moved or was cut";
        if (whileOpen)
            whileOpen();
        ClickAt(buttons.cancelX, buttons.y);
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "Cancel did not end the dialog";
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    }

    void Ok(const DialogButtons& buttons)
    {
        ClickAt(buttons.okX, buttons.y);
        ASSERT_TRUE(desktop.WaitForWindowCount(1));
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    }

    // A check box of the dialog shows its tick in the theme's blue.
    bool Ticked(int x, int y)
    {
        int blue = 0;
        for (const auto& [colour, count] : desktop.Colours(AtX(x) - 7, AtY(y) - 7, 14, 14)) {
            const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
            if ((rgb & 0xff) > 150 && (rgb >> 16) < 120)
                blue += count;
        }
        return blue > 20;
    }

    DesktopProgram desktop;
    WindowRect dialog; // where the dialog stands, once open
};

// Three differing lines: one by a blank only, one in its first two columns only, one
// in a word.
const char* const kLeft =
    "alpha one\nbeta two\ngamma three\ndelta four\nepsilon five\nzeta six\neta seven\n";
const char* const kRight =
    "alpha one\nbeta  two\ngamma three\nDElta four\nepsilon five\nzeta six\neta SEVEN\n";

struct TextCase
{
    const char* name;
    bool apply; // else OK
    bool whiteSpace;
    const char* ignoredColumns; // null: none
    const char* blocks;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextSessionProperties : public SessionProperties,
                              public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(TextSessionProperties, TheBlockCountFollowsTheIgnoreOptionsAtOnce)
{
    const std::string left = desktop.Home() + "/notes a.txt";
    const std::string right = desktop.Home() + "/notes b.txt";
    Write(left, kLeft);
    Write(right, kRight);
    ASSERT_TRUE(desktop.Start({left, right}));
    WaitForStatus("3 Block(s) diff");
    ASSERT_TRUE(StatusShows("3 Block(s) diff")) << Status();

    OpenProperties();
    if (GetParam().whiteSpace)
        ClickAt(291, 577); // Ignore white spaces
    if (GetParam().ignoredColumns) {
        ClickAt(810, 739); // Ignore: (column ranges)
        ClickAt(945, 739);
        desktop.Keys({"ctrl+a"});
        desktop.Type(GetParam().ignoredColumns);
    }
    const auto shown = [&] { return StatusShows(GetParam().blocks); };
    if (GetParam().apply)
        ApplyAndCancel(kTextButtons, shown);
    else
        Ok(kTextButtons);
    WaitForStatus(GetParam().blocks);
    EXPECT_TRUE(StatusShows(GetParam().blocks)) << Status();
}

const TextCase kTextCases[] = {
    {"ApplyWhiteSpace", true, true, nullptr, "2 Block(s) diff"},
    {"OkWhiteSpace", false, true, nullptr, "2 Block(s) diff"},
    {"ApplyWhiteSpaceAndColumns", true, true, "1-2", "1 Block(s) diff"},
    {"OkColumns", false, false, "1-2", "2 Block(s) diff"},
};

INSTANTIATE_TEST_SUITE_P(SessionPropertiesJourney, TextSessionProperties,
                         ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr int kNameBoxX = 515, kNameBoxY = 157, kWhiteSpaceX = 291, kWhiteSpaceY = 577;

// The session tabs' strip as the window opens.
constexpr int kStripX = 225, kStripY = 195, kStripWidth = 560, kStripHeight = 22;

std::string Packed(std::string text)
{
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
        text.end());
    return text;
}

struct ProposedNameCase
{
    const char* name;
    const char* option; // the command line's mode
    const char* left;   // the sides' names in the home folder
    const char* right;
    bool folders;
    DialogButtons buttons;
    int nameBoxX, nameBoxY;
};

void PrintTo(const ProposedNameCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr DialogButtons kBinaryButtons = {457, 541, 637, 731};

class ProposedName : public SessionProperties,
                     public ::testing::WithParamInterface<ProposedNameCase>
{
};

// A session without a name of its own is proposed the name its tab shows, and keeps
// that tab through OK; a name typed there is the tab's then.
TEST_P(ProposedName, ASessionIsProposedTheNameItsTabShows)
{
    const ProposedNameCase& c = GetParam();
    const std::string left = desktop.Home() + "/" + c.left;
    const std::string right = desktop.Home() + "/" + c.right;
    if (c.folders) {
        BuildTree(left, {TreeFile("a.txt", "a\n")});
        BuildTree(right, {TreeFile("a.txt", "b\n")});
    } else {
        Write(left, "a\n");
        Write(right, "b\n");
    }
    ASSERT_TRUE(desktop.Start({c.option, left, right}));
    const auto strip = [&] {
        return Packed(ScreenText(desktop, kStripX, kStripY, kStripWidth, kStripHeight));
    };
    const std::string shown = Packed(std::string(c.left) + "|" + c.right);
    std::string tabs;
    WaitUntilReads(strip, shown, tabs);
    ASSERT_NE(strip().find(shown), std::string::npos) << strip();
    for (const char* typed : {"", "Nightly sides"}) {
        SCOPED_TRACE(typed);
        OpenProperties();
        // Read unselected, from its start.
        ClickAt(c.nameBoxX, c.nameBoxY);
        desktop.Keys({"Home"});
        std::string name;
        DesktopProgram::WaitFor(
            [&] {
                name = ScreenText(desktop, AtX(c.nameBoxX) - 135, AtY(c.nameBoxY) - 12, 270, 24);
                return Packed(name).find(Packed(std::string("|") + c.right)) != std::string::npos;
            },
            std::chrono::seconds(10));
        // The box's edge may join its first letter in the reading.
        EXPECT_NE(Packed(name).find(Packed(std::string("|") + c.right)), std::string::npos) << name;
        if (*typed) {
            ClickAt(c.nameBoxX, c.nameBoxY);
            desktop.Keys({"ctrl+a"});
            desktop.Type(typed);
        }
        Ok(c.buttons);
        WaitUntilReads(strip, *typed ? Packed(typed) : shown, tabs);
        EXPECT_NE(strip().find(*typed ? Packed(typed) : shown), std::string::npos) << strip();
    }
}

const ProposedNameCase kProposedNames[] = {
    {"Folders", "-d", "alpha", "beta", true, kFolderButtons, kNameBoxX, kNameBoxY},
    {"Text", "-t", "alpha.txt", "beta.txt", false, kTextButtons, kNameBoxX, kNameBoxY},
    // The binary page's name box is narrower.
    {"Binary", "-p", "one.bin", "two.bin", false, kBinaryButtons, 454, 162},
};

INSTANTIATE_TEST_SUITE_P(SessionPropertiesJourney, ProposedName,
                         ::testing::ValuesIn(kProposedNames),
                         [](const auto& info) { return std::string(info.param.name); });

// A column range refused on OK is said in a box with the program's name as its title.
TEST_F(SessionProperties, AColumnRangeRefusedIsSaidUnderTheProgramsName)
{
    const std::string left = desktop.Home() + "/notes a.txt";
    const std::string right = desktop.Home() + "/notes b.txt";
    Write(left, kLeft);
    Write(right, kRight);
    ASSERT_TRUE(desktop.Start({left, right}));
    WaitForStatus("3 Block(s) diff"); // the files are compared
    OpenProperties();
    ClickAt(810, 739); // Ignore: (column ranges)
    ClickAt(945, 739);
    desktop.Keys({"ctrl+a"});
    desktop.Type("0-5");
    ClickAt(kTextButtons.okX, kTextButtons.y);
    const auto boxes = [&] {
        const std::vector<std::string> titles = desktop.WindowTitles();
        return std::count(titles.begin(), titles.end(), std::string("ZandolinX"));
    };
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return boxes() == 2; }, std::chrono::seconds(20)))
        << "the refusal's box is titled otherwise: " << desktop.ActiveTitle();
    DesktopProgram::WaitFor([&] { return desktop.FrontHasFocus(); }, std::chrono::seconds(20));
    std::string said;
    DesktopProgram::WaitFor(
        [&] {
            said = FrontBoxText(desktop);
            return Packed(said).find("inadmissible") != std::string::npos;
        },
        std::chrono::seconds(20));
    EXPECT_NE(Packed(said).find("inadmissible"), std::string::npos) << said;
}

// What one session's properties changed stays with that session: the next start's
// command line compares in a new session made from the Preferences.
TEST_F(SessionProperties, TheNextCommandLineComparisonStartsFromThePreferences)
{
    const std::string left = desktop.Home() + "/notes a.txt";
    const std::string right = desktop.Home() + "/notes b.txt";
    Write(left, kLeft);
    Write(right, kRight);
    ASSERT_TRUE(desktop.Start({left, right}));
    WaitForStatus("3 Block(s) diff"); // the files are compared
    OpenProperties();
    ClickAt(kNameBoxX, kNameBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type("Nightly notes");
    ClickAt(kWhiteSpaceX, kWhiteSpaceY);
    ASSERT_TRUE(Ticked(kWhiteSpaceX, kWhiteSpaceY));
    Ok(kTextButtons);
    WaitForStatus("2 Block(s) diff");
    ASSERT_TRUE(StatusShows("2 Block(s) diff")) << Status();
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);

    ASSERT_TRUE(desktop.Start({left, right}));
    std::string status;
    WaitUntilReads([&] { return ScreenText(desktop, kStatusX, kStatusY, kStatusWidth, 50); },
                   "3 Block(s) diff", status);
    EXPECT_NE(status.find("3 Block(s) diff"), std::string::npos) << status;
    OpenProperties();
    EXPECT_FALSE(Ticked(kWhiteSpaceX, kWhiteSpaceY)) << "Ignore white spaces came back";
    const std::string name =
        ScreenText(desktop, AtX(kNameBoxX) - 135, AtY(kNameBoxY) - 12, 270, 24);
    EXPECT_EQ(name.find("Nightly"), std::string::npos) << name;
    // A session without a name of its own is proposed its tab's.
    EXPECT_NE(Packed(name).find("|notesb.txt"), std::string::npos) << name;
}

} // namespace
