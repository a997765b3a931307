// The reload question's text: the path in lines of 61 characters, then the sentence.
#include "comparewindow/model/ReloadPromptText.h"

#include <gtest/gtest.h>

namespace {

TEST(ReloadPromptText, ThePathIsCutIntoLinesOf61Characters)
{
    const wxString sentence =
        "has been changed by another application.\n\nDo you want to reload it?";
    // 60 letters after the "/" make 61 characters, the longest path that stays on one line. One
    // more breaks it, and 123 are cut into 61, 61 and 1.
    const wxString p61 = "/" + wxString('a', 60);
    const wxString p62 = p61 + "b";
    const wxString p123 = p61 + wxString('c', 61) + "d";
    struct Row
    {
        wxString path, shown;
    } const rows[] = {
        {"/t.txt", "/t.txt"},
        {p61, p61},
        {p62, p61 + "\nb"},
        {p123, p61 + "\n" + wxString('c', 61) + "\nd"},
        {"", ""},
    };
    // An empty path still gets the two line breaks before the sentence.
    for (const Row& row : rows)
        EXPECT_EQ(ReloadPromptText(row.path), row.shown + "\n\n" + sentence) << row.path.length();
}

} // namespace
