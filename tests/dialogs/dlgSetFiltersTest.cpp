/*
 * Checks the filter text, where descriptions and patterns alternate between "|" signs, and the
 * dialog that edits it. ParseFilterText and ComposeFilterText are tested first, alone and then as
 * a pair that must round-trip. The dialog tests then build a dialog from such a text, drive its
 * controls by id and read back its rows, selection and result text. OK writes the composed text to
 * the m_explorerFilter setting, so those tests run on a settings sandbox.
 */
#include "dialogs/dlgSetFilters.h"
#include "Config/SettingsSandbox.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

// Found by argument lookup, so it lives beside the row type.
static bool operator==(const zdxFilterRow& a, const zdxFilterRow& b)
{
    return a.description == b.description && a.pattern == b.pattern;
}

namespace {

TEST(ParseFilterText, TableOfTexts)
{
    struct Case
    {
        const char* text;
        std::vector<zdxFilterRow> rows;
    };
    // In the last text the fields are "", "*.x" and "", because the final "|" adds none. The third
    // field therefore opens a second row whose pattern is missing and reads as empty.
    const Case cases[] = {
        {"", {}},
        {"Sources (*.c)|*.c|Headers (*.h)|*.h", {{"Sources", "*.c"}, {"Headers", "*.h"}}},
        {"Mine (old) (*.c)|*.c", {{"Mine (old)", "*.c"}}}, // only the last "(" counts
        {"Plain|*.txt", {{"Plain", "*.txt"}}},
        {"Lonely", {{"Lonely", ""}}},
        {"A (*.a)|*.a|", {{"A", "*.a"}}}, // a final "|" adds no field
        {"|*.x||", {{"", "*.x"}, {"", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFilterText(c.text), c.rows) << c.text;
}

TEST(ComposeFilterText, TrimsAndDropsIncompleteRows)
{
    EXPECT_EQ(ComposeFilterText({}), "");
    EXPECT_EQ(ComposeFilterText({{"  Docs ", " *.txt  "}}), "Docs (*.txt)|*.txt");
    // Trimming comes before the check: " " counts as no pattern. The second row has no
    // description, so just the third is written.
    EXPECT_EQ(ComposeFilterText({{"NoPattern", " "}, {"", "*.c"}, {"C", "*.c"}}), "C (*.c)|*.c");
}

TEST(FilterListText, ComposedTextParsesBackToTheSameRows)
{
    const std::vector<zdxFilterRow> rows = {{"Sources", "*.c;*.cpp"}, {"All", "*.*"}};
    const wxString text = ComposeFilterText(rows);
    EXPECT_EQ(text, "Sources (*.c;*.cpp)|*.c;*.cpp|All (*.*)|*.*");
    EXPECT_EQ(ParseFilterText(text), rows);
    EXPECT_EQ(ComposeFilterText(ParseFilterText(text)), text);
}

TEST(FilterListText, APatternHoldingAParenthesisKeepsItsDescription)
{
    // The last "(" of "Copies (*(1).*)" belongs to the pattern. Cutting the description there
    // would leave "Copies (*" and break the round trip.
    const std::vector<zdxFilterRow> rows = {{"Copies", "*(1).*"}, {"Old (kept)", "*(old)"}};
    const wxString text = ComposeFilterText(rows);
    EXPECT_EQ(text, "Copies (*(1).*)|*(1).*|Old (kept) (*(old))|*(old)");
    EXPECT_EQ(ParseFilterText(text), rows);
    EXPECT_EQ(ComposeFilterText(ParseFilterText(text)), text);
}

class SetFilters : public ::testing::Test
{
protected:
    // Must stay above settings: members are initialised in declaration order, and the reference is
    // taken from the sandbox.
    SettingsSandbox sandbox;
    zdConfig& settings = sandbox.Settings();
};

TEST_F(SetFilters, OpensWithTheRowsAndOkWithoutChangesGivesTheSameText)
{
    const wxString text = "Sources (*.c)|*.c|Headers (*.h)|*.h";
    dlgSetFilters dialog(nullptr, text);
    EXPECT_EQ(dialog.Rows(), (std::vector<zdxFilterRow>{{"Sources", "*.c"}, {"Headers", "*.h"}}));
    EXPECT_EQ(RunModal(dialog, [&]() { Click(dialog, wxID_OK); }), wxID_OK);
    EXPECT_EQ(dialog.m_filters, text);
    EXPECT_EQ(settings.m_explorerFilter, text);
}

TEST_F(SetFilters, AnEmptyTextGivesAnEmptyListAndOkStoresTheEmptyText)
{
    // A value other than the empty text shows that OK really writes it.
    settings.m_explorerFilter = "old";
    dlgSetFilters dialog(nullptr, "");
    EXPECT_EQ(dialog.m_list->GetItemCount(), 0);
    RunModal(dialog, [&]() { Click(dialog, wxID_OK); });
    EXPECT_EQ(settings.m_explorerFilter, "");
}

TEST_F(SetFilters, SelectingARowLoadsTheFieldsAndEditingWritesItBack)
{
    dlgSetFilters dialog(nullptr, "Sources (*.c)|*.c|Headers (*.h)|*.h");
    dialog.m_list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(dialog.m_selectedRow, 1);
    EXPECT_EQ(dialog.m_description->GetValue(), "Headers");
    // SetValue sends a text event, unlike ChangeValue, and that event is what carries the edit
    // into the selected row.
    dialog.m_pattern->SetValue("*.hpp");
    EXPECT_EQ(dialog.m_list->GetItemText(1, 1), "*.hpp");
}

TEST_F(SetFilters, TypingBeforeSelectingChangesNoRowAndNewFilterTakesTheTexts)
{
    dlgSetFilters dialog(nullptr, "Sources (*.c)|*.c");
    dialog.m_description->SetValue("Docs");
    dialog.m_pattern->SetValue("*.txt");
    EXPECT_EQ(dialog.m_list->GetItemText(0, 0), "Sources");
    // Button 10602 appends a row from the two fields and selects it, hence index 1 below.
    Click(dialog, 10602);
    EXPECT_EQ(dialog.Rows(), (std::vector<zdxFilterRow>{{"Sources", "*.c"}, {"Docs", "*.txt"}}));
    EXPECT_EQ(dialog.m_selectedRow, 1);
}

TEST_F(SetFilters, DeletingMovesTheSelectionToTheNewLastRow)
{
    dlgSetFilters dialog(nullptr, "A (*.a)|*.a|B (*.b)|*.b");
    dialog.m_list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Button 10603 deletes the selected row. Row 1 was the last, so the selection falls back to
    // row 0 and loads "A" into the fields; the second click leaves no row and gives -1.
    Click(dialog, 10603);
    EXPECT_EQ(dialog.m_list->GetItemCount(), 1);
    EXPECT_EQ(dialog.m_selectedRow, 0);
    Click(dialog, 10603);
    EXPECT_EQ(dialog.m_list->GetItemCount(), 0);
    EXPECT_EQ(dialog.m_selectedRow, -1);
    EXPECT_EQ(dialog.m_description->GetValue(), "A"); // fields keep their texts
}

TEST_F(SetFilters, CancelAndCloseLeaveTheSettingAndTheText)
{
    settings.m_explorerFilter = "A (*.a)|*.a";
    const std::function<void(dlgSetFilters&)> ends[] = {
        [](dlgSetFilters& d) { Click(d, wxID_CANCEL); }, [](dlgSetFilters& d) { d.Close(); }};
    for (const auto& end : ends) {
        dlgSetFilters dialog(nullptr, "A (*.a)|*.a");
        const int result = RunModal(dialog, [&]() {
            // Presses the add button before ending, so that the dialog is not simply closed
            // untouched.
            Click(dialog, 10602);
            end(dialog);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(dialog.m_filters, "A (*.a)|*.a");
        EXPECT_EQ(settings.m_explorerFilter, "A (*.a)|*.a");
    }
}

} // namespace
