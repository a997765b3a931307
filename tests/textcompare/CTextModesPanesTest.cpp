// Commands that change what a text comparison shows: reading a pane in another
// encoding, swapping panes in 2-way and 3-way, the manual alignment points, and the
// display names the path boxes take after a comparison. Each runs the real
// comparison of files on disk.
#include "textcompare/CTextModesLoadFakes.h"

#include "services/zdxResult.h"
#include "textcompare/CUndoRedo.h"

namespace {

class CTextModesPanesTest : public TextModesLoadFixture
{
protected:
    void Panes(int threeWay, std::vector<std::string> contents)
    {
        Build(threeWay);
        for (std::size_t i = 0; i < contents.size(); ++i) {
            paths.push_back(Write("pane" + std::to_string(i + 1) + ".txt", contents[i]));
            ASSERT_EQ(1, Load(static_cast<int>(i) + 1, paths.back()));
        }
        Compare();
    }
    std::vector<std::string> paths;
};

TEST_F(CTextModesPanesTest, AnEncodingChangeReadsThePaneAgainAndCompares)
{
    Panes(0, {"caf\xE9\r\nx\r\n", "caf\xC3\xA9\r\nx\r\n"});
    ASSERT_NE(2, host->panes[0].encoding); // Latin-1 bytes are not UTF-8
    ASSERT_EQ(2, host->panes[1].encoding);
    RunCompare([this] { modes->ChangeCode(1, 2, 1); });
    EXPECT_EQ(2u, modes->m_pFile1->m_nEncoding);
    EXPECT_EQ(2, host->panes[0].encoding);
    EXPECT_EQ(2, load->icons[0]);
    EXPECT_NE("caf\xC3\xA9", Line(0, 1));
    EXPECT_EQ(0, modes->m_bSame12);

    RunCompare([this] { modes->ChangeCode(1, 0, 1); });
    EXPECT_EQ("caf\xC3\xA9", Line(0, 1));
    EXPECT_EQ(1, modes->m_bSame12);
    EXPECT_EQ(0, host->panes[0].encoding);
}

TEST_F(CTextModesPanesTest, TheSameEncodingReadsNothingButActivatesThePane)
{
    Panes(1, {"a\n", "a\n", "b\n"});
    CTextFile* before = modes->m_pFile3;
    modes->m_nActivePair = 1;
    modes->m_nActivePane = 1;
    modes->ChangeCode(3, host->panes[2].encoding, 1);
    EXPECT_EQ(before, modes->m_pFile3);
    EXPECT_EQ(2, modes->m_nActivePair);
    EXPECT_EQ(3, modes->m_nActivePane);
    EXPECT_FALSE(host->compareRunning);
}

TEST_F(CTextModesPanesTest, PendingMergesOfTheActivePairAreAskedAbout)
{
    Panes(1, {"a\n", "a\n", "b\n"});
    // Merges only in pair 2-3: a change in pane 1 asks nothing.
    modes->m_nMerged3 = 1;
    RunCompare([this] { modes->ChangeCode(1, 1, 1); });
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(1, modes->m_nMerged3);

    modes->m_nMerged2Of12 = 2;
    prompts.AnswerBox(zdxANSWER_CANCEL);
    CTextFile* before = modes->m_pFile1;
    modes->ChangeCode(1, 2, 1);
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("One or both files have been changed.  Do you want to save files before "
                       "this operation?\nIf you answer 'NO', all merges will be lost!"),
              prompts.boxes[0].text);
    EXPECT_EQ(before, modes->m_pFile1);
    EXPECT_EQ(2, modes->m_nMerged2Of12);

    prompts.AnswerBox(zdxANSWER_NO);
    RunCompare([this] { modes->ChangeCode(1, 2, 1); });
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_EQ(1, modes->m_nMerged3);
    EXPECT_EQ(2u, modes->m_pFile1->m_nEncoding);
}

TEST_F(CTextModesPanesTest, PaneThreeOfTwoWayIsNeverRead)
{
    Panes(0, {"a\n", "b\n"});
    modes->ChangeCode(3, 1, 1);
    EXPECT_EQ(2, modes->m_nActivePair);
    EXPECT_FALSE(host->compareRunning);
    EXPECT_TRUE(modes->m_pFile3->GetFilePath().empty());
}

TEST_F(CTextModesPanesTest, SwappingTwoWayPanesCarriesTheirFilesAndState)
{
    Panes(0, {"a\nb\n", "a\nc\nd\n"});
    host->panes[0].encoding = 0;
    host->panes[1].remote = true;
    host->panes[1].remotePath = wxS("ftp://host/right.txt");
    ASSERT_NE(nullptr, modes->GetUndoStore());
    RunCompare([this] { EXPECT_EQ(1, modes->FlipFrames(1, 2)); });
    EXPECT_EQ(wxString(paths[1]), host->panes[0].path);
    EXPECT_EQ(wxString(paths[0]), host->panes[1].path);
    EXPECT_TRUE(host->panes[0].remote);
    EXPECT_EQ(wxS("ftp://host/right.txt"), load->boxes[0].shown);
    EXPECT_EQ(wxString(paths[0]), load->boxes[1].shown);
    EXPECT_EQ(wxString(paths[1]), modes->m_pFile1->GetFilePath());
    EXPECT_EQ("c", Line(0, 2));
    EXPECT_EQ("b", Line(1, 2));
    EXPECT_EQ(4, modes->m_nLines1);
    EXPECT_EQ(3, modes->m_nLines2);
    EXPECT_EQ(2, host->session.linesA);
    EXPECT_EQ(1, host->session.linesB);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}}), load->flips);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{12, 7}}), load->bookmarkMoves);
    EXPECT_EQ(1, load->flipFocusNoted);
    EXPECT_EQ(nullptr, modes->PeekUndoRedo());
}

TEST_F(CTextModesPanesTest, SwappingOuterPanesOfThreeWayComparesTheNewPairs)
{
    Panes(1, {"a\n", "a\nb\n", "a\nb\nc\n"});
    EXPECT_EQ(1, modes->m_bSame12 ? 0 : 1);
    RunCompare([this] { EXPECT_EQ(1, modes->FlipFrames(1, 3)); });
    EXPECT_EQ(wxString(paths[2]), host->panes[0].path);
    EXPECT_EQ(wxString(paths[0]), host->panes[2].path);
    EXPECT_EQ("c", Line(0, 3));
    EXPECT_EQ(1, modes->m_pTextWrapper->GetRealCount(3) == 2 ? 1 : 0);
    ASSERT_NE(nullptr, modes->m_pResult23);
    const change_info* block = modes->m_pResult23->GetList(0);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ('d', block->m_kind); // pane 3 lacks the middle file's second line now
}

TEST_F(CTextModesPanesTest, CancellingTheSaveQuestionOfASwapMovesNothing)
{
    Panes(0, {"a\n", "b\n"});
    modes->m_nMerged1 = 1;
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_EQ(0, modes->FlipFrames(1, 2));
    EXPECT_EQ(wxString(paths[0]), host->panes[0].path);
    EXPECT_EQ(1, modes->m_nMerged1);
    EXPECT_TRUE(load->flips.empty());
    EXPECT_EQ(0, modes->FlipFrames(2, 3)); // no pane 3 in 2-way
    host->compareRunning = true;
    EXPECT_EQ(0, modes->FlipFrames(1, 2));
    host->compareRunning = false;
}

TEST_F(CTextModesPanesTest, AlignmentPointsForceTheLinesToCorrespond)
{
    Panes(0, {"a\nb\nc\n", "b\nc\nb\nc\n"});
    auto rowOf = [this](int slot, int line) {
        return modes->m_pTextWrapper->GetVirtualLineNum(static_cast<unsigned char>(slot), line);
    };
    ASSERT_EQ(rowOf(0, 2), rowOf(1, 3)); // b stands opposite the second b
    // A point in pane 1 alone waits for its partner.
    modes->m_nActivePane = 1;
    load->caretSlot = 0;
    load->caretRow = rowOf(0, 2);
    modes->AlignManually();
    EXPECT_EQ(2, load->alignment[0]);
    EXPECT_FALSE(host->compareRunning);
    EXPECT_FALSE(load->alignmentPending);

    modes->m_nActivePane = 2;
    load->caretSlot = 1;
    load->caretRow = rowOf(1, 1);
    RunCompare([this] { modes->AlignManually(); });
    EXPECT_EQ(1, load->alignment[1]);
    EXPECT_TRUE(load->alignmentPending);
    EXPECT_EQ(rowOf(0, 2), rowOf(1, 1)); // now opposite the first b
    EXPECT_EQ(rowOf(0, 3), rowOf(1, 2));

    RunCompare([this] { modes->ResetAlignment(); });
    EXPECT_EQ(-1, load->alignment[0]);
    EXPECT_EQ(-1, load->alignment[1]);
    EXPECT_EQ(rowOf(0, 2), rowOf(1, 3));
    modes->ResetAlignment(); // no point set: no comparison
    EXPECT_FALSE(host->compareRunning);
}

TEST_F(CTextModesPanesTest, APaddingRowAlignsTheNearestLineAbove)
{
    Panes(0, {"a\nb\nc\n", "a\nc\n"});
    // Row 2 of pane 2 is the padding opposite b.
    ASSERT_EQ(0, modes->m_pTextWrapper->GetRealLineNum(1, 2));
    modes->m_nActivePane = 2;
    load->caretSlot = 1;
    load->caretRow = 2;
    modes->AlignManually();
    EXPECT_EQ(1, load->alignment[1]);
    EXPECT_FALSE(host->compareRunning); // pane 1 and 3 have no point yet
}

TEST_F(CTextModesPanesTest, BoxesShowTheDisplayNamesAfterAComparison)
{
    Panes(1, {"a\n", "a\n", "a\n"});
    host->panes[0].urlDownload = true;
    host->panes[0].pageName = wxS("http://example.com/");
    load->boxes[1].shown.clear();
    host->panes[2].hasTitle = true;
    host->panes[2].title = wxS("Theirs");
    modes->enable_but(0);
    EXPECT_EQ(wxS("http://example.com/"), load->boxes[0].shown);
    EXPECT_EQ(wxString(paths[1]), load->boxes[1].shown);
    EXPECT_EQ(wxS("Theirs"), load->boxes[2].shown);
    EXPECT_FALSE(load->codeButtons[2]);
}

TEST_F(CTextModesPanesTest, TheCompareFontIsAppliedOnlyWhenItChanged)
{
    Build(1);
    modes->OnFontChanged(true);
    EXPECT_EQ(std::vector<wxString>{wxS("DejaVu Sans Mono 10")}, load->appliedFonts);
    EXPECT_TRUE(load->fontThreeWay);
    EXPECT_EQ(1, load->widthClears);
    // A theme change that keeps the font touches nothing.
    modes->OnFontChanged(true);
    EXPECT_EQ(1u, load->appliedFonts.size());
    EXPECT_EQ(1, load->widthClears);
    // Without a window the font is only remembered.
    load->compareFont = wxS("DejaVu Sans Mono 12");
    modes->OnFontChanged(false);
    EXPECT_EQ(1u, load->appliedFonts.size());
    EXPECT_EQ(1, load->widthClears);
    modes->OnFontChanged(true);
    EXPECT_EQ(1u, load->appliedFonts.size());
}

} // namespace
