/*
 * Loads temporary files into the panes of a pair comparer, compares them and checks both its
 * answers and what it writes into the session. The calls have an order: LoadFile_Lite for each
 * pane, then Compare, then init_Lite, which answers from the change list that Compare leaves. The
 * comparer is given pointers to two fakes: a text host that sets the mode and can stop a
 * comparison, and a session whose pane records, options and flags a test presets and reads back.
 */
#include "textcompare/TextPairCompare.h"

#include "diff/CDiff.h"
#include "diff/CDiffTestSupport.h"
#include "services/zdxResult.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "textcompare/TextPairCompareHost.h"
#include "textmodel/CTextFile.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder view's compare window: its compare mode and folder-pair flag.
class PairTextHost : public FakeTextHost
{
public:
    int GetCompareMode() const override { return mode; }
    bool IsFolderPairTextCompare() const override { return folderPair; }
    int mode = 3;
    bool folderPair = false;
};

// Panes are numbered from 1, so PaneSession(2) is panes[1]. The ignore options sit in the diff
// host, not in the settings passed to the engine, so a test changes session.diff.options before
// Compare.
class PairSessionFake : public TextPairCompareHost
{
public:
    bool HasSession() const override { return hasSession; }
    stTextPaneSession& PaneSession(int pane) override { return panes[pane - 1]; }
    stTextSessionState& Session() override { return session; }
    int GetNonTXTType(const wxString& path) const override
    {
        // Judges by the name alone, in any case of letters: B.DOC gives 1 whatever it contains,
        // and b.txt gives 0.
        return path.Lower().EndsWith(wxS(".doc")) ? 1 : 0;
    }
    std::unique_ptr<CDiff> CreateDiffEngine() override
    {
        return std::make_unique<CDiff>(&diff, CDiffSettings());
    }

    bool hasSession = true;
    stTextPaneSession panes[3];
    stTextSessionState session;
    FakeDiffHost diff;
};

class TextPairCompareTest : public ::testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = dir.File(name);
        TempDir::WriteFile(path, text);
        return path;
    }
    // Loads the texts into panes 1, 2 (and 3), compares and answers init_Lite.
    int Run(TextPairCompare& pair, const std::vector<std::string>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string path = Write("f" + std::to_string(i), texts[i]);
            // File f0 goes to pane 1 and f1 to pane 2. A failed load is reported but does not end
            // the run, as a function that returns a value cannot use ASSERT_EQ.
            EXPECT_EQ(1, pair.LoadFile_Lite(static_cast<int>(i + 1), wxString(path), 0));
        }
        EXPECT_EQ(0, pair.Compare());
        return pair.init_Lite(0, 0, 0);
    }

    // Fixture members rather than locals, so the folder and both fakes outlive the comparers,
    // which the test bodies create as locals and give pointers to the fakes.
    TempDir dir;
    PairTextHost text;
    PairSessionFake session;
};

struct SameCase
{
    const char* name;
    std::vector<std::string> texts;
    int ignoreCase, ignoreBlankLines;
    // The answer of init_Lite: 3 when no difference counts, 0 when at least one does.
    int result;
};

class TextPairSame : public TextPairCompareTest, public ::testing::WithParamInterface<SameCase>
{
};

TEST_P(TextPairSame, InitLiteSaysWhetherTheFilesDiffer)
{
    const SameCase& c = GetParam();
    session.diff.options.m_ignoreCase = c.ignoreCase;
    session.diff.options.m_ignoreBlankLines = c.ignoreBlankLines;
    TextPairCompare pair(&text, &session, c.texts.size() == 3 ? 1 : 0);
    EXPECT_EQ(c.result, Run(pair, c.texts));
}

// With three files a difference in either pair is enough: ThreeThirdDiffers has panes 1 and 2
// equal and answers 0 because of the line c in pane 3. Line ends count too, so CR LF against LF
// differs with both ignore options off.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextPairSame,
    ::testing::Values(SameCase{"Identical", {"a\nb\nc\n", "a\nb\nc\n"}, 0, 0, 3},
                      SameCase{"OneAddedLine", {"a\nb\n", "a\nx\nb\n"}, 0, 0, 0},
                      SameCase{"BothEmpty", {"", ""}, 0, 0, 3},
                      SameCase{"CaseOnly", {"Alpha\nbeta\n", "alpha\nBETA\n"}, 0, 0, 0},
                      SameCase{"CaseIgnored", {"Alpha\nbeta\n", "alpha\nBETA\n"}, 1, 0, 3},
                      SameCase{"BlankLinesIgnored", {"a\n\nb\n", "a\nb\n\n\n"}, 0, 1, 3},
                      SameCase{"LineEndsDiffer", {"a\r\nb\r\n", "a\nb\n"}, 0, 0, 0},
                      SameCase{"ThreeIdentical", {"a\nb\n", "a\nb\n", "a\nb\n"}, 0, 0, 3},
                      SameCase{"ThreeMiddleDiffers", {"a\nb\n", "a\nB\n", "a\nb\n"}, 0, 0, 0},
                      SameCase{"ThreeThirdDiffers", {"a\nb\n", "a\nb\n", "a\nb\nc\n"}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<SameCase>& info) { return std::string(info.param.name); });

// Blocks: 'c' of 2 lines against 3, 'a' of 2 lines, an ignored blank line, 'd' of 1.
TEST_F(TextPairCompareTest, CountsBlocksAndTheLargerSideAndKeepsTheCursor)
{
    session.diff.options.m_ignoreBlankLines = 1;
    TextPairCompare pair(&text, &session, 0);
    Run(pair, {"k1\nA\nB\nk2\nk3\n\nk4\ngone\nk5\n", "k1\nX\nY\nZ\nk2\nn1\nn2\nk3\nk4\nk5\n"});
    zdxResult* list = pair.GetPairResult(1);
    ASSERT_NE(nullptr, list);
    int real = 0;
    int ignored = 0;
    list->Reset();
    for (change_info block; list->GetNextResult(block);)
        (block.IsIgnored() ? ignored : real) += 1;
    ASSERT_EQ(3, real);
    ASSERT_EQ(1, ignored);
    // The cursor on the third block, an ignored one, comes back there.
    list->Reset();
    // From the 'c' block the first move reaches 'a' and the second the ignored blank line, with
    // 'd' still to come.
    list->MoveToNext(0);
    list->MoveToNext(0);
    const change_info* third = list->GetCurrent();
    // The right side has 3 changed and 2 added lines, 5 in all; the left has 2 changed and 1
    // deleted, 3 in all. The larger total is answered, and the ignored blank line adds to neither.
    EXPECT_EQ(5, pair.CountBlocks3Mode_Lite(1, list, 0, 0, 0)); // 3 + 2 against 2 + 1
    EXPECT_EQ(3, session.session.blocks);
    EXPECT_EQ(third, list->GetCurrent());
    EXPECT_EQ(-1, pair.CountBlocks3Mode_Lite(1, nullptr, 0, 0, 0));
    EXPECT_EQ(0, pair.init_Lite(0, 0, 0));
    // Unlike the count, init_Lite does not bring the cursor back: it leaves it on the first block.
    EXPECT_EQ(list->GetList(0), list->GetCurrent());
}

// A pair without a change list must not read as having no differences: a file
// that could not be read, or a comparison never run, would show as the same.
TEST_F(TextPairCompareTest, APairThatWasNotComparedIsNotTheSame)
{
    TextPairCompare pair(&text, &session, 0);
    EXPECT_EQ(TextPairCompare::kNotCompared, pair.init_Lite(0, 0, 0));
    const std::string a = Write("a.txt", "same\n");
    ASSERT_EQ(1, pair.LoadFile_Lite(1, wxString(a), 0));
    EXPECT_EQ(0, pair.LoadFile_Lite(2, wxString(dir.File("missing.txt")), 0));
    EXPECT_EQ(-1, pair.Compare());
    EXPECT_EQ(TextPairCompare::kNotCompared, pair.init_Lite(0, 0, 0));
    // A stopped comparison leaves no result either.
    ASSERT_EQ(1, pair.LoadFile_Lite(2, wxString(a), 0));
    // At 0 the comparison is stopped; -1 below lets it run to the end. Nothing is loaded again in
    // between, so a stopped pair can simply be compared anew.
    text.stopAfterPolls = 0;
    wxLogNull quiet;
    EXPECT_EQ(-1, pair.Compare());
    EXPECT_EQ(TextPairCompare::kNotCompared, pair.init_Lite(0, 0, 0));
    text.stopAfterPolls = -1;
    EXPECT_EQ(0, pair.Compare());
    EXPECT_EQ(TextPairCompare::kSame, pair.init_Lite(0, 0, 0));
}

TEST_F(TextPairCompareTest, MissingAndUnreadableFilesAreNotLoaded)
{
    const std::string locked = Write("locked.txt", "secret\n");
    ASSERT_EQ(0, ::chmod(locked.c_str(), 0));
    // Mode 0 does not keep root from reading a file, so the check runs without privileges.
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            PairTextHost host;
            PairSessionFake s;
            TextPairCompare pair(&host, &s, 0);
            // The file is seen to exist first, so the 0 that follows comes from the denied read
            // and not from a path that cannot be reached.
            return wxFileExists(wxString(locked)) &&
                   pair.LoadFile_Lite(1, wxString(locked), 0) == 0 && !pair.GetFile(1);
        },
        dir.Path()));
    TextPairCompare pair(&text, &session, 0);
    EXPECT_EQ(0, pair.LoadFile_Lite(1, wxString(dir.File("none")), 0));
    EXPECT_EQ(0, pair.LoadFile_Lite(1, wxString(), 0));
    EXPECT_EQ(0, pair.LoadFile_Lite(0, wxString(locked), 0));
    EXPECT_EQ(0, pair.LoadFile_Lite(4, wxString(locked), 0));
    session.hasSession = false;
    EXPECT_EQ(0, pair.LoadFile_Lite(1, wxString(Write("b.txt", "b\n")), 0));
    EXPECT_FALSE(pair.HasFile(1));
}

TEST_F(TextPairCompareTest, TheEncodingIsDetectedIntoTheSession)
{
    TextPairCompare pair(&text, &session, 0);
    // The length 6 is given because the text holds zero bytes, at which a plain C string would
    // end. The literal is split after \xFE because the letter a is a hex digit and would be read
    // as part of the escape.
    const std::string utf16 = Write("u16.txt", std::string("\xFF\xFE"
                                                           "a\0\n\0",
                                                           6));
    const std::string plain = Write("plain.txt", "a\n");
    session.panes[0].encoding = 5;
    ASSERT_EQ(1, pair.LoadFile_Lite(1, wxString(utf16), 0));
    ASSERT_EQ(1, pair.LoadFile_Lite(2, wxString(plain), 0));
    EXPECT_NE(0, session.panes[0].encoding);
    EXPECT_EQ(static_cast<unsigned>(session.panes[0].encoding), pair.GetFile(1)->m_nEncoding);
    EXPECT_EQ(2, session.panes[1].encoding); // ASCII text reads as UTF-8
    EXPECT_EQ(0, pair.Compare());
    // The two files differ in their bytes, UTF-16 against ASCII, yet count as the same, since
    // their text is compared after decoding.
    EXPECT_EQ(TextPairCompare::kSame, pair.init_Lite(0, 0, 0));
}

struct PairRemoteCase
{
    const char* name;
    int mode;
    bool folderPair;
    int flag;
    bool kept;
};

class TextPairRemote : public TextPairCompareTest,
                       public ::testing::WithParamInterface<PairRemoteCase>
{
};

TEST_P(TextPairRemote, RecordsAreForgottenOnlyOutsideAFolderCompare)
{
    const PairRemoteCase& c = GetParam();
    text.mode = c.mode;
    text.folderPair = c.folderPair;
    stTextPaneSession& ps = session.panes[1];
    ps.remote = true;
    ps.remotePath = wxS("sftp://host/b.txt");
    ps.remoteAccount = wxS("account");
    ps.nonText = 4;
    ps.nonTextName = wxS("/d/b.pdf");
    TextPairCompare pair(&text, &session, 0);
    ASSERT_EQ(1, pair.LoadFile_Lite(2, wxString(Write("b.txt", "b\n")), c.flag));
    EXPECT_EQ(c.kept, ps.remote);
    EXPECT_EQ(c.kept, !ps.remotePath.empty());
    EXPECT_EQ(c.kept, !ps.remoteAccount.empty());
    EXPECT_EQ(c.kept ? 4 : 0, ps.nonText);
    // The name stays in every case, even where nonText is set back to 0.
    EXPECT_EQ(wxS("/d/b.pdf"), ps.nonTextName);
}

// One exception is enough to keep the record: mode 1, a folder-pair window or a nonzero load flag.
// Only the first row has none of them.
INSTANTIATE_TEST_SUITE_P(Cases, TextPairRemote,
                         ::testing::Values(PairRemoteCase{"TextMode", 3, false, 0, false},
                                           PairRemoteCase{"FolderMode", 1, false, 0, true},
                                           PairRemoteCase{"FolderPairText", 3, true, 0, true},
                                           PairRemoteCase{"Flag", 3, false, 1, true}),
                         [](const ::testing::TestParamInfo<PairRemoteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TextPairCompareTest, ANonTextDocumentIsTakenWithoutOpening)
{
    TextPairCompare pair(&text, &session, 0);
    ASSERT_EQ(1, pair.LoadFile_Lite(1, wxString(Write("a.txt", "a\n")), 0));
    // Stands for a value left by an earlier file; the load must put it back to 0, as no text is
    // decoded.
    session.panes[1].encoding = 3;
    EXPECT_EQ(1, pair.LoadFile_Lite(2, wxString(Write("b.doc", "\xD0\xCF binary")), 0));
    EXPECT_EQ(2, pair.GetActivePane());
    EXPECT_EQ(0, session.panes[1].encoding);
    EXPECT_EQ(nullptr, pair.GetFile(2));
    // HasFile says yes though GetFile gives null, so code that goes on to use the file object must
    // test the pointer itself.
    EXPECT_TRUE(pair.HasFile(2));
}

// Loading deletes no "<path>.z1m" beside the file: only a session's own backups
// are ever deleted, and this controller makes none.
TEST_F(TextPairCompareTest, AMergeBackupBesideTheFileIsLeftAlone)
{
    const std::string a = Write("a.txt", "a\n");
    const std::string backup = Write("a.txt.z1m", "the user's own file\n");
    TextPairCompare pair(&text, &session, 0);
    ASSERT_EQ(1, pair.LoadFile_Lite(1, wxString(a), 0));
    EXPECT_EQ("the user's own file\n", TempDir::ReadFile(backup));
}

// A file above the whole-mapping limit puts the session in large mode and every
// loaded file is read through a window.
TEST_F(TextPairCompareTest, AFileTooLargeToMapMakesEveryFileUseTheWindowReader)
{
    const std::string small = Write("small.txt", "a\n");
    const std::string large = dir.File("large.txt");
    const int fd = ::open(large.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(0, ::ftruncate(fd, static_cast<off_t>(101) << 20)); // sparse
    ::close(fd);
    TextPairCompare pair(&text, &session, 0);
    ASSERT_EQ(1, pair.LoadFile_Lite(1, wxString(small), 0));
    EXPECT_EQ(1, pair.GetFile(1)->IsEntirelyMapped());
    EXPECT_FALSE(session.session.largeMode);
    ASSERT_EQ(1, pair.LoadFile_Lite(2, wxString(large), 0));
    EXPECT_TRUE(session.session.largeMode);
    // Pane 1 was mapped whole a moment ago; loading pane 2 switched the file already open there.
    EXPECT_EQ(0, pair.GetFile(1)->IsEntirelyMapped());
    EXPECT_EQ(0, pair.GetFile(2)->IsEntirelyMapped());
    // A later load opens through a window as well.
    ASSERT_EQ(1, pair.LoadFile_Lite(1, wxString(small), 0));
    // The file has only 2 bytes: once the session is in large mode, that mode decides and not the
    // file's own size.
    EXPECT_EQ(0, pair.GetFile(1)->IsEntirelyMapped());
}

} // namespace
