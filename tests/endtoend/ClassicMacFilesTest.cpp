// Files whose lines end in a lone CR, as classic Mac editors wrote them, in UTF-8 and
// in Mac Roman (made by iconv): the status counts what GNU diff lists for the same
// lines with LF ends, the panes show the lines, every block of the second merged into
// the first saves the second's bytes, and Save As in UTF-8 with LF line ends writes
// what iconv and a line-end rewrite make of the file.
#include "ChosenSaveAs.h"
#include "EndToEndFixture.h"
#include "GnuDiff.h"

#include "comparewindow/zdxTextCompareFrm.h"
#include "support/Iconv.h"

#include <wx/button.h>

#include <algorithm>
#include <memory>

namespace {

struct MacForm
{
    const char* name;
    const char* encoding; // iconv's name
    const char* label;    // of the pane's encoding button
};

const MacForm kMacForms[] = {{"Utf8", "UTF-8", "UTF-8 Mac"}, {"MacRoman", "MACINTOSH", "Mac"}};

std::string WithCr(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

class ClassicMacFiles : public EndToEnd, public ::testing::WithParamInterface<MacForm>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText = Fixture("changelog-old.txt");
        secondText = Fixture("changelog-new.txt");
        first = Put("first.txt", Encoded(firstText));
        second = Put("second.txt", Encoded(secondText));
        hunks = GnuDiffHunks(Put("first.lf", firstText), Put("second.lf", secondText));
    }
    // The text (UTF-8, LF line ends) as the form's file holds it.
    std::string Encoded(const std::string& text) const
    {
        return Iconv(WithCr(text), "UTF-8", GetParam().encoding);
    }
    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};

TEST_P(ClassicMacFiles, StatusCountsWhatGnuDiffListsAndThePanesShowTheLines)
{
    zdxSessionPage& page = Compared({first, second});
    const DiffCounts expected = CountsOf(hunks);
    ASSERT_GE(expected.blocks, 5);
    EXPECT_EQ(Status(), PairStatus(1, expected));
    // The Mac family holds each CR as CR LF.
    std::string shown = PaneText(page, 1);
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    EXPECT_EQ(shown, firstText);
    EXPECT_EQ(page.PaneHeader(1)->CodeTip(), GetParam().label);
}

TEST_P(ClassicMacFiles, EveryBlockOfTheSecondMergedIntoTheFirstSavesTheSecondsBytes)
{
    zdxSessionPage& page = Compared({first, second});
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), Encoded(secondText));
    EXPECT_EQ(TempDir::ReadFile(second), Encoded(secondText));
}

TEST_P(ClassicMacFiles, SavedAsUtf8WithLfLineEndsItIsWhatIconvMakesOfIt)
{
    zdxSessionPage& page = Compared({first, second});
    const std::string target = files.File("saved.txt");
    stSaveFormat format;
    format.encoding = ENC_UTF8;
    format.lineEnd = LE_LF;
    page.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(target, format));
    Click(*page.PaneView(1), 40, 5);
    ASSERT_TRUE(Run(page, kSaveAs));
    EXPECT_EQ(TempDir::ReadFile(target), firstText);
}

INSTANTIATE_TEST_SUITE_P(Forms, ClassicMacFiles, ::testing::ValuesIn(kMacForms),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
