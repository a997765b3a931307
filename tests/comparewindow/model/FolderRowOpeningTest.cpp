// What opening a row of a folder comparison asks for, as a table of rows and sessions:
// the new session's mode and the path of each of its panes, or why nothing opens.
#include "comparewindow/model/FolderRowOpening.h"

#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks PlanRowOpening against a table of cases, comparing the plan's mode, message, title and
// three pane paths with the expected ones. The fixture's constructor turns a case into a row and a
// context before the test body runs, so the body makes one call and then only compares. Kind
// detection, the archive test and unpacking are replaced by functions that look at the path or
// name they are given, so no file has to exist on disk. The row points into strings the fixture
// owns, and these must stay unchanged until the plan is made. A last test, without the fixture,
// covers a row that has no name.
struct OpenCase
{
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // there and keep to ASCII letters and digits. The cases fill this struct by position, so a new
    // member in the middle shifts every case.
    const char* name;
    int sessionMode;
    unsigned present; // bit s: the row has the entry on side s + 1
    // Decides more than a flag: a folder row's entry is joined to the side's folder, and its
    // selection gets no name.
    bool folderRow;
    // Copied to the row's file_kind. The cases with 0 rely on detectKind: "f.txt" is detected as 1
    // and opens in mode 3.
    unsigned char kind;
    std::wstring entry;
    // Each string is added as written, with or without the parts after the bar: "*.cfg" and
    // "*.cfg|Config|1" both match an x.cfg file.
    std::vector<const char*> textExtensions;
    std::vector<const char*> binaryExtensions;
    // Counted from 1; 0 means no selection is set up.
    int selectionPane; // a pane selection made through the load commands
    // Counted from 1 and read only when selectionPane is set. It then indexes folders with one
    // subtracted, so 0 would be out of range.
    int selectionSide; // the side its entry came from
    // Same bit layout as present: 2 makes side 2 an archive.
    unsigned archiveSides;
    // 0 when nothing opens.
    int expectedMode;
    // May be shorter than three; the panes it leaves out are expected to be empty.
    std::vector<std::wstring> expectedPaths;
    const char* expectedMessage;
};

// Indexed by side minus one. The roots differ so that a path shows which side it came from, and
// each ends in a slash so that a name can be appended directly.
const wchar_t* const kRoots[3] = {L"/A/", L"/B/", L"/C/"};

class FolderRowOpeningTest : public ::testing::TestWithParam<OpenCase>
{
protected:
    // GetParam is already valid here, because gtest sets the parameter before it constructs the
    // fixture.
    FolderRowOpeningTest()
    {
        const OpenCase& c = GetParam();
        // A file row keeps the root, "/A/", while the folder row "sub" gets "/A/sub/": its path
        // already includes the folder itself.
        for (int s = 0; s < 3; ++s)
            folders[s] = kRoots[s] + (c.folderRow ? c.entry + L"/" : std::wstring());
        // The row stores a bare pointer into the fixture's own copy, since the case is const and
        // data() has to give writable text.
        row.name = name.assign(c.entry).data();
        for (int s = 0; s < 3; ++s) {
            row.path[s] = folders[s].data();
            // Present 5 is binary 101, so sides 1 and 3 get the bit and side 2 stays absent.
            if (c.present & (1u << s))
                row.status |= ZdSideBit(ZD_ST_PRESENT, s);
        }
        row.file_kind = c.kind;
        if (c.folderRow) {
            row.view_flags |= ZD_VIEW_OWNS_PATHS;
            row.status |= ZdStatusBit(ZD_ST_FOLDER);
        }
        context.mode = c.sessionMode;
        // Mode 2 loads three sides, the other modes two. In OnNoLoadedSide the entry is only on
        // side 3 (present 4) of a two-sided session, so no loaded side has it.
        for (int s = 0; s < (c.sessionMode == 2 ? 3 : 2); ++s) {
            context.loaded[s] = true;
            context.archiveSide[s] = (c.archiveSides & (1u << s)) != 0;
        }
        for (const char* entry : c.textExtensions)
            context.textExtensions.Add(entry);
        for (const char* entry : c.binaryExtensions)
            context.binaryExtensions.Add(entry);
        // For pane 2 and side 1, selections[1] receives side 1 with "/A/" and "f.txt". The plan
        // must then show "/A/f.txt" in pane 2 and move side 2's file to pane 1.
        if (c.selectionPane) {
            FolderOpenSelection& chosen = context.selections[c.selectionPane - 1];
            chosen.side = c.selectionSide;
            chosen.folder = folders[c.selectionSide - 1];
            // The folder already ends with the entry for a folder row, so repeating the name would
            // add it twice.
            chosen.name = c.folderRow ? wxString() : wxString(c.entry);
            if (c.archiveSides & (1u << (c.selectionSide - 1)))
                chosen.flags |= FolderOpenSelection::kArchiveSide;
        }
        // Kind by ending alone: ".txt" gives 1, ".dat" gives 2, anything else 0. The f.xyz cases
        // use that 0 to reach the fallback, which is binary in a mode 1 session and text in mode
        // 7.
        context.detectKind = [](const wxString& path) -> unsigned char {
            return path.EndsWith(".txt") ? 1 : path.EndsWith(".dat") ? 2 : 0;
        };
        context.isArchiveFile = [](const wxString& path) { return path.EndsWith(".zip"); };
        // Side s's entries unpack to "/U<s>/"; an entry named "broken.txt" does not.
        context.unpackEntry = [](int side, const wxString& name, const wxString& folder,
                                 wxString& path, wxString& why) {
            // A failure fills why and leaves path alone. For side 2 the text is "cannot unpack
            // /B/broken.txt", which the plan must pass on unchanged as its message.
            if (name == "broken.txt") {
                why = "cannot unpack " + folder + name;
                return false;
            }
            // The side's number goes into the path, so "/U2/f.txt" proves that side 2 was asked
            // for even when the file ends up in pane 1.
            path = wxString::Format("/U%d/", side) + name;
            return true;
        };
    }

    // Backing text for row.name, as folders is for row.path. Reassigning either after construction
    // can leave the row's pointers dangling.
    std::wstring name;
    std::wstring folders[3];
    // Value-initialised because the constructor ORs bits into status and view_flags and so needs
    // them to start from a known state.
    directory_result_file_data row{};
    FolderOpenContext context;
};

// Also selects the expected title in the test body, by comparing text rather than pointers.
const char* const kOnlyOne = "There is only one file";

TEST_P(FolderRowOpeningTest, GivesTheModeAndThePanesPaths)
{
    const OpenCase& c = GetParam();
    // The plan is made once, and everything it reads was prepared by the constructor.
    const FolderOpenPlan plan = PlanRowOpening(row, context);
    EXPECT_EQ(c.expectedMode, plan.mode);
    // Checked for plans that open as well, where the message must be empty.
    EXPECT_EQ(wxString::FromUTF8(c.expectedMessage), plan.message);
    // Only "There is only one file" keeps the toolkit's caption; an unpack failure the
    // product's.
    const bool onlyOne = c.expectedMessage && std::string(c.expectedMessage) == kOnlyOne;
    EXPECT_EQ(wxString(onlyOne ? "Message" : ""), plan.title);
    // All three panes are checked even in a two-sided session, so a stray path in pane 3 fails the
    // case.
    for (int pane = 0; pane < 3; ++pane) {
        const std::wstring expected =
            pane < static_cast<int>(c.expectedPaths.size()) ? c.expectedPaths[pane] : L"";
        EXPECT_EQ(expected, plan.paths[pane].ToStdWstring()) << "pane " << pane + 1;
    }
}

// The texts as the user reads them.
const char* const kBroken = "cannot unpack /B/broken.txt";

// The expected modes follow a pattern: text opens in 3 for two sides and 4 for three, a binary
// pair in 5, and a folder row in the session's own mode (1, 2 or 7). Extension lists override the
// kind, ignoring case (x.CFG matches "*.cfg"), and text wins when both lists match. Inside an
// archive side files are unpacked but folders are not: "sub" stays "/B/sub/".
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderRowOpeningTest,
    ::testing::Values(
        OpenCase{"TextPair",
                 1,
                 3,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 0,
                 0,
                 0,
                 3,
                 {L"/A/f.txt", L"/B/f.txt"},
                 ""},
        OpenCase{"BinaryPair",
                 1,
                 3,
                 false,
                 2,
                 L"f.bin",
                 {},
                 {},
                 0,
                 0,
                 0,
                 5,
                 {L"/A/f.bin", L"/B/f.bin"},
                 ""},
        OpenCase{
            "FolderPair", 1, 3, true, 4, L"sub", {}, {}, 0, 0, 0, 1, {L"/A/sub/", L"/B/sub/"}, ""},
        OpenCase{"ThreeWayText",
                 2,
                 7,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 0,
                 0,
                 0,
                 4,
                 {L"/A/f.txt", L"/B/f.txt", L"/C/f.txt"},
                 ""},
        OpenCase{"ThreeWayFolder",
                 2,
                 7,
                 true,
                 4,
                 L"sub",
                 {},
                 {},
                 0,
                 0,
                 0,
                 2,
                 {L"/A/sub/", L"/B/sub/", L"/C/sub/"},
                 ""},
        OpenCase{"ThreeWayFileOnTheOuterSides",
                 2,
                 5,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 0,
                 0,
                 0,
                 4,
                 {L"/A/f.txt", L"", L"/C/f.txt"},
                 ""},
        OpenCase{"SynchronisationFolder",
                 7,
                 3,
                 true,
                 4,
                 L"sub",
                 {},
                 {},
                 0,
                 0,
                 0,
                 7,
                 {L"/A/sub/", L"/B/sub/"},
                 ""},
        OpenCase{"RightOnlyLeavesTheFirstPaneEmpty",
                 1,
                 2,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 0,
                 0,
                 0,
                 3,
                 {L"", L"/B/f.txt"},
                 ""},
        OpenCase{"OnNoLoadedSide", 1, 4, false, 1, L"f.txt", {}, {}, 0, 0, 0, 0, {}, kOnlyOne},
        OpenCase{"TextExtensionOverridesTheKind",
                 1,
                 3,
                 false,
                 2,
                 L"x.CFG",
                 {"*.cfg|Config|1"},
                 {},
                 0,
                 0,
                 0,
                 3,
                 {L"/A/x.CFG", L"/B/x.CFG"},
                 ""},
        OpenCase{"ThreeWayTextExtension",
                 2,
                 7,
                 false,
                 2,
                 L"x.cfg",
                 {"*.cfg|Config"},
                 {},
                 0,
                 0,
                 0,
                 4,
                 {L"/A/x.cfg", L"/B/x.cfg", L"/C/x.cfg"},
                 ""},
        OpenCase{"BothListsGiveText",
                 1,
                 3,
                 false,
                 2,
                 L"x.cfg",
                 {"*.cfg"},
                 {"*.cfg"},
                 0,
                 0,
                 0,
                 3,
                 {L"/A/x.cfg", L"/B/x.cfg"},
                 ""},
        OpenCase{"BinaryExtensionOverridesText",
                 1,
                 3,
                 false,
                 1,
                 L"x.log",
                 {},
                 {"*.log|Log"},
                 0,
                 0,
                 0,
                 5,
                 {L"/A/x.log", L"/B/x.log"},
                 ""},
        OpenCase{"AnExtensionIsMatchedWhole",
                 1,
                 3,
                 false,
                 2,
                 L"x.cf",
                 {"*.cfg"},
                 {},
                 0,
                 0,
                 0,
                 5,
                 {L"/A/x.cf", L"/B/x.cf"},
                 ""},
        OpenCase{"AFolderNamedLikeATextFileStaysAFolder",
                 1,
                 3,
                 true,
                 4,
                 L"notes.txt",
                 {"*.txt"},
                 {},
                 0,
                 0,
                 0,
                 1,
                 {L"/A/notes.txt/", L"/B/notes.txt/"},
                 ""},
        OpenCase{"PaneTwoLoadedFromSideOneSwaps",
                 1,
                 3,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 2,
                 1,
                 0,
                 3,
                 {L"/B/f.txt", L"/A/f.txt"},
                 ""},
        OpenCase{"PaneOneLoadedFromSideTwoSwaps",
                 1,
                 3,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 1,
                 2,
                 0,
                 3,
                 {L"/B/f.txt", L"/A/f.txt"},
                 ""},
        OpenCase{"UndetectedKindIsDetected",
                 1,
                 3,
                 false,
                 0,
                 L"f.txt",
                 {},
                 {},
                 0,
                 0,
                 0,
                 3,
                 {L"/A/f.txt", L"/B/f.txt"},
                 ""},
        OpenCase{"UnknownKindInAFolderSessionIsBinary",
                 1,
                 3,
                 false,
                 0,
                 L"f.xyz",
                 {},
                 {},
                 0,
                 0,
                 0,
                 5,
                 {L"/A/f.xyz", L"/B/f.xyz"},
                 ""},
        OpenCase{"UnknownKindInASynchronisationIsText",
                 7,
                 3,
                 false,
                 0,
                 L"f.xyz",
                 {},
                 {},
                 0,
                 0,
                 0,
                 3,
                 {L"/A/f.xyz", L"/B/f.xyz"},
                 ""},
        OpenCase{"AnArchiveFileOpensAsFolders",
                 1,
                 3,
                 false,
                 2,
                 L"pack.zip",
                 {},
                 {},
                 0,
                 0,
                 0,
                 1,
                 {L"/A/pack.zip", L"/B/pack.zip"},
                 ""},
        OpenCase{"AFileInsideAnArchiveSideOpensItsUnpackedCopy",
                 1,
                 3,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 0,
                 0,
                 2,
                 3,
                 {L"/A/f.txt", L"/U2/f.txt"},
                 ""},
        OpenCase{"AnArchiveSidesEntryLoadedAsTheFirstPaneIsUnpacked",
                 1,
                 3,
                 false,
                 1,
                 L"f.txt",
                 {},
                 {},
                 1,
                 2,
                 2,
                 3,
                 {L"/U2/f.txt", L"/A/f.txt"},
                 ""},
        OpenCase{"AnEntryThatDoesNotUnpackOpensNothing",
                 1,
                 3,
                 false,
                 1,
                 L"broken.txt",
                 {},
                 {},
                 0,
                 0,
                 2,
                 0,
                 {},
                 kBroken},
        OpenCase{"AFolderOfAnArchiveSide",
                 1,
                 3,
                 true,
                 4,
                 L"sub",
                 {},
                 {},
                 0,
                 0,
                 2,
                 1,
                 {L"/A/sub/", L"/B/sub/"},
                 ""}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// Both sides are present and loaded, so the missing name is the one thing that can stop the
// opening. Unlike an entry on no loaded side, this gives no message.
TEST(FolderRowOpening, ARowWithoutANameOpensNothing)
{
    directory_result_file_data row{};
    row.status = ZdSideBit(ZD_ST_PRESENT, 0) | ZdSideBit(ZD_ST_PRESENT, 1);
    FolderOpenContext context;
    context.loaded[0] = context.loaded[1] = true;
    const FolderOpenPlan plan = PlanRowOpening(row, context);
    EXPECT_EQ(0, plan.mode);
    EXPECT_TRUE(plan.message.empty());
}

} // namespace
