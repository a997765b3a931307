// Printing is not there yet: every print, preview and print set-up command of the
// menus says so, in 2-way and 3-way sessions alike, and leaves the session's files
// and folder as they were.
#include "SessionCommandFixture.h"

#include <wx/dir.h>

namespace {

using PrintCommands = SessionCommands;

wxArrayString FolderEntries(const std::string& folder)
{
    wxArrayString entries;
    wxDir::GetAllFiles(wxString::FromUTF8(folder), &entries);
    entries.Sort();
    return entries;
}

TEST_F(PrintCommands, EveryPrintAndPreviewCommandSaysItIsNotAvailableYet)
{
    const struct
    {
        int mode;
        std::vector<int> ids;
    } cases[] = {
        {3, {30009, 30010, 30011, 30012, 30013, 30014, 30015}},
        {4, {30009, 30011, 30012, 30013, 30014, 30015, 30157, 30158}},
    };
    for (const auto& c : cases) {
        zdxSessionPage& page = Open(c.mode, {"one\ntwo\n", "one\n2\n", "one\nthree\n"});
        const wxArrayString before = FolderEntries(files.Path());
        for (int id : c.ids) {
            SCOPED_TRACE(id);
            prompts.boxes.clear();
            prompts.AnswerBox(zdxANSWER_OK);
            Command(id);
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].text, "This command is not available yet.");
        }
        EXPECT_EQ(FolderEntries(files.Path()), before);
        EXPECT_FALSE(page.IsCompareRunning());
        paths.clear();
    }
}

} // namespace
