// The rows a pane shows as chosen after an edit, as a person sees them: a click into a
// line, then two Enters, or whole lines copied and pasted at a line's start. The row
// that holds the caret afterwards is the one chosen row left, however far the edit
// moved the caret; 2-way and 3-way alike.
#include "journeys/PaneCaret.h"
#include "journeys/TextJourney.h"

#include <functional>

namespace {

struct RowEdit
{
    const char* name;
    size_t files;
    size_t pane; // an outer pane (from 0): it shows chosen rows in its marker column
    std::function<void(DesktopProgram&, const TextPaneScreen&, size_t pane)> edit;
};

void PrintTo(const RowEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

class ChosenRowAfterEditJourney : public TextJourney, public ::testing::WithParamInterface<RowEdit>
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += (changed && line == 14 ? "changed " : "line ") + std::to_string(line) + "\n";
        return HomeFile(name, text);
    }

    // The rows (from 0) of pane whose marker column is filled white, as a chosen row's.
    std::set<int> ChosenRows(size_t pane)
    {
        const ScreenPicture picture(desktop);
        std::set<int> rows;
        for (int row = 0; screen.RowY(row) + screen.Pitch() / 2 <= screen.PaneBottom(pane); ++row)
            if (picture.At(screen.NumbersRight(pane) - 1, screen.RowY(row)) == Rgb{255, 255, 255})
                rows.insert(row);
        return rows;
    }
};

TEST_P(ChosenRowAfterEditJourney, TheCaretsRowIsTheOneChosen)
{
    const RowEdit& edit = GetParam();
    StartOnVersions(edit.files,
                    [this](const std::string& name, bool changed) { return File(name, changed); });
    edit.edit(desktop, screen, edit.pane);
    DesktopProgram::WaitFor(
        [&] {
            const int shown = PaneCaret(desktop, screen, edit.pane).Row();
            return shown >= 0 && ChosenRows(edit.pane) == std::set<int>{shown};
        },
        std::chrono::seconds(20));
    const int caret = PaneCaret(desktop, screen, edit.pane).Row();
    ASSERT_GE(caret, 0) << "no caret after the edit";
    EXPECT_EQ(std::set<int>{caret}, ChosenRows(edit.pane));
    // The other outer pane keeps none.
    const size_t other = edit.pane == 0 ? edit.files - 1 : 0;
    if (edit.files == 3)
        EXPECT_TRUE(ChosenRows(other).empty());
    if (HasFailure())
        Keep(std::string("chosen-row-") + edit.name);
}

void PressInTurn(DesktopProgram& desktop, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys)
        desktop.Keys({key});
}

// Line 5 clicked past its end, then two new lines after it.
void EnterTwiceAfterLine5(DesktopProgram& desktop, const TextPaneScreen& screen, size_t pane)
{
    desktop.Click(screen.TextX(pane) + 60, screen.RowY(4));
    PressInTurn(desktop, {"Return", "Return"});
}

// Lines 2 and 3 copied whole and pasted at the start of line 6.
void PasteLines2And3AtLine6(DesktopProgram& desktop, const TextPaneScreen& screen, size_t pane)
{
    desktop.Click(screen.TextX(pane), screen.RowY(1));
    PressInTurn(desktop, {"Home", "shift+Down", "shift+Down", "ctrl+c"});
    desktop.Click(screen.TextX(pane), screen.RowY(5));
    PressInTurn(desktop, {"Home", "ctrl+v"});
}

const RowEdit kRowEdits[] = {
    {"Enter2", 2, 0, EnterTwiceAfterLine5},
    {"Enter3", 3, 2, EnterTwiceAfterLine5},
    {"Paste2", 2, 0, PasteLines2And3AtLine6},
    {"Paste3", 3, 2, PasteLines2And3AtLine6},
};

INSTANTIATE_TEST_SUITE_P(Edit, ChosenRowAfterEditJourney, ::testing::ValuesIn(kRowEdits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
