// Saving from the compare window: Save As of the pane clicked writes what iconv and a
// line-end rewrite make of the pane's text, takes the new name into the pane and its
// history and compares again; a file replaced by a save is backed up first as the
// settings say.
#include "CompareWindowFixture.h"

#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "support/Iconv.h"

#include <wx/filefn.h>

#include <regex>

namespace {

std::string Text(const std::string& end, bool finalEnd)
{
    return "Caf\xC3\xA9 cr\xC3\xA8me" + end + "\xC2\xAB\xC3\xBC\xC2\xBB\t2 \xE2\x82\xAC" + end +
           end + "int main() { return 0; }" + end + "last" + (finalEnd ? end : "");
}

struct SaveCase
{
    const char* label;
    const char* sourceEnd;
    bool finalEnd;
    int encoding;
    const char* iconvName;
    const char* mark;
    int lineEnd;
    const char* targetEnd; // nullptr: unchanged
};

const SaveCase k_cases[] = {
    {"utf8_lf_to_utf16le_crlf", "\n", true, ENC_UNICODE, "UTF-16LE", "\xFF\xFE", LE_CRLF, "\r\n"},
    {"utf8_crlf_to_utf8_lf", "\r\n", true, ENC_UTF8, "UTF-8", "", LE_LF, "\n"},
    {"utf8_lf_to_ansi_cr_unterminated", "\n", false, ENC_ANSI, "WINDOWS-1252", "", LE_CR, "\r"},
    {"utf8_crlf_to_utf16be_unchanged", "\r\n", true, ENC_UNICODE_MAC, "UTF-16BE", "\xFE\xFF",
     LE_NONE, nullptr},
};

class SaveAsTest : public CompareWindowFixture, public ::testing::WithParamInterface<SaveCase>
{
protected:
    ScriptedSaveAs* chooser = nullptr;

    void UseSaveAs(const std::string& path, int encoding, int lineEnd)
    {
        stSaveFormat format;
        format.encoding = encoding;
        format.lineEnd = lineEnd;
        auto scripted = std::make_unique<ScriptedSaveAs>(path, format);
        chooser = scripted.get();
        window->SetSaveAsChooser(std::move(scripted));
    }
    // The Save As command on the pane the user clicked last.
    void SaveAsActivePane() { window->OnFileSaveAs(window->TextController()->m_nActivePane); }
};

} // namespace

TEST_P(SaveAsTest, WritesThePaneInTheChosenEncodingAndLineEnds)
{
    const SaveCase& c = GetParam();
    const std::string text = Text(c.sourceEnd, c.finalEnd);
    const std::string a = Write("a.txt", text);
    std::string changed = text;
    changed.replace(changed.find("return 0"), 8, "return 1");
    const std::string b = Write("b.txt", changed);
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ClickRow(1, 4); // below the only difference
    const int own = w.PaneSession(1).encoding;
    const std::string target = dir.File("saved.txt");
    UseSaveAs(target, c.encoding, c.lineEnd);
    SaveAsActivePane();
    ASSERT_TRUE(WaitForComparison());

    const std::string ends =
        c.targetEnd ? std::regex_replace(text, std::regex("\r\n|\r|\n"), c.targetEnd) : text;
    EXPECT_EQ(TempDir::ReadFile(target), c.mark + Iconv(ends, "UTF-8", c.iconvName));
    EXPECT_EQ(TempDir::ReadFile(a), text);     // the file it came from stays
    EXPECT_EQ(chooser->offered.encoding, own); // the dialog offers the pane's own encoding
    EXPECT_EQ(w.PaneSession(1).path, wxString::FromUTF8(target));
    EXPECT_EQ(w.PaneHeader(1)->Combo()->FullPath(0), wxString::FromUTF8(target));
    EXPECT_EQ(frame->notebook->GetPageText(0), "saved.txt | b.txt");
    // Compared again, the first difference shows, above the row clicked before.
    EXPECT_FALSE(w.DifferenceSummary().empty());
    const std::vector<int> selected = w.PaneView(1)->GetSelectedRows();
    ASSERT_FALSE(selected.empty());
    EXPECT_LE(selected.front(), 3);
    EXPECT_TRUE(prompts.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveAsTest, ::testing::ValuesIn(k_cases),
                         [](const auto& info) { return std::string(info.param.label); });

using SaveAsRulesTest = SaveAsTest;

TEST_F(SaveAsRulesTest, SavesOnlyAPaneWithAFileAndNothingWhenCancelled)
{
    const std::string a = Write("a.txt", "1\n2\n");
    zdMDIChildFrame& w = Open(3, a);
    UseSaveAs("", ENC_UTF8, LE_NONE);
    w.OnFileSaveAs(2); // pane 2 holds no file
    EXPECT_EQ(chooser->calls, 0);
    w.OnFileSaveAs(1); // cancelled
    EXPECT_EQ(chooser->calls, 1);
    EXPECT_EQ(w.PaneSession(1).path, wxString::FromUTF8(a));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SaveAsRulesTest, KeepsTheOtherPanesUnsavedMerge)
{
    const std::string a = Write("a.txt", "1\n2\n3\n");
    const std::string b = Write("b.txt", "1\nX\n3\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    w.TextController()->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
    ASSERT_TRUE(WaitForComparison());
    ASSERT_GT(w.TextController()->m_nMerged2Of12, 0);
    const std::string target = dir.File("copy.txt");
    UseSaveAs(target, ENC_UTF8, LE_NONE);
    w.OnFileSaveAs(1);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(TempDir::ReadFile(target), "1\n2\n3\n");
    // Pane 2 still holds its merge: saving it writes the merged lines.
    EXPECT_GT(w.TextController()->m_nMerged2Of12, 0);
    UseSaveAs(dir.File("merged.txt"), ENC_UTF8, LE_NONE);
    w.OnFileSaveAs(2);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(TempDir::ReadFile(dir.File("merged.txt")), "1\n2\n3\n");
}

// Closing with a merge and answering Yes saves the merged pane over its file; the old
// file goes to its backup first, beside it or in the backup folder, or nowhere.
TEST_F(SaveAsRulesTest, AMergedFileSavedOverItselfIsBackedUpAsTheSettingsSay)
{
    const std::string backups = dir.File("backups");
    ASSERT_TRUE(wxMkdir(wxString::FromUTF8(backups)));
    struct Case
    {
        const char* label;
        bool enabled;
        std::string folder;
        std::string backup; // empty: none
    };
    const Case cases[] = {
        {"beside", true, "", dir.File("b.txt.bak")},
        {"folder", true, backups, backups + "/b.txt.bak"},
        {"off", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        settings.Settings().m_createABackupCopyOfFile = c.enabled;
        settings.Settings().m_mergeBackupPath = wxString::FromUTF8(c.folder);
        const std::string a = Write("a.txt", "1\n2\n3\n");
        const std::string b = Write("b.txt", "1\nX\n3\n");
        std::remove(dir.File("b.txt.bak").c_str());
        std::remove((backups + "/b.txt.bak").c_str());
        zdMDIChildFrame& w = Open(3, a, b);
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
        w.TextController()->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
        ASSERT_TRUE(WaitForComparison());
        UseSaveAs(b, ENC_UTF8, LE_NONE);
        prompts.AnswerBox(zdxANSWER_YES);
        ASSERT_TRUE(w.QueryClose());
        EXPECT_EQ(TempDir::ReadFile(b), "1\n2\n3\n");
        if (!c.backup.empty()) {
            EXPECT_EQ(TempDir::ReadFile(c.backup), "1\nX\n3\n");
        }
        EXPECT_FALSE(wxFileExists(wxString::FromUTF8(dir.File("b.txt.bak"))) &&
                     c.backup != dir.File("b.txt.bak"));
        wxYield(); // the save's progress texts reach the window before it goes
        frame->notebook->DeletePage(0);
        window = nullptr;
        wxYield();
    }
}

// A Save As that writes nothing (a folder path through a file, a character the chosen
// encoding cannot hold) is said, and the status says the save failed.
TEST_F(SaveAsRulesTest, ARefusedSaveAsSaysSoInTheStatusBar)
{
    const std::string a = Write("a.txt", "Ca\xC5\x82\n2\n");
    const std::string b = Write("b.txt", "Cal\n3\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    const struct
    {
        std::string target;
        int encoding;
    } cases[] = {{dir.File("a.txt/x.txt"), ENC_UTF8}, {dir.File("ansi.txt"), ENC_ANSI}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        UseSaveAs(c.target, c.encoding, LE_NONE);
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        w.OnFileSaveAs(1);
        ASSERT_TRUE(WaitForComparison());
        for (int pass = 0; pass < 10; ++pass)
            wxYield();
        EXPECT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(frame->Status(zdxCompareWindowOwner::kStatusResult),
                  "The save failed: " + wxString::FromUTF8(c.target) + " was not written.");
        EXPECT_FALSE(TempDir::Exists(c.target));
        EXPECT_EQ(w.PaneSession(1).path, wxString::FromUTF8(a));
    }
}
