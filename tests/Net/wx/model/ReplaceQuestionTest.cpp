#include "Net/wx/model/ReplaceQuestion.h"

#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

orv::FileItem Named(const char* name)
{
    orv::FileItem item;
    item.name = wxString::FromUTF8(name);
    return item;
}

// Each entry is looked for under the name its download would take; a link that leads
// nowhere is there all the same.
TEST(ReplaceQuestion, TheEntriesAlreadyThereAreThoseADownloadWouldReplace)
{
    TempDir dir;
    // A download writes a name as it is: "a -_ b" is another file than "a -> b".
    BuildTree(dir.Path(), {TreeFile("plain", "p"), TreeFile("b:c", "b"), TreeFile("a -_ b", "a"),
                           TreeFolder("folder"), TreeLink("dangling", "nowhere")});
    const orv::FileItemList entries = {Named("plain"),  Named("b:c"),      Named("a -> b"),
                                       Named("folder"), Named("dangling"), Named("new")};
    wxString names;
    for (const orv::FileItem& entry :
         orv::EntriesAlreadyIn(entries, wxString::FromUTF8(dir.Path())))
        names += entry.name + " ";
    EXPECT_EQ(names, "plain b:c folder dangling ");
    EXPECT_EQ(orv::ReplaceQuestionText({Named("plain")}, "/home/u"),
              "This item is already in /home/u. Replace it?\n\n    plain\n");
}

} // namespace
