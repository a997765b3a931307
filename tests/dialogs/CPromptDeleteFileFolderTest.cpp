/*
 * Checks which sides the delete prompt offers, which one it selects and what it reports back. The
 * mode comes from a FakeCompareWindow, while the paths, existence flags and proposed side come
 * from Question; the dialog built from both is inspected directly or driven through RunModal. A
 * result has two parts, the answer returned by RunModal and the side left in m_delType. Button
 * 10076 shows the text made by FullPathsText, which is also tested alone, and ScriptedPrompts
 * records the message box it opens.
 */
#include "dialogs/CPromptDeleteFileFolder.h"
#include "FakeCompareWindow.h"
#include "ModalDriver.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace {

// exists runs parallel to the three paths. delType is the proposed side, with 0 to 2 in the order
// of the paths, and the dialog may have to replace it when that side is not offered.
ConfirmDialogStruct Question(const char* first, const char* second, const char* third,
                             std::array<int, 3> exists, int delType)
{
    ConfirmDialogStruct q;
    q.firstPath = first;
    q.secondPath = second;
    q.thirdPath = third;
    q.firstExists = exists[0];
    q.secondExists = exists[1];
    q.thirdExists = exists[2];
    q.delType = delType;
    return q;
}

struct OfferCase
{
    const char* name;
    int mode;
    ConfirmDialogStruct question;
    // The first three entries stand for the sides in path order. The fourth is a choice without a
    // path of its own, expected in these rows just where at least two sides are offered.
    std::array<bool, 4> offered;
};

// Names the case in test listings.
void PrintTo(const OfferCase& c, std::ostream* os)
{
    *os << c.name;
}

// A side needs both a path and a set flag. In "three way, no second path, first flag 0" the second
// side has flag 1 but an empty path, and the first has a path but flag 0, so the third alone
// remains. The mode limits the sides further: in mode 7 the third side stays off although "/c/f"
// has flag 1, and mode 3 offers nothing even with two complete sides.
const OfferCase kOffers[] = {
    {"two way, both paths",
     1,
     Question("/a/f", "/b/f", "", {1, 1, 0}, 1),
     {true, true, false, true}},
    {"two way, no second path",
     1,
     Question("/a/f", "", "", {1, 0, 0}, 0),
     {true, false, false, false}},
    {"sync, only second path",
     7,
     Question("", "/b/f", "/c/f", {0, 1, 1}, 0),
     {false, true, false, false}},
    {"three way, flags 1 0 1",
     2,
     Question("/a/f", "/b/f", "/c/f", {1, 0, 1}, 0),
     {true, false, true, true}},
    {"three way, flags 0 0 1",
     2,
     Question("/a/f", "/b/f", "/c/f", {0, 0, 1}, 0),
     {false, false, true, false}},
    {"three way, no second path, first flag 0",
     2,
     Question("/a/f", "", "/c/f", {0, 1, 1}, 0),
     {false, false, true, false}},
    // After the third side's copy was deleted, the two left are asked for again.
    {"three way, no third path",
     2,
     Question("/a/f", "/b/f", "", {1, 1, 0}, 3),
     {true, true, false, true}},
    {"text mode offers nothing",
     3,
     Question("/a/f", "/b/f", "", {1, 1, 0}, 0),
     {false, false, false, false}},
};

class DeleteOffers : public ::testing::TestWithParam<OfferCase>
{
};

TEST_P(DeleteOffers, EnableExactlyTheSidesShownWithTheirPaths)
{
    const OfferCase& c = GetParam();
    FakeCompareWindow window(c.mode);
    CPromptDeleteFileFolder dialog(&window, c.question, nullptr);
    const wxString paths[3] = {c.question.firstPath, c.question.secondPath, c.question.thirdPath};
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(dialog.m_choice[side]->IsEnabled(), c.offered[side]) << c.name << side;
        // There are four choices but path texts for three sides, so the last pass checks the
        // choice alone. A side that is not offered must show an empty label and not its path.
        if (side < 3) {
            EXPECT_EQ(dialog.m_pathText[side]->GetLabel(),
                      c.offered[side] ? paths[side] : wxString())
                << c.name << side;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CPromptDeleteFileFolder, DeleteOffers, ::testing::ValuesIn(kOffers));

TEST(CPromptDeleteFileFolder, ProposedOfferedSideIsSelectedAndYesAnswersIt)
{
    FakeCompareWindow window(1);
    CPromptDeleteFileFolder dialog(&window, Question("/a/f", "/b/f", "", {1, 1, 0}, 1), nullptr);
    EXPECT_TRUE(dialog.m_choice[1]->GetValue());
    // The two values of 1 are unrelated: 10074 answers 1 whichever side is selected, while
    // m_delType holds the side that was proposed.
    EXPECT_EQ(RunModal(dialog, [&]() { Click(dialog, 10074); }), 1);
    EXPECT_EQ(dialog.m_delType, 1);
}

// Enter goes to the default button, which deletes nothing.
TEST(CPromptDeleteFileFolder, TheDefaultButtonIsCancel)
{
    FakeCompareWindow window(1);
    CPromptDeleteFileFolder dialog(&window, Question("/a/f", "/b/f", "", {1, 1, 0}, 1), nullptr);
    // A dialog without a default item stops the test here, before the next line would use the null
    // pointer.
    ASSERT_NE(dialog.GetDefaultItem(), nullptr);
    EXPECT_EQ(dialog.GetDefaultItem()->GetId(), 10078);
}

TEST(CPromptDeleteFileFolder, ClickingFirstThenYesToAllAnswersTwoWithSideZero)
{
    FakeCompareWindow window(1);
    CPromptDeleteFileFolder dialog(&window, Question("/a/f", "/b/f", "", {1, 1, 0}, 3), nullptr);
    EXPECT_EQ(RunModal(dialog,
                       [&]() {
                           // The side has to be picked first, because 10075 ends the box. The
                           // click replaces the proposed 3 with 0.
                           Click(dialog, 10068);
                           Click(dialog, 10075);
                       }),
              2);
    EXPECT_EQ(dialog.m_delType, 0);
}

TEST(CPromptDeleteFileFolder, AbortCancelCloseAndEscapeAnswerWithTheChosenSide)
{
    struct Case
    {
        std::function<void(CPromptDeleteFileFolder&)> act;
        int answer;
    };
    // The close box and Escape must give 4, the answer of button 10078, while 10077 has its own
    // answer 3.
    const Case cases[] = {{[](CPromptDeleteFileFolder& d) { Click(d, 10077); }, 3},
                          {[](CPromptDeleteFileFolder& d) { Click(d, 10078); }, 4},
                          {[](CPromptDeleteFileFolder& d) { d.Close(); }, 4},
                          {[](CPromptDeleteFileFolder& d) { PressKey(d, WXK_ESCAPE); }, 4}};
    for (const Case& c : cases) {
        FakeCompareWindow window(1);
        CPromptDeleteFileFolder dialog(&window, Question("/a/f", "/b/f", "", {1, 1, 0}, 0),
                                       nullptr);
        EXPECT_EQ(RunModal(dialog,
                           [&]() {
                               // Side 0 was proposed, so moving to side 1 before the box ends
                               // shows whether the user's choice is carried over.
                               Click(dialog, 10070);
                               c.act(dialog);
                           }),
                  c.answer);
        // The side is stored for the answers 3 and 4 too, so m_delType alone does not tell that a
        // delete was agreed to; the answer has to be looked at first.
        EXPECT_EQ(dialog.m_delType, 1);
    }
}

// Selecting the proposed third side of a 2-way comparison, hidden as it is, would let
// Yes delete there.
TEST(CPromptDeleteFileFolder, AProposedSideTheUserCannotSeeIsNeverAnswered)
{
    FakeCompareWindow window(1);
    // Side 2 is proposed, but in mode 1 with these flags just the first side is offered, so the
    // selection must fall back to side 0 and Yes must report that one.
    CPromptDeleteFileFolder dialog(&window, Question("/a/f", "", "", {1, 0, 0}, 2), nullptr);
    EXPECT_FALSE(dialog.m_choice[2]->GetValue());
    EXPECT_TRUE(dialog.m_choice[0]->GetValue());
    EXPECT_EQ(RunModal(dialog, [&]() { Click(dialog, 10074); }), 1);
    EXPECT_EQ(dialog.m_delType, 0);
}

TEST(CPromptDeleteFileFolder, WithNothingShownYesIsRefused)
{
    // Neither a missing window nor one in mode 3 gives the dialog a side to offer, although both
    // paths are filled in and flagged as existing.
    for (FakeCompareWindow* window : {(FakeCompareWindow*)nullptr, new FakeCompareWindow(3)}) {
        CPromptDeleteFileFolder dialog(window, Question("/a/f", "/b/f", "", {1, 1, 0}, 1), nullptr);
        EXPECT_FALSE(dialog.m_yes->IsEnabled());
        EXPECT_FALSE(dialog.m_yesToAll->IsEnabled());
        for (int side = 0; side < 4; ++side)
            EXPECT_FALSE(dialog.m_choice[side]->IsEnabled());
        // Clicking 10074 with nothing offered must end the box with 4, as Cancel does, and not
        // with 1.
        EXPECT_EQ(RunModal(dialog, [&]() { Click(dialog, 10074); }), 4);
        delete window;
    }
}

// The active window does not decide: a folder question asked while a text
// window is active must still offer the folder sides of the window that asked.
TEST(CPromptDeleteFileFolder, AnswersForTheWindowThatAsked)
{
    FakeCompareWindow asking(2);
    CPromptDeleteFileFolder dialog(&asking, Question("/a/f", "/b/f", "/c/f", {1, 1, 1}, 2),
                                   nullptr);
    // With three sides present the fourth choice is on as well, so the loop covers all four.
    for (int side = 0; side < 4; ++side)
        EXPECT_TRUE(dialog.m_choice[side]->IsEnabled());
    EXPECT_TRUE(dialog.m_choice[2]->GetValue());
}

// The question is the prompt's own, in every mode: its choices, paths and buttons and
// no word of where the item goes (the delete removes it from the disk).
TEST(CPromptDeleteFileFolder, TheQuestionHoldsOnlyItsOwnTexts)
{
    for (const int mode : {1, 2, 7}) {
        // Adds the mode to failure messages, since the same checks run three times.
        SCOPED_TRACE(mode);
        FakeCompareWindow window(mode);
        CPromptDeleteFileFolder dialog(&window, Question("/a/f", "/b/f", "/c/f", {1, 1, 1}, 0),
                                       nullptr);
        EXPECT_FALSE(dialog.GetTitle().Contains("permanently")) << dialog.GetTitle();
        // GetChildren returns direct children, so the check relies on the texts being placed on
        // the dialog itself.
        for (wxWindow* child : dialog.GetChildren()) {
            const wxString label = child->GetLabel();
            EXPECT_FALSE(label.Contains("Trash")) << label;
            EXPECT_FALSE(label.Contains("permanently")) << label;
        }
    }
}

TEST(CPromptDeleteFileFolder, LongPathsAreShortenedAndViewFullPathShowsThemWhole)
{
    // The path has 533 characters, 400 of them in a single folder name, so it has to be shortened
    // for the label.
    const wxString longPath = "/" + wxString('x', 40) + "/" + wxString('y', 400) + "/" +
                              wxString('z', 40) + "/" + wxString('w', 40) + "/file.txt";
    FakeCompareWindow window(1);
    ConfirmDialogStruct q = Question("", "", "", {1, 1, 0}, 0);
    q.firstPath = longPath;
    q.secondPath = "/b/f";
    CPromptDeleteFileFolder dialog(&window, q, nullptr);
    EXPECT_NE(dialog.m_pathText[0]->GetLabel(), longPath);
    EXPECT_NE(dialog.m_pathText[0]->GetLabel().Find("(...)/"), wxNOT_FOUND);
    ScriptedPrompts prompts;
    // The answer is scripted before the click because the message box opens inside the button's
    // handler.
    prompts.AnswerBox(wxOK);
    Click(dialog, 10076);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // The box must show the full path, not the shortened label. The second path follows after an
    // empty line.
    EXPECT_EQ(prompts.boxes[0].text, "FIRST PATH:" + longPath + "\n\nSECOND PATH:/b/f");
}

TEST(FullPathsText, HeadersFollowWhichSidesQualify)
{
    // The wording depends on whether the first side qualifies: with it a later header reads "THIRD
    // PATH:", without it "PATH THIRD:". Mode 1 ignores the third side, so the same question that
    // gives "PATH THIRD:/c" in mode 2 gives an empty text there. Flags of 0 drop a side even when
    // its path is known.
    EXPECT_EQ(FullPathsText(Question("", "/b", "/c", {0, 1, 1}, 0), 2),
              "PATH SECOND:/b\n\nPATH THIRD:/c");
    EXPECT_EQ(FullPathsText(Question("/a", "/b", "/c", {1, 0, 1}, 0), 2),
              "FIRST PATH:/a\n\nTHIRD PATH:/c");
    EXPECT_EQ(FullPathsText(Question("", "", "/c", {0, 0, 1}, 0), 2), "PATH THIRD:/c");
    EXPECT_EQ(FullPathsText(Question("", "", "/c", {0, 0, 1}, 0), 1), "");
    EXPECT_EQ(FullPathsText(Question("/a", "/b", "/c", {0, 0, 0}, 0), 2), "");
}

TEST(CPromptDeleteFileFolder, ViewFullPathWithNoQualifyingSideShowsNothing)
{
    FakeCompareWindow window(2);
    CPromptDeleteFileFolder dialog(&window, Question("/a", "/b", "/c", {0, 0, 0}, 0), nullptr);
    ScriptedPrompts prompts;
    // The text is empty here, so no message box may open, and none is scripted.
    Click(dialog, 10076);
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
