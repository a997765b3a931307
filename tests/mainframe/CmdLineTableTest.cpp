// The command-line grammar and the processor: every switch and option read from a
// real argument vector through the toolkit's parser, applied to a compare window.
#include "CmdLineTargetFake.h"
#include "Config/SettingsSandbox.h"
#include "ParsedCommandLine.h"
#include "mainframe/CmdLineDesc.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <wx/cmdline.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Text unless the name ends in ".bin".
bool TextUnlessBin(const wxString& path)
{
    return !path.EndsWith(".bin");
}

class Fixture
{
public:
    Fixture()
    {
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "x.bin", "y.bin"})
            TempDir::WriteFile(dir.File(name), "line\n");
    }
    std::string Path(const char* name) const { return dir.File(name); }
    TempDir dir;
};

} // namespace

TEST(CmdLineDesc, HoldsTheEntriesInUsageOrderWithTheFilesParameterBeforeQuickExit)
{
    const wxCmdLineEntryDesc* desc = GetCmdLineDesc();
    size_t count = 0;
    while (desc[count].kind != wxCMD_LINE_NONE)
        ++count;
    EXPECT_EQ(count, kCmdLineEntryCount);
    EXPECT_STREQ(desc[0].shortName, "h");
    EXPECT_EQ(desc[0].flags, wxCMD_LINE_OPTION_HELP);
    EXPECT_EQ(desc[34].kind, wxCMD_LINE_PARAM);
    EXPECT_EQ(desc[34].flags, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
    EXPECT_STREQ(desc[35].shortName, "esc");
    EXPECT_STREQ(desc[11].description, "invokes quick diff check ");
}

TEST(CmdLineDesc, RejectsAnOptionWithoutItsValueAndAnUnknownName)
{
    EXPECT_NE(ParsedLine({"-o"}).result, 0);
    EXPECT_NE(ParsedLine({"-zz"}).result, 0);
    EXPECT_EQ(ParsedLine({"-h"}).result, -1);
}

// One row per switch or option: what the processor records and what the window gets.
struct SwitchCase
{
    const char* name;
    std::vector<std::string> args; // "@a" stands for the fixture's file a.txt, and so on
    std::function<void(const zdxCmdLineProcessor&, const CmdLineTargetFake&)> check;
};

class CmdLineSwitches : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(CmdLineSwitches, AreReadAndApplied)
{
    Fixture files;
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg[0] == '@' ? files.Path(arg.substr(1).c_str()) : arg);
    ParsedLine line(args);
    ASSERT_EQ(line.result, 0);
    zdxCmdLineProcessor processor(TextUnlessBin);
    processor.ParseToken(line.parser);
    EXPECT_FALSE(processor.IsEmpty());
    CmdLineTargetFake window;
    window.session.m_stIgnore.m_ignoreCase = 1; // a value the window had before
    processor.SetTargetWindow(&window);
    processor.ProcessParameter();
    GetParam().check(processor, window);
}

const auto& Opt(const zdxCmdLineProcessor& p)
{
    return p.Options();
}

INSTANTIATE_TEST_SUITE_P(EverySwitch, CmdLineSwitches,
                         ::testing::Values(
                             SwitchCase{"t",
                                        {"-t", "@x.bin", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(p.CompareMode(), 3u);
                                            // The switch makes a file that looks binary a
                                            // text side too, in its place.
                                            EXPECT_TRUE(w.session.Side(1).path.EndsWith("x.bin"));
                                            EXPECT_TRUE(w.session.Side(2).path.EndsWith("a.txt"));
                                            EXPECT_EQ(w.modeSwitches, std::vector<int>{3});
                                        }},
                             SwitchCase{"x_then_t",
                                        {"-x", "-t", "@a.txt", "@b.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(p.CompareMode(), 3u);
                                            EXPECT_TRUE(w.session.Side(1).pathGiven);
                                            EXPECT_TRUE(w.session.Side(2).pathGiven);
                                        }},
                             SwitchCase{"3",
                                        {"-3", "@a.txt", "@b.txt", "@c.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(p.CompareMode(), 4u);
                                            EXPECT_TRUE(w.session.Side(3).pathGiven);
                                        }},
                             SwitchCase{"p",
                                        {"-p", "@a.txt", "@x.bin"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(p.CompareMode(), 5u);
                                            // Other files come first, then text files.
                                            EXPECT_TRUE(w.session.Side(1).path.EndsWith("x.bin"));
                                            EXPECT_TRUE(w.session.Side(2).path.EndsWith("a.txt"));
                                        }},
                             SwitchCase{"x",
                                        {"-x", "@x.bin", "@y.bin"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(w.modeSwitches, std::vector<int>{6});
                                        }},
                             SwitchCase{"d",
                                        {"-d", "@."},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(p.CompareMode(), 1u);
                                            EXPECT_EQ(w.modeSwitches, std::vector<int>{1});
                                        }},
                             SwitchCase{"w",
                                        {"-w"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(w.modeSwitches, std::vector<int>{2});
                                        }},
                             SwitchCase{"s",
                                        {"-s"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(w.modeSwitches, std::vector<int>{7});
                                        }},
                             SwitchCase{"B_b_i_lt",
                                        {"-B", "-b", "-lt", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            const auto& ignore = w.session.m_stIgnore;
                                            EXPECT_EQ(ignore.m_ignoreBlankLines, 1);
                                            EXPECT_EQ(ignore.m_ignoreWhiteSpace, 1);
                                            EXPECT_EQ(ignore.m_ignoreLineTerminators, 1);
                                            EXPECT_EQ(ignore.m_ignoreCase,
                                                      1); // not given: left as it was
                                        }},
                             SwitchCase{"rio",
                                        {"-rio", "-i", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_TRUE(Opt(p).resetIgnore);
                                            EXPECT_EQ(w.session.m_stIgnore.m_ignoreCase, 1);
                                            EXPECT_EQ(w.session.m_stIgnore.m_ignoreWhiteSpace, 0);
                                        }},
                             SwitchCase{"rio_alone",
                                        {"-rio", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(w.session.m_stIgnore.m_ignoreCase, 0);
                                        }},
                             SwitchCase{"a_m_ne",
                                        {"-a", "-m", "-ne", "@a.txt", "@b.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(w.session.m_nShowMode, 1);
                                            EXPECT_EQ(w.displayFilters,
                                                      (std::vector<int>{0, 2, 1}));
                                            EXPECT_EQ(w.viewCommands,
                                                      (std::vector<int>{kIdViewAll, kIdViewMatching,
                                                                        kIdViewDifferences}));
                                        }},
                             SwitchCase{
                                 "m",
                                 {"-m", "@a.txt"},
                                 [](auto& p, auto& w) {
                                     EXPECT_EQ(w.session.m_nShowMode, 2);
                                     EXPECT_EQ(w.displayFilters, std::vector<int>{2});
                                 }},
                             SwitchCase{
                                 "dmb_dms",
                                 {"-dmb", "-dms", "-d"},
                                 [](auto& p, auto& w) { EXPECT_EQ(w.session.m_nFolderMethod, 2); }},
                             SwitchCase{
                                 "dmf",
                                 {"-dmf", "-d"},
                                 [](auto& p, auto& w) { EXPECT_EQ(w.session.m_nFolderMethod, 1); }},
                             SwitchCase{
                                 "r",
                                 {"-r", "-d"},
                                 [](auto& p, auto& w) { EXPECT_EQ(w.session.m_nRecursive, 1); }},
                             SwitchCase{"ft_fb",
                                        {"-ft", "-fb", "-d"},
                                        [](auto& p,
                                           auto&
                                               w) { EXPECT_EQ(w.session.m_nForceKind, 1); }},
                             SwitchCase{"fb",
                                        {"-fb", "-d"},
                                        [](auto& p,
                                           auto& w) { EXPECT_EQ(w.session.m_nForceKind, 2); }},
                             SwitchCase{"qc",
                                        {"-qc", "@a.txt", "@b.txt"},
                                        [](auto& p, auto& w) { EXPECT_TRUE(Opt(p).quickCheck); }},
                             SwitchCase{"vert_horz",
                                        {"-vert", "-horz", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_EQ(w.layouts, (std::vector<bool>{true, false}));
                                            EXPECT_FALSE(w.session.m_bVertical);
                                        }},
                             SwitchCase{"vert_in_folder_mode",
                                        {"-vert", "-d"},
                                        [](auto& p, auto& w) { EXPECT_TRUE(w.layouts.empty()); }},
                             SwitchCase{"titles",
                                        {"-title1", "Left", "-title2", "Right", "-title3", "Third",
                                         "@a.txt", "@b.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_TRUE(w.session.Side(1).hasTitle);
                                            EXPECT_EQ(w.session.Side(2).title, "Right");
                                            // No third path: the third title is ignored.
                                            EXPECT_FALSE(w.session.Side(3).hasTitle);
                                            EXPECT_EQ(w.paneText[0], "Left");
                                        }},
                             SwitchCase{"title2_single_path",
                                        {"--title-second=R", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_FALSE(w.session.Side(2).hasTitle);
                                        }},
                             SwitchCase{"esc",
                                        {"-esc"},
                                        [](auto& p, auto& w) { EXPECT_TRUE(Opt(p).quickExit); }},
                             SwitchCase{
                                 "prf",
                                 {"-prf", "Nightly"},
                                 [](auto& p, auto& w) {
                                     EXPECT_TRUE(Opt(p).runProfile);
                                     EXPECT_EQ(Opt(p).runProfileName, "Nightly");
                                 }},
                             SwitchCase{
                                 "cfd",
                                 {"-cfd", "1252,Mono,data"},
                                 [](auto& p, auto& w) {
                                     EXPECT_TRUE(Opt(p).codePageData);
                                     EXPECT_EQ(Opt(p).codePageDataText, "1252,Mono,data");
                                 }},
                             SwitchCase{"o_relative",
                                        {"-o", "report.txt", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_TRUE(p.OutputRequested());
                                            EXPECT_TRUE(wxFileName(Opt(p).outputPath).IsAbsolute());
                                            EXPECT_TRUE(Opt(p).outputPath.EndsWith("/report.txt"));
                                        }},
                             SwitchCase{"op",
                                        {"--append-output=rep.txt", "@a.txt"},
                                        [](auto& p, auto& w) {
                                            EXPECT_TRUE(Opt(p).appendOutput);
                                            EXPECT_TRUE(Opt(p).appendPath.EndsWith("/rep.txt"));
                                        }},
                             SwitchCase{"rom",
                                        {"-rom", "@a.txt", "@b.txt", "@x.bin"},
                                        [](auto& p, auto& w) {
                                            // The binary file after two text files is the merge
                                            // output.
                                            EXPECT_EQ(Opt(p).Paths(PARAM_TEXT_FILE).size(), 3u);
                                        }}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             return info.param.name;
                         });

TEST(CmdLineProcessor, ALongNameOfSeveralLettersIsOneSwitchNotAGroup)
{
    ParsedLine line({"-lt"});
    ASSERT_EQ(line.result, 0);
    zdxCmdLineProcessor processor(TextUnlessBin);
    processor.ParseToken(line.parser);
    EXPECT_TRUE(processor.Options().ignoreLineTerminators);
    EXPECT_FALSE(processor.Options().ignoreCase);
}

TEST(CmdLineProcessor, ChoosesTheModeFromThePathKindsWhenNoSwitchIsGiven)
{
    Fixture files;
    struct Case
    {
        std::vector<std::string> paths;
        unsigned mode;
    };
    const std::string folder = files.dir.Path();
    const Case cases[] = {
        {{files.Path("a.txt"), folder}, 3},
        {{folder, folder, files.Path("x.bin")}, 1},
        {{folder, folder, folder}, 2},
        {{files.Path("x.bin"), files.Path("y.bin"), files.Path("x.bin")}, 5},
        {{files.Path("a.txt"), files.Path("b.txt"), files.Path("c.txt")}, 4},
        {{files.dir.File("t.tar.gz"), files.dir.File("u.tgz")}, 5},
        {{files.dir.File("t.zip"), folder}, 1},
        {{}, 0},
    };
    for (const Case& c : cases) {
        ParsedLine line(c.paths);
        zdxCmdLineProcessor processor(TextUnlessBin);
        processor.ParseToken(line.parser);
        processor.SwitchlessCompare();
        EXPECT_EQ(processor.CompareMode(), c.mode) << c.paths.size();
    }
}

// Every archive kind beside a folder is a folder side in its place, either side, in a
// comparison and in a synchronisation; the judge, which takes every name here for text,
// is never asked about an archive.
TEST(CmdLineProcessor, EveryArchiveKindBesideAFolderIsAFolderSideInItsPlace)
{
    Fixture files;
    const wxString folder = wxString::FromUTF8(files.dir.Path());
    for (const char* name : {"a.tar", "a.tar.gz", "a.tgz", "a.tar.bz2", "a.tbz", "a.tb2",
                             "x.txt.gz", "x.txt.bz2", "a.zip", "a.jar"}) {
        const wxString archive = wxString::FromUTF8(files.dir.File(name));
        const struct
        {
            std::vector<wxString> args;
            unsigned mode;
            wxString first;
        } cases[] = {{{archive, folder}, 1, archive},
                     {{folder, archive}, 1, folder},
                     {{"-s", "-r", folder, archive}, 7, folder},
                     {{"-s", archive, folder}, 7, archive}};
        for (const auto& c : cases) {
            std::vector<std::string> args;
            for (const wxString& arg : c.args)
                args.push_back(arg.ToStdString());
            ParsedLine line(args);
            zdxCmdLineProcessor processor([](const wxString&) { return true; });
            processor.ParseToken(line.parser);
            CmdLineTargetFake window;
            processor.SetTargetWindow(&window);
            processor.ProcessParameter();
            SCOPED_TRACE(std::string(name) + " first " + c.first.ToStdString());
            EXPECT_EQ(processor.CompareMode(), c.mode);
            EXPECT_EQ(window.session.Side(1).path, c.first);
            EXPECT_EQ(window.session.Side(2).path, c.first == folder ? archive : folder);
            EXPECT_EQ(window.paneText[0], window.session.Side(1).path);
        }
    }
}

// A folder comparison with fewer folders than sides gives a side the path left out,
// so its check names that path instead of an empty one.
TEST(CmdLineProcessor, ASideWithoutAFolderNamesThePathGivenForIt)
{
    Fixture files;
    const wxString folder = wxString::FromUTF8(files.dir.Path());
    const wxString text = wxString::FromUTF8(files.Path("a.txt"));
    ParsedLine line({"-d", text.ToStdString(), folder.ToStdString()});
    zdxCmdLineProcessor processor(TextUnlessBin);
    processor.ParseToken(line.parser);
    CmdLineTargetFake window;
    processor.SetTargetWindow(&window);
    processor.ProcessParameter();
    EXPECT_EQ(window.session.Side(1).path, folder);
    EXPECT_EQ(window.session.Side(2).path, text);
    EXPECT_EQ(window.paneText[1], text);
}

TEST(CmdLineProcessor, AZipAfterTheTextSwitchIsATextFile)
{
    Fixture files;
    ParsedLine line({"-t", files.dir.File("t.zip")});
    zdxCmdLineProcessor processor(TextUnlessBin);
    processor.ParseToken(line.parser);
    EXPECT_EQ(processor.Options().Paths(PARAM_TEXT_FILE).size(), 1u);
}

TEST(CmdLineProcessor, AMissingFileIsReportedAndItsSideLeftEmpty)
{
    Fixture files;
    ParsedLine line({"-t", files.dir.File("gone.txt"), files.Path("b.txt")});
    zdxCmdLineProcessor processor(TextUnlessBin);
    processor.ParseToken(line.parser);
    CmdLineTargetFake window;
    processor.SetTargetWindow(&window);
    processor.ProcessParameter();
    ASSERT_EQ(window.missing.size(), 1u);
    EXPECT_TRUE(window.missing[0].EndsWith("gone.txt"));
    EXPECT_FALSE(window.session.Side(1).pathGiven);
    EXPECT_TRUE(window.session.Side(2).pathGiven);
    EXPECT_NE(window.session.Side(2).fileTime, 0);
}

// A remote or web address is no path below the working folder and no local file: it is
// taken as given, never opened or judged here (an archive's suffix makes it no folder
// side), and its side is named (the comparison downloads it).
TEST(CmdLineProcessor, ARemoteAddressIsTakenAsGivenForItsSide)
{
    Fixture files;
    const std::string local = files.Path("x.bin");
    const struct
    {
        std::vector<std::string> args;
        unsigned mode;
        const char* remote;
    } cases[] = {
        {{"-p", "sftp://me@127.0.0.1:2222/srv/data.bin", local},
         5,
         "sftp://me@127.0.0.1:2222/srv/data.bin"},
        {{"-x", "ftp://127.0.0.1:2121//home/me/data", local},
         6,
         "ftp://127.0.0.1:2121//home/me/data"},
        {{"-p", "ftps://127.0.0.1:990/data.bin", local}, 5, "ftps://127.0.0.1:990/data.bin"},
        {{"-t", "ftp://127.0.0.1:2121/notes", files.Path("a.txt")},
         3,
         "ftp://127.0.0.1:2121/notes"},
        {{"sftp://me@127.0.0.1:2222/srv/a.txt", files.Path("a.txt")},
         3,
         "sftp://me@127.0.0.1:2222/srv/a.txt"},
        {{"http://127.0.0.1:8080/a.txt", files.Path("a.txt")}, 3, "http://127.0.0.1:8080/a.txt"},
        {{"HTTPS://127.0.0.1/pack.zip", files.Path("a.txt")}, 3, "HTTPS://127.0.0.1/pack.zip"},
        {{"www.example.org/notes", files.Path("a.txt")}, 3, "www.example.org/notes"},
        {{"-p", "http://127.0.0.1:8080/data.bin", local}, 5, "http://127.0.0.1:8080/data.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        ParsedLine line(c.args);
        bool judged = false;
        zdxCmdLineProcessor processor([&](const wxString& path) {
            judged |= path.Contains("://") || path.StartsWith("www.");
            return true;
        });
        processor.ParseToken(line.parser);
        CmdLineTargetFake window;
        processor.SetTargetWindow(&window);
        processor.ProcessParameter();
        EXPECT_EQ(processor.CompareMode(), c.mode);
        EXPECT_FALSE(judged);
        EXPECT_TRUE(window.missing.empty());
        EXPECT_EQ(window.session.Side(1).path, c.remote);
        EXPECT_TRUE(window.session.Side(1).pathGiven);
        EXPECT_EQ(window.paneText[0], c.remote);
    }
}

// A remote address without its closing "/" is a folder when its server says so: it then
// has its "/" and the mode is chosen again, unless a switch named it; the server is
// asked only of addresses that may be folders.
TEST(CmdLineProcessor, ARemoteAddressTheServerCallsAFolderIsTakenAsOne)
{
    Fixture files;
    const std::string folder = files.dir.Path();
    const std::string served = "sftp://me@127.0.0.1:2222/srv/tree";
    const struct
    {
        std::vector<std::string> args;
        bool serverSaysFolder;
        unsigned mode;
        std::string side2;
    } cases[] = {
        {{folder, served}, true, 1, served + "/"},
        {{folder, served}, false, 3, served},
        {{folder, folder, served}, true, 2, folder},
        {{"-t", folder, served}, true, 3, served + "/"},
        {{folder, served + "/"}, false, 1, served + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back() + (c.serverSaysFolder ? " (a folder)" : ""));
        ParsedLine line(c.args);
        zdxCmdLineProcessor processor(TextUnlessBin);
        processor.ParseToken(line.parser);
        processor.SwitchlessCompare();
        std::vector<wxString> asked;
        processor.SettleRemoteFolders([&](const wxString& address) {
            asked.push_back(address);
            return c.serverSaysFolder;
        });
        EXPECT_EQ(asked.size(), c.args.back() == served ? 1u : 0u);
        EXPECT_EQ(processor.CompareMode(), c.mode);
        CmdLineTargetFake window;
        processor.SetTargetWindow(&window);
        processor.ProcessParameter();
        EXPECT_EQ(window.session.Side(2).path, c.side2);
    }
}

// The servers are asked only when their answers change the comparison or the order of
// its sides: a file comparison beside a local file, or under a switch that names it,
// fetches a side as the file it was given as either way.
TEST(CmdLineProcessor, TheServersAreAskedOnlyWhenTheirAnswersChangeTheComparison)
{
    Fixture files;
    const std::string folder = files.dir.Path();
    const std::string a = "sftp://me@127.0.0.1:2222/srv/a";
    const std::string b = "sftp://me@127.0.0.1:2222/srv/b";
    const struct
    {
        std::vector<std::string> args;
        bool matter;
    } cases[] = {
        {{a, files.Path("a.txt")}, false},
        {{files.Path("a.txt"), a}, false},
        {{"-t", folder, a}, false},
        {{a + "/", files.Path("a.txt")}, false},
        {{a, files.Path("x.bin")}, true},                      // a folder beside a binary file
        {{folder, a}, true},                                   // a folder comparison
        {{a, b}, true},                                        // two folders
        {{files.Path("a.txt"), files.Path("b.txt"), a}, true}, // three files or two
        {{"-d", folder, a}, true},                             // its side is read as a folder
        {{"-d", a, folder}, true},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        ParsedLine parsed(c.args);
        zdxCmdLineProcessor processor(TextUnlessBin);
        processor.ParseToken(parsed.parser);
        const unsigned mode = processor.CompareMode();
        EXPECT_EQ(processor.RemoteFolderAnswersMatter(), c.matter);
        EXPECT_EQ(processor.CompareMode(), mode) << "the trial settled the line itself";
    }
}

// A folder given with a text file cannot be compared with it, and a file the user may
// not read cannot be opened: each is said, and its side keeps the path given.
TEST(CmdLineProcessor, AFolderOrAnUnreadableFileAmongTheTextFilesIsSaid)
{
    Fixture files;
    const std::string folder = files.dir.File("dir1");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const struct
    {
        std::vector<std::string> args;
        int folderSide;
    } cases[] = {{{files.Path("a.txt"), folder}, 2}, {{"-t", folder, files.Path("a.txt")}, 1}};
    for (const auto& c : cases) {
        ParsedLine line(c.args);
        zdxCmdLineProcessor processor(TextUnlessBin);
        processor.ParseToken(line.parser);
        CmdLineTargetFake window;
        processor.SetTargetWindow(&window);
        processor.ProcessParameter();
        EXPECT_EQ(window.session.m_nCompareMode, 3);
        ASSERT_EQ(window.missing, std::vector<wxString>{wxString::FromUTF8(folder)});
        EXPECT_EQ(window.paneText[c.folderSide - 1], wxString::FromUTF8(folder));
        EXPECT_FALSE(window.session.Side(c.folderSide).pathGiven);
        EXPECT_TRUE(window.session.Side(3 - c.folderSide).pathGiven);
    }

    const std::string locked = files.Path("locked.txt");
    TempDir::WriteFile(locked, "secret\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    const std::string readable = files.Path("b.txt");
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            ParsedLine line({locked, readable});
            zdxCmdLineProcessor processor(TextUnlessBin);
            processor.ParseToken(line.parser);
            CmdLineTargetFake window;
            processor.SetTargetWindow(&window);
            processor.ProcessParameter();
            return window.missing == std::vector<wxString>{wxString::FromUTF8(locked)} &&
                   window.paneText[0] == wxString::FromUTF8(locked) &&
                   !window.session.Side(1).pathGiven && window.session.Side(2).pathGiven;
        },
        files.dir.Path()));
}

// Paths longer than the old 782-character buffers are taken whole.
TEST(CmdLineProcessor, TakesALongPathWhole)
{
    Fixture files;
    std::string folder = files.dir.Path();
    while (folder.size() < 900) {
        folder += "/" + std::string(200, 'd');
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    }
    const std::string path = folder + "/long.txt";
    TempDir::WriteFile(path, "x\n");
    ParsedLine line({path, files.Path("a.txt")});
    zdxCmdLineProcessor processor(TextUnlessBin);
    processor.ParseToken(line.parser);
    CmdLineTargetFake window;
    processor.SetTargetWindow(&window);
    processor.ProcessParameter();
    EXPECT_EQ(window.session.Side(1).path, wxString::FromUTF8(path));
    EXPECT_TRUE(window.missing.empty());
}

// Any named file or folder, there or not, makes the start a comparison of its own;
// switches alone go to the session the start reopens.
TEST(CmdLineProcessor, NamedPathsMakeTheStartAComparisonOfTheirOwn)
{
    Fixture files;
    const std::string folder = files.dir.Path();
    struct Case
    {
        std::vector<std::string> args;
        zdxCommandLineStart start;
    };
    const Case cases[] = {
        {{}, zdxCommandLineStart::kNothing},
        {{"-dmf"}, zdxCommandLineStart::kSwitchesOnly},
        {{"-d", "-r"}, zdxCommandLineStart::kSwitchesOnly},
        {{"-title1", "left"}, zdxCommandLineStart::kSwitchesOnly},
        {{folder, folder}, zdxCommandLineStart::kPaths},
        {{"-dmb", folder, folder}, zdxCommandLineStart::kPaths},
        {{files.Path("a.txt"), files.Path("b.txt")}, zdxCommandLineStart::kPaths},
        {{files.dir.File("missing.txt")}, zdxCommandLineStart::kPaths},
    };
    for (const Case& c : cases) {
        ParsedLine line(c.args);
        ASSERT_EQ(line.result, 0);
        zdxCmdLineProcessor processor(TextUnlessBin);
        processor.ParseToken(line.parser);
        EXPECT_EQ(processor.StartKind(), c.start) << c.args.size() << " arguments";
        EXPECT_EQ(processor.IsEmpty(), c.start == zdxCommandLineStart::kNothing);
    }
}

TEST(CmdLineProcessor, CheckExtentionKeepsLetterCase)
{
    EXPECT_TRUE(zdxCmdLineProcessor::CheckExtention("/a/b.txt", {}));
    EXPECT_FALSE(zdxCmdLineProcessor::CheckExtention("/a/b.TXT", {}));
    EXPECT_TRUE(zdxCmdLineProcessor::CheckExtention("/a/b.c", {}));
    EXPECT_TRUE(zdxCmdLineProcessor::CheckExtention("/a/b.log", {"*.log|Log"}));
    EXPECT_FALSE(zdxCmdLineProcessor::CheckExtention("/a/b.txt", {"*.log|Log"}));
}

// "r", "ft" and "fb" set up this run's session; the saved folder settings stay.
TEST(CmdLineProcessor, RecursionAndForcedKindLastForThisRunOnly)
{
    SettingsSandbox sandbox;
    zdConfig& settings = sandbox.Settings();
    settings.m_folderCompareRecursiveMode = false;
    settings.m_forceLoadFilesInTextMode = false;
    for (const char* forced : {"-ft", "-fb"}) {
        ParsedLine line({"-d", "-r", forced});
        zdxCmdLineProcessor processor(TextUnlessBin);
        processor.ParseToken(line.parser);
        CmdLineTargetFake window;
        processor.SetTargetWindow(&window);
        processor.ProcessParameter();
        EXPECT_EQ(window.session.m_nRecursive, 1);
        EXPECT_NE(window.session.m_nForceKind, 0);
    }
    ASSERT_TRUE(settings.Flush());
    EXPECT_FALSE(settings.m_folderCompareRecursiveMode);
    EXPECT_FALSE(settings.m_forceLoadFilesInTextMode);
    EXPECT_EQ(TempDir::ReadFile(sandbox.MainFile()).find("FolderCompareRecursiveMode=true"),
              std::string::npos);
}

namespace {

// A command line parsed and applied to a window.
struct AppliedLine
{
    explicit AppliedLine(const std::vector<std::string>& args) : line(args)
    {
        processor.ParseToken(line.parser);
        processor.SetTargetWindow(&window);
        processor.ProcessParameter();
    }
    ParsedLine line;
    zdxCmdLineProcessor processor{TextUnlessBin};
    CmdLineTargetFake window;
};

} // namespace

// The first file is copied to the third path, which side 1 then compares with the
// second file, read-only, in a 2-way session; the first file never changes. Four files
// with "3": the fourth plays no part.
TEST(CmdLineProcessor, ReadOnlyMergeComparesACopyOfTheFirstFileWithTheSecond)
{
    for (const bool threeWay : {false, true}) {
        SCOPED_TRACE(threeWay ? "-3 with four files" : "three files");
        ScriptedPrompts prompts;
        Fixture files;
        TempDir::WriteFile(files.Path("a.txt"), "first\nshared\n");
        const std::string output = files.dir.File("merged out.txt");
        std::vector<std::string> args = {"-rom", files.Path("a.txt"), files.Path("b.txt"), output};
        if (threeWay) {
            args.insert(args.begin(), "-3");
            args.push_back(files.Path("d.txt"));
        }
        AppliedLine applied(args);
        const CmdLineTargetFake& window = applied.window;
        ASSERT_FALSE(window.modeSwitches.empty());
        EXPECT_EQ(window.modeSwitches.back(), 3);
        EXPECT_EQ(window.readOnlyPane, 2);
        EXPECT_EQ(TempDir::ReadFile(output), "first\nshared\n");
        EXPECT_EQ(TempDir::ReadFile(files.Path("a.txt")), "first\nshared\n");
        EXPECT_EQ(window.session.Side(1).path, wxString::FromUTF8(output));
        EXPECT_NE(window.session.Side(1).fileTime, 0);
        EXPECT_EQ(window.session.Side(2).path, wxString::FromUTF8(files.Path("b.txt")));
        EXPECT_EQ(window.paneText[0], wxString::FromUTF8(output));
        EXPECT_TRUE(prompts.boxes.empty());
        EXPECT_EQ(TempDir::ReadFile(files.Path("d.txt")), "line\n");
    }
}

// An output file that exists (here one judged binary) is replaced only after Yes; the
// question defaults to No, and No leaves the file and pane 1 on the first file. A copy
// that cannot be written and a missing input are said, and nothing is copied.
TEST(CmdLineProcessor, ReadOnlyMergeReplacesAnOutputFileOnlyAfterTheQuestion)
{
    struct Case
    {
        const char* label;
        int answer; // 0: no question
        const char* output;
        const char* second;
        const char* said;
        bool copied;
    };
    const Case cases[] = {
        {"no", zdxANSWER_NO, "x.bin", "b.txt", "already exists", false},
        {"yes", zdxANSWER_YES, "x.bin", "b.txt", "already exists", true},
        {"not a folder", zdxANSWER_OK, "x.bin/out.txt", "b.txt", "could not be written", false},
        {"missing second", zdxANSWER_OK, "out.txt", "gone.txt", "Cannot Open File(s)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedPrompts prompts;
        prompts.AnswerBox(c.answer);
        Fixture files;
        TempDir::WriteFile(files.Path("x.bin"), "kept\n");
        const std::string output = files.dir.File(c.output);
        AppliedLine applied({"-t", "-rom", files.Path("a.txt"), files.dir.File(c.second), output});
        const CmdLineTargetFake& window = applied.window;
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_TRUE(prompts.boxes[0].text.Contains(c.said)) << prompts.boxes[0].text;
        if (c.answer == zdxANSWER_NO) {
            EXPECT_NE(prompts.boxes[0].style & wxNO_DEFAULT, 0);
        }
        EXPECT_EQ(TempDir::ReadFile(files.Path("x.bin")), c.copied ? "line\n" : "kept\n");
        EXPECT_EQ(window.session.Side(1).path,
                  wxString::FromUTF8(c.copied ? output : files.Path("a.txt")));
        EXPECT_EQ(window.readOnlyPane, 2);
    }
}

TEST(CmdLineProcessor, ReadOnlyMergeWithTwoFilesIsAPlainComparison)
{
    Fixture files;
    AppliedLine applied({"-rom", files.Path("a.txt"), files.Path("b.txt")});
    EXPECT_EQ(applied.window.readOnlyPane, 0);
    EXPECT_EQ(applied.window.session.Side(1).path, wxString::FromUTF8(files.Path("a.txt")));
}
