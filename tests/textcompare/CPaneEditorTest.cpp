// In-place edits of a text pane through the compare window's editing entry points,
// over files on disk loaded and compared by the real controller: the saved bytes equal
// the same edit made by Python on the file, k edits and k undos give the file's own
// bytes back, and after an edit the comparison counts the lines GNU diff lists.
#include "textcompare/CPaneEditor.h"
#include "../diff/CDiffTestSupport.h"
#include "platform/Process.h"
#include "services/zdxCompareOwnerFake.h"
#include "support/Iconv.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CEditUndoList.h"
#include "textcompare/CTextModesLoadFakes.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/stSaveFormat.h"
#include "textcompare/zdxEditLines.h"

#include <functional>
#include <tuple>

namespace {

// The edits done by Python on the decoded text, in turn: each replaces the characters
// from (line a, column a) to (line b, column b) by text; lines end after LF, CR LF or a
// lone CR, and a negative column counts back into the line end before the line.
const char* const k_oracle = R"(
import re, sys
src, dst, enc = sys.argv[1:4]
data = open(src, 'rb').read().decode(enc)
edits = sys.argv[4:]
for k in range(0, len(edits), 5):
    la, ca, lb, cb, text = edits[k:k + 5]
    lines = re.findall(r'[^\r\n]*(?:\r\n|\r|\n)|[^\r\n]+$', data)
    def offset(line, col):
        return sum(len(l) for l in lines[:int(line) - 1]) + int(col)
    a, b = offset(la, ca), offset(lb, cb)
    data = data[:a] + bytes.fromhex(text).decode('utf-8') + data[b:]
open(dst, 'wb').write(data.encode(enc))
)";

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

struct FileKind
{
    const char* label;
    const char* end;
    bool finalEnd;
    const char* iconvName; // the file's encoding
    const char* pythonName;
    const char* mark;
};

const FileKind k_kinds[] = {
    {"utf8_lf", "\n", true, "UTF-8", "utf-8", ""},
    {"utf8_crlf", "\r\n", true, "UTF-8", "utf-8", ""},
    {"utf8_lf_unterminated", "\n", false, "UTF-8", "utf-8", ""},
    {"utf8_crlf_unterminated", "\r\n", false, "UTF-8", "utf-8", ""},
    {"utf16le_crlf", "\r\n", true, "UTF-16LE", "utf-16-le", "\xFF\xFE"},
    {"utf16be_lf_unterminated", "\n", false, "UTF-16BE", "utf-16-be", "\xFE\xFF"},
};

// Five lines of UTF-8: accents, a tab, a three-byte character, an empty line.
std::string KindText(const FileKind& kind)
{
    const std::string e = kind.end;
    return "Caf\xC3\xA9 cr\xC3\xA8me" + e + "\xC2\xAB\xC3\xBC\xC2\xBB\t2 \xE2\x82\xAC" + e + e +
           "int main() { return 0; }" + e + "last" + (kind.finalEnd ? e : "");
}

std::string Encoded(const FileKind& kind, const std::string& utf8)
{
    return kind.mark + Iconv(utf8, "UTF-8", kind.iconvName);
}

// One edit: what the editor is asked, and the same edit as a character range for the
// oracle (line end of a line counted as its length in characters: 1 or 2).
struct EditCase
{
    const char* label;
    std::function<bool(CPaneEditor&, const FileKind&, stEditCaret&)> edit;
    std::function<void(const FileKind&, int& la, int& ca, int& lb, int& cb, std::string& text)>
        oracle;
    int caretLine;
    int caretCol;
};

int EndLength(const FileKind& kind)
{
    return static_cast<int>(std::string(kind.end).size());
}

std::vector<EditCase> EditCases()
{
    using K = const FileKind&;
    return {
        {"TypeInsideLine",
         [](CPaneEditor& e, K, stEditCaret& c) {
             return e.Type({0, 1, 4, 1, 4}, "\xC3\xBC", c);
         },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 1, ca = cb = 4, t = "\xC3\xBC";
         },
         1, 5},
        {"TypeOverSelection",
         [](CPaneEditor& e, K, stEditCaret& c) {
             return e.Type({0, 2, 1, 2, 3}, "x", c);
         },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 2, ca = 1, cb = 3, t = "x";
         },
         2, 2},
        {"TypeOverLinesTwoToFour",
         [](CPaneEditor& e, K, stEditCaret& c) {
             return e.Type({0, 2, 2, 4, 3}, "#", c);
         },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = 2, ca = 2, lb = 4, cb = 3, t = "#";
         },
         2, 3},
        {"EnterInsideLine", [](CPaneEditor& e, K, stEditCaret& c) { return e.Enter(0, 4, 3, c); },
         [](K k, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 4, ca = cb = 3, t = k.end;
         },
         5, 0},
        {"EnterAtEndOfLastLine",
         [](CPaneEditor& e, K, stEditCaret& c) { return e.Enter(0, 5, 4, c); },
         [](K k, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 5, ca = cb = 4, t = k.end;
         },
         6, 0},
        {"EnterAtColumnZero", [](CPaneEditor& e, K, stEditCaret& c) { return e.Enter(0, 1, 0, c); },
         [](K k, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 1, ca = cb = 0, t = k.end;
         },
         2, 0},
        {"BackspaceJoinsThePreviousLine",
         [](CPaneEditor& e, K, stEditCaret& c) { return e.Backspace(0, 4, 0, c); },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = 3, ca = 0, lb = 4, cb = 0, t.clear(); // line 3 is empty
         },
         3, 0},
        {"BackspaceInsideLine",
         [](CPaneEditor& e, K, stEditCaret& c) { return e.Backspace(0, 2, 3, c); },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 2, ca = 2, cb = 3, t.clear();
         },
         2, 2},
        {"DeleteJoinsTheNextLine",
         [](CPaneEditor& e, K, stEditCaret& c) { return e.Delete(0, 1, 10, c); },
         [](K k, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 1, ca = 10, cb = 10 + EndLength(k), t.clear();
         },
         1, 10},
        // A caret Go To put past a line's text works at the text's end.
        {"TypeAtACaretPastTheText",
         [](CPaneEditor& e, K, stEditCaret& c) {
             return e.Type({0, 1, 15, 1, 15}, "x", c);
         },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 1, ca = cb = 10, t = "x";
         },
         1, 11},
        {"EnterAtACaretPastTheText",
         [](CPaneEditor& e, K, stEditCaret& c) { return e.Enter(0, 1, 15, c); },
         [](K k, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 1, ca = cb = 10, t = k.end;
         },
         2, 0},
        {"BackspaceAtACaretPastTheText",
         [](CPaneEditor& e, K, stEditCaret& c) { return e.Backspace(0, 1, 15, c); },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 1, ca = 9, cb = 10, t.clear();
         },
         1, 9},
        {"PasteTwoLinesInsideLine",
         [](CPaneEditor& e, K k, stEditCaret& c) {
             return e.Type({0, 4, 4, 4, 4}, std::string("one") + k.end + "two", c);
         },
         [](K k, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = lb = 4, ca = cb = 4, t = std::string("one") + k.end + "two";
         },
         5, 3},
        {"CutLinesTwoAndThree",
         [](CPaneEditor& e, K, stEditCaret& c) {
             std::string cut;
             return e.Remove({0, 2, 0, 4, 0}, zdxRemoveKind::kCut, cut, c);
         },
         [](K, int& la, int& ca, int& lb, int& cb, std::string& t) {
             la = 2, ca = 0, lb = 4, cb = 0, t.clear();
         },
         2, 0},
    };
}

// One edit as the oracle makes it.
struct OracleEdit
{
    int la, ca, lb, cb;
    std::string text;
};

struct OracleCase
{
    const FileKind* kind;
    const EditCase* edit;
    bool large; // compared in large mode
};

std::vector<OracleCase> OracleCases()
{
    static const std::vector<EditCase> edits = EditCases();
    std::vector<OracleCase> out;
    for (const bool large : {false, true})
        for (const FileKind& kind : k_kinds)
            for (const EditCase& edit : edits)
                out.push_back({&kind, &edit, large});
    return out;
}

// A window's undo list answering the controller's edit-undo questions.
class EditingHostFake : public TextModesHostFake
{
public:
    using TextModesHostFake::TextModesHostFake;
    unsigned GetUndoFrames() const override { return undo.GetUndoFrames(); }
    int GetEditUndoCount() const override { return undo.Count(); }
    void RemoveFileFromUndo(int slot) override
    {
        undo.RemoveFileFromUndo(static_cast<unsigned char>(slot));
    }
    bool UndoItemFromList() override { return editor && editor->Undo(); }
    void ClearUndoLines() override { undo.ClearUndoLines(); }

    CEditUndoList undo;
    CPaneEditor* editor = nullptr;
};

class PaneEditFixture : public TextModesLoadFixture
{
protected:
    std::unique_ptr<TextModesHostFake> CreateHost(int compareMode) override
    {
        auto editing = std::make_unique<EditingHostFake>(compareMode, wxString(dir.Path()));
        editHost = editing.get();
        return editing;
    }
    // Files of any size are then compared in large mode.
    void ForceLargeMode() { largeMemory = std::make_unique<ScopedMemoryInfo>(1000, 8ull << 30); }
    void Start(const std::string& first, const std::string& second)
    {
        Build(0);
        left = Write("left.txt", first);
        ASSERT_EQ(1, Load(1, left));
        ASSERT_EQ(1, Load(2, Write("right.txt", second)));
        Compare();
        ASSERT_TRUE(modes->m_pTextWrapper->GetInited());
        ASSERT_EQ(largeMemory != nullptr, modes->m_pTextWrapper->IsLarge() != 0);
        editor = std::make_unique<CPaneEditor>(*modes->m_pTextWrapper, editHost->undo);
        editHost->editor = editor.get();
    }
    // The bytes the left pane would save now, its edit-undo records kept.
    std::string LeftBytes()
    {
        const std::string target = dir.File("written.txt");
        CTextFile* file = modes->GetFile(1);
        const unsigned char pane = file->m_nPane;
        file->m_nPane = 0; // the writer takes it as the slot
        EXPECT_EQ(1, modes->m_pTextWrapper->FromUTF8_Convertor(file, wxString(target).wc_str(),
                                                               host->panes[0].encoding));
        file->m_nPane = pane;
        return TempDir::ReadFile(target);
    }
    // Saves the left pane as the user does, which ends its edit undo.
    std::string SaveLeft()
    {
        const std::string target = dir.File("saved.txt");
        int status = 0;
        int answer = 0;
        const stSaveFormat format{host->panes[0].encoding, LE_NONE};
        EXPECT_EQ(1, modes->SaveFileAs(host->panes[0].path, wxString(target), 1, status, &answer,
                                       true, false, false, &format));
        return TempDir::ReadFile(target);
    }
    std::string Oracle(const FileKind& kind, int la, int ca, int lb, int cb,
                       const std::string& text)
    {
        return Oracle(kind, {{la, ca, lb, cb, text}});
    }
    std::string Oracle(const FileKind& kind, const std::vector<OracleEdit>& edits)
    {
        const std::string out = dir.File("oracle.txt");
        const std::string script = dir.File("oracle.py");
        TempDir::WriteFile(script, k_oracle);
        // Python decodes UTF-16 without the byte-order mark: the mark is put back after.
        const std::string bare = dir.File("bare.txt");
        TempDir::WriteFile(bare, TempDir::ReadFile(left).substr(std::string(kind.mark).size()));
        std::vector<std::string> argv = {"/usr/bin/python3", script, bare, out, kind.pythonName};
        for (const OracleEdit& edit : edits)
            for (const std::string& arg :
                 {std::to_string(edit.la), std::to_string(edit.ca), std::to_string(edit.lb),
                  std::to_string(edit.cb), Hex(edit.text)})
                argv.push_back(arg);
        const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
        EXPECT_EQ(0, run.exitStatus) << (run.err.empty() ? "" : run.err.front());
        return kind.mark + TempDir::ReadFile(out);
    }

    std::unique_ptr<ScopedMemoryInfo> largeMemory;
    EditingHostFake* editHost = nullptr;
    std::unique_ptr<CPaneEditor> editor;
    std::string left;
};

class CPaneEditorOracle : public PaneEditFixture, public ::testing::WithParamInterface<OracleCase>
{
};

TEST_P(CPaneEditorOracle, SavedBytesArePythonsEditAndUndoGivesTheFileBack)
{
    const FileKind& kind = *GetParam().kind;
    const EditCase& edit = *GetParam().edit;
    const std::string original = Encoded(kind, KindText(kind));
    if (GetParam().large)
        ForceLargeMode();
    Start(original, "other\n");
    stEditCaret caret;
    ASSERT_TRUE(edit.edit(*editor, kind, caret));
    EXPECT_EQ(edit.caretLine, caret.line);
    EXPECT_EQ(edit.caretCol, caret.col);
    int la = 0, ca = 0, lb = 0, cb = 0;
    std::string text;
    edit.oracle(kind, la, ca, lb, cb, text);
    const std::string expected = Oracle(kind, la, ca, lb, cb, text);
    EXPECT_EQ(expected, LeftBytes());
    EXPECT_EQ(1u, editHost->GetUndoFrames());

    ASSERT_TRUE(editor->Undo());
    EXPECT_FALSE(editor->Undo());
    EXPECT_EQ(original, SaveLeft());
}

INSTANTIATE_TEST_SUITE_P(Files, CPaneEditorOracle, ::testing::ValuesIn(OracleCases()),
                         [](const ::testing::TestParamInfo<OracleCase>& info) {
                             return std::string(info.param.kind->label) + "_" +
                                    info.param.edit->label + (info.param.large ? "_large" : "");
                         });

} // namespace

namespace {

const char* const k_source = "#include <stdio.h>\n"
                             "\n"
                             "int main(void)\n"
                             "{\n"
                             "\tprintf(\"hello\\n\");\n"
                             "\treturn 0;\n"
                             "}\n";

// Each case runs on a comparison in memory and on one in large mode.
class CPaneEditorTest : public PaneEditFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            ForceLargeMode();
    }
    // Real lines of a slot whose rows the comparison marks as differing.
    int DifferingLines(unsigned char slot)
    {
        int count = 0;
        CMainTextWrapper& wrapper = *modes->m_pTextWrapper;
        for (int row = 1; row <= wrapper.GetAllCount(slot); ++row) {
            unsigned char type = 0;
            unsigned real = 0;
            int last = 0;
            // The large store's row types carry its edit bits above the kind.
            if (wrapper.GetLineData(slot, row, 0, 0, &type, &real, &last) && (type & 7) != 0)
                ++count;
        }
        return count;
    }
    // Compares the panes' tables again, as they stand after the edits.
    void CompareTables()
    {
        modes->m_bReconvert = 0;
        Compare();
    }
    // A 3-way comparison of three copies of the source; the middle file's path.
    std::string StartThreeWay()
    {
        Build(1);
        const std::string middle = Write("middle.txt", k_source);
        EXPECT_EQ(1, Load(1, Write("first.txt", k_source)));
        EXPECT_EQ(1, Load(2, middle));
        EXPECT_EQ(1, Load(3, Write("third.txt", k_source)));
        Compare();
        EXPECT_EQ(largeMemory != nullptr, modes->m_pTextWrapper->IsLarge() != 0);
        editor = std::make_unique<CPaneEditor>(*modes->m_pTextWrapper, editHost->undo);
        editHost->editor = editor.get();
        return middle;
    }
};

TEST_P(CPaneEditorTest, KEditsThenKUndosSaveTheFileBytes)
{
    Start(k_source, k_source);
    stEditCaret caret;
    std::string cut;
    ASSERT_TRUE(editor->Type({0, 3, 4, 3, 8}, "start", caret));
    ASSERT_TRUE(editor->Enter(0, 5, 1, caret));
    ASSERT_TRUE(editor->Backspace(0, 2, 0, caret));
    ASSERT_TRUE(editor->Delete(0, 1, 18, caret));
    ASSERT_TRUE(editor->Remove({0, 2, 2, 4, 3}, zdxRemoveKind::kCut, cut, caret));
    ASSERT_TRUE(editor->Type({0, 1, 0, 1, 0}, "// one\n// two\n", caret));
    EXPECT_EQ(1u, editHost->GetUndoFrames());
    EXPECT_NE(std::string(k_source), LeftBytes());
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(editor->Undo()) << k;
    EXPECT_FALSE(editor->Undo());
    EXPECT_EQ(0u, editHost->GetUndoFrames());
    EXPECT_EQ(std::string(k_source), SaveLeft());
}

TEST_P(CPaneEditorTest, CopyCollectsWithoutChangingAndCutCollectsWhatGoes)
{
    Start(k_source, k_source);
    stEditCaret caret;
    std::string collected;
    ASSERT_TRUE(editor->Remove({0, 3, 4, 5, 2}, zdxRemoveKind::kCopy, collected, caret));
    EXPECT_EQ("main(void)\n{\n\tp", collected);
    EXPECT_EQ(0, editHost->undo.Count());
    EXPECT_EQ(std::string(k_source), LeftBytes());
    ASSERT_TRUE(editor->Remove({0, 3, 4, 5, 2}, zdxRemoveKind::kCut, collected, caret));
    EXPECT_EQ("main(void)\n{\n\tp", collected);
    EXPECT_EQ(3, caret.line);
    EXPECT_EQ(4, caret.col);
    EXPECT_EQ(std::string(k_source).replace(24, 15, ""), LeftBytes());
}

// A copy while the show mode hides some lines passes them over; a hidden first line
// leaves the next one to be taken whole, a hidden last line leaves nothing of it.
TEST_P(CPaneEditorTest, CopyPassesOverTheLinesNotShown)
{
    Start(k_source, k_source);
    stEditCaret caret;
    std::string collected;
    const auto odd = [](int line) { return line % 2 == 1; };
    ASSERT_TRUE(editor->Remove({0, 3, 4, 5, 2}, zdxRemoveKind::kCopy, collected, caret, odd));
    EXPECT_EQ("main(void)\n\tp", collected);
    const auto even = [](int line) { return line % 2 == 0; };
    ASSERT_TRUE(editor->Remove({0, 3, 4, 5, 2}, zdxRemoveKind::kCopy, collected, caret, even));
    EXPECT_EQ("{\n", collected);
    EXPECT_EQ(std::string(k_source), LeftBytes());
}

TEST_P(CPaneEditorTest, RangesOutsideThePaneChangeNothing)
{
    Start(k_source, k_source);
    stEditCaret caret;
    EXPECT_FALSE(editor->Type({0, 0, 0, 1, 0}, "x", caret));
    EXPECT_FALSE(editor->Type({0, 3, 0, 99, 0}, "x", caret));
    EXPECT_FALSE(editor->Type({0, 4, 0, 3, 0}, "x", caret));
    EXPECT_FALSE(editor->Backspace(0, 1, 0, caret));
    EXPECT_FALSE(editor->Delete(0, 8, 0, caret)); // the empty line after the last line end
    EXPECT_FALSE(editor->Type({0, 1, 0, 1, 0}, "", caret));
    EXPECT_EQ(0, editHost->undo.Count());
    EXPECT_EQ(std::string(k_source), LeftBytes());
}

TEST_P(CPaneEditorTest, ChangedLinesAfterAnEditAreThoseGnuDiffLists)
{
    Start(k_source, k_source);
    stEditCaret caret;
    ASSERT_TRUE(editor->Type({0, 5, 9, 5, 14}, "bye", caret));
    ASSERT_TRUE(editor->Enter(0, 6, 10, caret));
    ASSERT_TRUE(editor->Type({0, 2, 0, 2, 0}, "#include <stdlib.h>\n", caret));
    CompareTables();
    const GnuDiffCount gnu = GnuDiffListed(LeftBytes(), k_source, false);
    ASSERT_GE(gnu.first, 0);
    EXPECT_EQ(gnu.first, DifferingLines(0));
    EXPECT_EQ(gnu.second, DifferingLines(1));
}

// The controller's Undo takes back the edits one action at a time, and an edit's undo
// leaves the merge undo state as it was: nothing turns merge undo on.
TEST_P(CPaneEditorTest, ControllerUndoTakesEditsBackAndLeavesMergeUndoAlone)
{
    Start("a\nb\nc\n", "a\nB\nc\n");
    modes->InitUndoRedo();
    stEditCaret caret;
    ASSERT_TRUE(editor->Type({0, 1, 1, 1, 1}, "x", caret));
    ASSERT_TRUE(editor->Enter(0, 3, 0, caret));
    modes->EditMergeUndoRedo();
    EXPECT_EQ("ax\nb\nc\n", LeftBytes());
    EXPECT_EQ(0, modes->TestUndoEnable());
    modes->EditMergeUndoRedo();
    EXPECT_EQ("a\nb\nc\n", LeftBytes());
    EXPECT_EQ(0, modes->TestUndoEnable());
    EXPECT_EQ(0, modes->GetUndoStore()->Count());
    EXPECT_EQ(0, editHost->undo.Count());
}

// Saving a pane drops its edit records only.
TEST_P(CPaneEditorTest, SavingAPaneEndsTheUndoOfItsEditsOnly)
{
    Start(k_source, k_source);
    stEditCaret caret;
    ASSERT_TRUE(editor->Type({0, 1, 0, 1, 0}, "x", caret));
    ASSERT_TRUE(editor->Type({1, 1, 0, 1, 0}, "y", caret));
    EXPECT_EQ(3u, editHost->GetUndoFrames());
    SaveLeft();
    EXPECT_EQ(2u, editHost->GetUndoFrames());
    EXPECT_EQ(std::string("x") + k_source, TempDir::ReadFile(dir.File("saved.txt")));
}

// Saving the middle file copies it into the table of the other pair while the rows
// stand; lines deleted from it then leave the lines below them on their rows.
TEST_P(CPaneEditorTest, LinesDeletedFromTheSavedMiddleFileKeepTheOtherPairsRows)
{
    const std::string middle = StartThreeWay();
    stEditCaret caret;
    // An edit of the first file left unsaved: the saved files are not read again.
    ASSERT_TRUE(editor->Type({0, 1, 0, 1, 0}, "y", caret));
    modes->m_nActivePair = 1;
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(host->panes[1].path, host->panes[1].path, 2, status, &answer,
                                   true, false, false));
    std::string collected;
    ASSERT_TRUE(editor->Remove({1, 2, 0, 5, 0}, zdxRemoveKind::kDelete, collected, caret));
    const std::unique_ptr<zdxEditLines> store = editor->EditLines();
    const CTextRangeEdit lines(*store, editHost->undo);
    std::string table;
    for (int line = 1; line <= lines.LineCount(2); ++line)
        table += lines.LineText(2, line);
    ASSERT_EQ(TempDir::ReadFile(middle).erase(19, 18), table);
    // Until the files are compared again the third file's lines keep their rows; the
    // middle file's lines that are left differ as GNU diff lists them: not at all.
    const GnuDiffCount gnu = GnuDiffListed(table, k_source, false);
    ASSERT_GE(gnu.first, 0);
    EXPECT_EQ(gnu.first, DifferingLines(2));
    EXPECT_EQ(lines.LineCount(2), lines.LineCount(1));
}

// The middle file of a 3-way comparison is edited through either pair: saved under a
// name, it keeps no edit of either pair to undo, so the table stays the file it wrote
// and nothing of it counts as unsaved.
TEST_P(CPaneEditorTest, SavingTheMiddleFileEndsTheUndoOfItsEditsInBothPairs)
{
    StartThreeWay();
    stEditCaret caret;
    ASSERT_TRUE(editor->Type({0, 1, 0, 1, 0}, "y", caret));
    ASSERT_TRUE(editor->Type({2, 1, 0, 1, 0}, "x", caret)); // in pair 2
    ASSERT_EQ(1u | 4u, editHost->GetUndoFrames());
    modes->m_nActivePair = 1;
    const std::string target = dir.File("middle-as.txt");
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(host->panes[1].path, wxString(target), 2, status, &answer, true,
                                   false, false));
    EXPECT_EQ(std::string("x") + k_source, TempDir::ReadFile(target));
    EXPECT_EQ(1u, editHost->GetUndoFrames());
    // Undo takes back the first file's edit only.
    ASSERT_TRUE(editor->Undo());
    EXPECT_FALSE(editor->Undo());
    const std::unique_ptr<zdxEditLines> store = editor->EditLines();
    const CTextRangeEdit lines(*store, editHost->undo);
    for (unsigned char slot : {1, 2})
        EXPECT_EQ("x#include <stdio.h>\n", lines.LineText(slot, 1)) << int(slot);
    EXPECT_EQ("#include <stdio.h>\n", lines.LineText(0, 1));
    EXPECT_EQ(0u, editHost->GetUndoFrames());
    EXPECT_FALSE(modes->OnUpdateMSave());
    EXPECT_EQ(1, modes->TryToSaveFiles(0));
    EXPECT_TRUE(prompts.boxes.empty());
}

struct MoveCase
{
    const char* label;
    stEditRange range;
    int dropLine;
    int dropCol;
    const char* expected;
};

const MoveCase k_moves[] = {
    {"LaterOnTheSameLine", {0, 1, 0, 1, 4}, 1, 9, "two tone hree\nfour five\nsix\n"},
    {"EarlierOnTheSameLine", {0, 1, 4, 1, 8}, 1, 0, "two one three\nfour five\nsix\n"},
    {"ToALaterLine", {0, 1, 3, 2, 4}, 3, 1, "one five\ns two three\nfourix\n"},
    {"ToAnEarlierLine", {0, 2, 5, 3, 0}, 1, 0, "five\none two three\nfour six\n"},
    {"AfterTheRangeOnItsEndLine", {0, 1, 8, 2, 2}, 2, 4, "one two urthree\nfo five\nsix\n"},
};

class CPaneEditorMove : public PaneEditFixture,
                        public ::testing::WithParamInterface<std::tuple<MoveCase, bool>>
{
};

TEST_P(CPaneEditorMove, LandsAfterTheSameTextAndOneUndoTakesItBack)
{
    const char* const text = "one two three\nfour five\nsix\n";
    if (std::get<1>(GetParam()))
        ForceLargeMode();
    Start(text, text);
    const MoveCase& c = std::get<0>(GetParam());
    stEditCaret caret;
    ASSERT_TRUE(editor->Move(c.range, c.dropLine, c.dropCol, caret));
    EXPECT_EQ(c.expected, LeftBytes());
    ASSERT_TRUE(editor->Undo());
    EXPECT_FALSE(editor->Undo());
    EXPECT_EQ(text, SaveLeft());
}

INSTANTIATE_TEST_SUITE_P(Drops, CPaneEditorMove,
                         ::testing::Combine(::testing::ValuesIn(k_moves), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "_large" : "");
                         });

// Text ending in a line end over a range that ends at a line's start leaves that line
// as it was: pasted at the start it goes in before the line as new lines, and the line's
// row still faces the other file's line it matched; over the lines above it, those lines
// are what changes. One undo takes the edit back, in both stores.
struct WholeLinesCase
{
    const char* label;
    stEditRange range;
    const char* text;
    const char* start; // of the edited file
    int kept;          // the line that stays as it was, with the caret at its start
    int facing;        // the other file's line on its row
};

const WholeLinesCase k_wholeLines[] = {
    {"BeforeALine",
     {0, 4, 0, 4, 0},
     "x\ny\n",
     "#include <stdio.h>\n\nint main(void)\nx\ny\n{\n",
     6,
     4},
    {"BeforeTheFirstLine", {0, 1, 0, 1, 0}, "// a\n", "// a\n#include <stdio.h>\n", 2, 1},
    {"OverTheLinesAbove", {0, 2, 0, 4, 0}, "X\n", "#include <stdio.h>\nX\n{\n", 3, 4},
};

class CPaneEditorWholeLines : public PaneEditFixture,
                              public ::testing::WithParamInterface<std::tuple<WholeLinesCase, bool>>
{
};

TEST_P(CPaneEditorWholeLines, LeaveTheLineAtTheirEndAsItWas)
{
    const bool large = std::get<1>(GetParam());
    if (large)
        ForceLargeMode();
    Start(k_source, k_source);
    const WholeLinesCase& c = std::get<0>(GetParam());
    stEditCaret caret;
    ASSERT_TRUE(editor->Type(c.range, c.text, caret));
    EXPECT_EQ(c.kept, caret.line);
    EXPECT_EQ(0, caret.col);
    EXPECT_EQ(c.start, LeftBytes().substr(0, std::string(c.start).size()));
    const std::unique_ptr<zdxEditLines> lines = editor->EditLines();
    EXPECT_FALSE(lines->IsEdited(0, c.kept));
    EXPECT_EQ(0, lines->Flags(0, c.kept) & zdxLineFlags::kInserted);
    // The in-memory rows are laid out again from the lines.
    if (!large) {
        CMainTextWrapper& wrapper = *modes->m_pTextWrapper;
        const int row = wrapper.GetVirtualLineNum(0, c.kept);
        unsigned char type = 0;
        unsigned facing = 0;
        int last = 0;
        ASSERT_TRUE(wrapper.GetLineData(1, row, 0, 0, &type, &facing, &last));
        EXPECT_EQ(0, type & 7);
        EXPECT_EQ(c.facing, static_cast<int>(facing));
    }
    ASSERT_TRUE(editor->Undo());
    EXPECT_FALSE(editor->Undo());
    EXPECT_EQ(std::string(k_source), SaveLeft());
}

INSTANTIATE_TEST_SUITE_P(Pastes, CPaneEditorWholeLines,
                         ::testing::Combine(::testing::ValuesIn(k_wholeLines), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "_large" : "");
                         });

TEST_P(CPaneEditorTest, AMoveIntoItselfChangesNothing)
{
    Start(k_source, k_source);
    stEditCaret caret;
    EXPECT_FALSE(editor->Move({0, 3, 2, 5, 1}, 4, 0, caret));
    EXPECT_FALSE(editor->Move({0, 3, 2, 3, 6}, 3, 4, caret));
    EXPECT_EQ(0, editHost->undo.Count());
    EXPECT_EQ(std::string(k_source), LeftBytes());
}

// The middle file of a 3-way comparison is shown by both pairs: an edit of it shows in
// both, and its undo in both.
TEST_P(CPaneEditorTest, AnEditOfTheMiddleFileShowsInBothPairs)
{
    StartThreeWay();
    stEditCaret caret;
    ASSERT_TRUE(editor->Type({1, 3, 0, 3, 3}, "long", caret));
    ASSERT_TRUE(editor->Enter(1, 5, 0, caret));
    std::string cut;
    ASSERT_TRUE(editor->Remove({1, 1, 0, 2, 0}, zdxRemoveKind::kCut, cut, caret));
    const std::unique_ptr<zdxEditLines> store = editor->EditLines();
    const CTextRangeEdit lines(*store, editHost->undo);
    ASSERT_EQ(lines.LineCount(1), lines.LineCount(2));
    for (int line = 1; line <= lines.LineCount(1); ++line)
        EXPECT_EQ(lines.LineText(1, line), lines.LineText(2, line)) << line;
    EXPECT_EQ("long main(void)\n", lines.LineText(2, 2));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(editor->Undo());
    ASSERT_EQ(8, lines.LineCount(2));
    for (int line = 1; line <= 8; ++line)
        EXPECT_EQ(lines.LineText(1, line), lines.LineText(2, line)) << line;
    EXPECT_EQ("int main(void)\n", lines.LineText(2, 3));
}

TEST_P(CPaneEditorTest, EnterAndDeleteOnALoneCrFileUseItsLineEnd)
{
    Start("ab\rcd\ref\r", "ab\rcd\ref\r");
    stEditCaret caret;
    ASSERT_TRUE(editor->Enter(0, 2, 1, caret));
    EXPECT_EQ("ab\rc\rd\ref\r", LeftBytes());
    ASSERT_TRUE(editor->Delete(0, 1, 2, caret));
    EXPECT_EQ("abc\rd\ref\r", LeftBytes());
    ASSERT_TRUE(editor->Undo());
    ASSERT_TRUE(editor->Undo());
    EXPECT_EQ("ab\rcd\ref\r", SaveLeft());
}

std::string MemoryModeName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Large" : "Memory";
}

INSTANTIATE_TEST_SUITE_P(Modes, CPaneEditorTest, ::testing::Bool(), MemoryModeName);

} // namespace

namespace {

// A file none of whose lines ends: what the loader takes it for, and its bytes after
// Enter at the end of its last line and a save.
struct UnterminatedCase
{
    const char* label;
    std::string bytes;
    int encoding;
    std::string saved;
};

std::vector<UnterminatedCase> UnterminatedCases()
{
    const std::string mark = "\xFF\xFE";
    return {
        {"Ascii", "int main() { return 0; }", ENC_UTF8, "int main() { return 0; }\n"},
        {"Utf8", "Caf\xC3\xA9 cr\xC3\xA8me", ENC_UTF8, "Caf\xC3\xA9 cr\xC3\xA8me\n"},
        {"Latin1",
         "Caf\xE9 cr\xE8me br\xFBl\xE9"
         "e",
         ENC_ANSI,
         "Caf\xE9 cr\xE8me br\xFBl\xE9"
         "e\n"},
        {"Utf16le", mark + Iconv("abc", "UTF-8", "UTF-16LE"), ENC_UNICODE,
         mark + Iconv("abc\n", "UTF-8", "UTF-16LE")},
    };
}

class CPaneEditorUnterminated
    : public PaneEditFixture,
      public ::testing::WithParamInterface<std::tuple<UnterminatedCase, bool>>
{
};

// No line tells how the file ends its lines: the new line ends in LF, as text does
// here, and the line before it too.
TEST_P(CPaneEditorUnterminated, EnterAfterTheLastLineEndsItInLF)
{
    const UnterminatedCase& c = std::get<0>(GetParam());
    if (std::get<1>(GetParam()))
        ForceLargeMode();
    Start(c.bytes, "other\n");
    ASSERT_EQ(c.encoding, host->panes[0].encoding);
    const std::unique_ptr<zdxEditLines> store = editor->EditLines();
    const CTextRangeEdit lines(*store, editHost->undo);
    stEditCaret caret;
    ASSERT_TRUE(editor->Enter(0, 1, lines.LineChars(0, 1), caret));
    EXPECT_EQ(2, caret.line);
    EXPECT_EQ(2, lines.LineCount(0));
    EXPECT_EQ(c.saved, SaveLeft());
}

INSTANTIATE_TEST_SUITE_P(Files, CPaneEditorUnterminated,
                         ::testing::Combine(::testing::ValuesIn(UnterminatedCases()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "_large" : "");
                         });

} // namespace

namespace {

constexpr std::size_t kSeam = 64 * 1024;

// Numbered lines of changing lengths, about four seams of 64 KiB long.
std::vector<std::string> SeamFileLines(const std::string& end)
{
    std::vector<std::string> lines;
    std::size_t size = 0;
    for (int i = 0; size < 4 * kSeam + 100; ++i) {
        std::string line = "line " + std::to_string(i) + " " +
                           std::string(i * 7 % 53, static_cast<char>('a' + i % 26));
        size += line.size() + end.size();
        lines.push_back(std::move(line));
    }
    return lines;
}

struct SeamCase
{
    const char* label;
    const char* end;
    bool finalEnd;
    bool large;
};

const SeamCase k_seamCases[] = {
    {"Lf", "\n", true, false},
    {"CrLf", "\r\n", true, false},
    {"LfUnterminated", "\n", false, false},
    {"Lf_large", "\n", true, true},
    {"CrLf_large", "\r\n", true, true},
    {"LfUnterminated_large", "\n", false, true},
    {"CrLfUnterminated_large", "\r\n", false, true},
};

class CPaneEditorSeams : public PaneEditFixture, public ::testing::WithParamInterface<SeamCase>
{
};

// The lines that hold each seam and those beside them are typed into, split at the
// seam and joined again; the last line is typed into and given a line end. The saved
// bytes are Python's edits, and one undo per edit gives the file back.
TEST_P(CPaneEditorSeams, EditsAroundEverySeamAreUndoneOneByOne)
{
    const SeamCase& c = GetParam();
    const std::string end = c.end;
    const int endLength = static_cast<int>(end.size());
    const std::vector<std::string> bodies = SeamFileLines(end);
    std::string original;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        original += bodies[i] + (c.finalEnd || i + 1 < bodies.size() ? end : "");
    if (c.large)
        ForceLargeMode();
    Start(original, "other\n");

    static const FileKind utf8{"utf8", "", true, "UTF-8", "utf-8", ""};
    std::vector<OracleEdit> oracle;
    stEditCaret caret;
    int edits = 0;
    const auto edit = [&](bool done, OracleEdit expected) {
        ASSERT_TRUE(done) << edits;
        oracle.push_back(std::move(expected));
        ++edits;
    };
    const int last = static_cast<int>(bodies.size());
    const int lastChars = static_cast<int>(bodies.back().size());
    edit(editor->Type({0, last, lastChars, last, lastChars}, "!", caret),
         {last, lastChars, last, lastChars, "!"});
    edit(editor->Enter(0, last, lastChars + 1, caret),
         {last, lastChars + 1, last, lastChars + 1, end});
    // From the last seam back, so that the lines of the earlier ones stay where they are.
    for (std::size_t seam = original.size() / kSeam * kSeam; seam >= kSeam; seam -= kSeam) {
        std::size_t start = 0;
        int line = 1; // the line that holds the seam's byte
        while (start + bodies[line - 1].size() + end.size() <= seam)
            start += bodies[line++ - 1].size() + end.size();
        SCOPED_TRACE("seam " + std::to_string(seam) + " on line " + std::to_string(line));
        const int body = static_cast<int>(bodies[line - 1].size());
        const int col = std::min(static_cast<int>(seam - start), body);
        edit(editor->Type({0, line + 1, 2, line + 1, 2}, "+", caret),
             {line + 1, 2, line + 1, 2, "+"});
        edit(editor->Enter(0, line, col, caret), {line, col, line, col, end});
        edit(editor->Type({0, line - 1, 1, line - 1, 1}, "-", caret),
             {line - 1, 1, line - 1, 1, "-"});
        // Backspace joins the line before the seam's to it, Delete the next line too.
        edit(editor->Backspace(0, line, 0, caret), {line, -endLength, line, 0, ""});
        const int joined = static_cast<int>(bodies[line - 2].size()) + 1 + col;
        edit(editor->Delete(0, line - 1, joined, caret), {line, -endLength, line, 0, ""});
    }
    EXPECT_EQ(Oracle(utf8, oracle), LeftBytes());
    for (int k = 0; k < edits; ++k)
        ASSERT_TRUE(editor->Undo()) << k;
    EXPECT_FALSE(editor->Undo());
    EXPECT_EQ(original, SaveLeft());
}

INSTANTIATE_TEST_SUITE_P(Files, CPaneEditorSeams, ::testing::ValuesIn(k_seamCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
