// A theme's text compare font as a person meets it: two files compared with long lines
// wrapped, then a theme with a larger "Text Compare Font" chosen from View > Themes.
// Both panes show their rows in the new font at once, taller, and the long line is
// split again at the characters' new widths: it takes more rows than before.
#include "journeys/TextJourney.h"

#include <sys/stat.h>

namespace {

class CompareFontJourney : public TextJourney
{
protected:
    // The continuation rows of line in a pane: the rows between its numbered row and
    // the next numbered one (or the pane's end); -1 when the line is not shown.
    static int ContinuationRows(const std::vector<PaneRow>& rows, int line)
    {
        for (size_t k = 0; k < rows.size(); ++k) {
            if (rows[k].number != line)
                continue;
            int more = 0;
            while (k + 1 + more < rows.size() && rows[k + 1 + more].number <= 0)
                ++more;
            return more;
        }
        return -1;
    }

    void WriteOwnFiles()
    {
        desktop.PresetSettings("WrapLongLines=true\n");
        const std::string own = desktop.OwnFolder();
        ::mkdir((own + "/CustomThemeFiles").c_str(), 0700);
        // The default theme with a larger compare font; custom themes come last in
        // the menu.
        std::string theme =
            TempDir::ReadFile(std::string(ZD_SOURCE_DIR) + "/resources/themes/Midnight.xe-theme");
        const std::string compare = "<Compare>";
        theme.insert(theme.find(compare) + compare.size(),
                     "\n    <Font Category=\"Text Compare Font\" Face=\"DejaVu Sans Mono\" "
                     "Size=\"16\"/>");
        TempDir::WriteFile(own + "/CustomThemeFiles/Zoomed.xe-theme", theme);
    }

    // About a hundred characters: a few rows wide in the panes.
    static std::string LongLine()
    {
        std::string words = "long";
        for (int w = 0; w < 20; ++w)
            words += " word";
        return words;
    }

    std::string File(const std::string& name, const std::string& changed)
    {
        std::string text;
        for (int line = 1; line <= 40; ++line) {
            if (line == 6)
                text += changed + "\n";
            else if (line == 12)
                text += LongLine() + "\n";
            else
                text += "line " + std::to_string(line) + "\n";
        }
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }
};

TEST_F(CompareFontJourney, ChosenThemesFontReachesEveryOpenPaneAtOnce)
{
    WriteOwnFiles();
    const std::string first = File("first.txt", "line 6");
    const std::string second = File("second.txt", "changed 6");
    StartOn({first, second}, 2, 1);
    const int pitch = screen.Pitch();
    std::vector<int> before;
    for (const std::vector<PaneRow>& rows : Panes())
        before.push_back(ContinuationRows(rows, 12));
    ASSERT_EQ(2u, before.size());
    ASSERT_GE(before[0], 1) << "the long line does not wrap";

    // View > Themes: the last theme is the custom one.
    Press("alt+v");
    Press("Right");
    Press("Up");
    Press("Return");

    const ScreenPicture picture(desktop);
    const bool learnt = screen.Learn(picture, 2, 1);
    if (!learnt || screen.Pitch() * 10 < pitch * 13)
        Keep("font");
    ASSERT_TRUE(learnt) << "the panes' numbers are not found after the theme change";
    EXPECT_GE(screen.Pitch() * 10, pitch * 13) << "the rows keep their height " << pitch;
    const std::vector<std::vector<PaneRow>> panes = Panes();
    for (size_t pane = 0; pane < panes.size(); ++pane)
        EXPECT_GT(ContinuationRows(panes[pane], 12), before[pane]) << "pane " << pane + 1;
}

} // namespace
