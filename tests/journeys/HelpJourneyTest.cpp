// Help as a person asks for it: the Help button of each window that has one shows that
// window's page of the help book, the Help menu's Index its contents page, and the Help
// menu's web pages open in the desktop's browser (a stand-in on PATH that writes down
// what it was given); where no browser takes a page, the program says so and offers the
// book.
#include "journeys/ScreenText.h"
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

bool HasTitle(DesktopProgram& desktop, const std::string& title)
{
    const std::vector<std::string> titles = desktop.WindowTitles();
    return std::any_of(titles.begin(), titles.end(), [&](const std::string& shown) {
        return shown.find(title) != std::string::npos;
    });
}

// Lower case without blanks: a heading may wrap, and its capitals read as small ones.
std::string HelpTextSqueezed(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Contents(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Help : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both ways the toolkit may reach a browser lead to the stand-in.
        StartWithOpener("printf '%s\\n' \"$@\" >> '" + opened + "'\n");
    }
    // Starts the program with stand-ins of the desktop's opener and browser that run
    // script.
    void StartWithOpener(const std::string& script)
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
        const std::string bin = desktop.Home() + "/bin";
        ::mkdir(bin.c_str(), 0755);
        for (const char* name : {"xdg-open", "browser"}) {
            const std::string path = bin + "/" + name;
            TempDir::WriteFile(path, "#!/bin/bash\n" + script);
            ::chmod(path.c_str(), 0755);
        }
        ASSERT_TRUE(desktop.Start({left, right}, {"PATH=" + bin + ":" + std::getenv("PATH"),
                                                  "BROWSER=" + bin + "/browser"}));
    }

    // The help window over the dialog shows the page; Escape ends it and the dialog stays.
    void ExpectPageShown(const std::string& heading, size_t windowsBefore)
    {
        ASSERT_TRUE(desktop.WaitForWindowCount(windowsBefore + 1)) << "no help window";
        ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_TRUE(HasTitle(desktop, "Zandolin Help"));
        // The page's heading, at the top of the window's right part.
        const DesktopProgram::Geometry help = desktop.ActiveGeometry();
        const std::string text =
            DialogText(desktop, help.x + help.width * 2 / 5, help.y, help.width * 3 / 5, 120, 6);
        EXPECT_NE(HelpTextSqueezed(text).find(HelpTextSqueezed(heading)), std::string::npos)
            << "the help window reads:\n"
            << text;
        desktop.Keys({"Escape"});
        ASSERT_TRUE(desktop.WaitForWindowCount(windowsBefore)) << "the help window stayed";
    }

    bool WaitOpened(const std::string& address)
    {
        return DesktopProgram::WaitFor(
            [&] { return Contents(opened).find(address) != std::string::npos; },
            std::chrono::seconds(20));
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/left.txt";
    std::string right = desktop.Home() + "/right.txt";
    std::string opened = desktop.Home() + "/opened.txt";
};

TEST_F(Help, EachWindowsHelpButtonShowsItsPageOfTheBook)
{
    struct Case
    {
        const char* window;
        std::vector<std::string> open, help, close;
        const char* page;
    };
    // Session Properties' buttons have no mnemonics: its Help button is the fifth from
    // the end of the window's keyboard order.
    const Case cases[] = {
        {"Preferences", {"ctrl+comma"}, {"alt+h"}, {"Escape"}, "Preferences"},
        {"Session Properties",
         // Up past Rename and the close items; with one session Close All Sessions
         // Except This is off and skipped.
         {"alt+s", "Up", "Up", "Up", "Up", "Return"},
         {"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "space"},
         {"Escape"},
         "Sessions and their"},
        {"Find Duplicates", {"ctrl+shift+f"}, {"alt+h"}, {"alt+c"}, "Finding duplicate files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        desktop.Keys(c.open);
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no " << c.window;
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Keys(c.help);
        ExpectPageShown(c.page, 2);
        desktop.Keys(c.close);
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << c.window << " stayed";
    }
}

TEST_F(Help, TheHelpMenusPagesOpenInTheBrowser)
{
    desktop.Keys({"alt+h", "Return"}); // Online Help
    EXPECT_TRUE(WaitOpened("https://zandolin.example/help/")) << Contents(opened);
    desktop.Keys({"alt+h", "Down", "Down", "Return"}); // User Forums/Support
    EXPECT_TRUE(WaitOpened("https://zandolin.example/forums/")) << Contents(opened);
}

TEST_F(Help, TheHelpMenusIndexShowsTheBooksContents)
{
    desktop.Keys({"alt+h", "Down", "Return"}); // Index
    ExpectPageShown("two or three files", 1);  // the contents page's first sentence
    EXPECT_TRUE(Contents(opened).empty()) << "a web page was opened: " << Contents(opened);
}

// The desktop's opener finds no browser, as on a desktop without one.
class HelpWithoutBrowser : public Help
{
protected:
    void SetUp() override
    {
        StartWithOpener("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
    }
};

TEST_F(HelpWithoutBrowser, OnlineHelpSaysSoAndOffersTheBook)
{
    for (const char* answer : {"Escape", "Return"}) {
        SCOPED_TRACE(answer);
        desktop.Keys({"alt+h", "Return"}); // Online Help
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing said";
        ASSERT_TRUE(desktop.WaitSettled());
        const WindowRect box = WindowRectOf(desktop, ActiveWindowId(desktop));
        const std::string text =
            HelpTextSqueezed(DialogText(desktop, box.x, box.y, box.width, box.height, 6));
        EXPECT_NE(text.find(HelpTextSqueezed("could not be opened")), std::string::npos) << text;
        EXPECT_NE(text.find(HelpTextSqueezed("help book")), std::string::npos) << text;
        desktop.Keys({answer});
        if (std::string(answer) == "Escape") {
            EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays";
            continue;
        }
        // Yes: the book's contents page.
        ExpectPageShown("two or three files", 1);
    }
}

} // namespace
