// A file written in the DOS code page, read again through the code-page menu's "OEM"
// item: the pane shows what iconv reads from CP437, and saving it unedited in its
// own encoding gives back its bytes.
#include "CompareWindowFixture.h"
#include "support/Iconv.h"
#include "textview/model/RowContent.h"

namespace {

using OemCodePageWindowTest = CompareWindowFixture;

TEST_F(OemCodePageWindowTest, ADosFileReadAsOemShowsItsCharactersAndSavesItsBytes)
{
    const std::string text =
        "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 Men\xC3\xBC\r\n"
        "\xE2\x95\x91 \xC3\xA9t\xC3\xA9 \xCE\xB1\xC3\x9F\xCF\x80 \xE2\x96\x91\r\n";
    const std::string dos = Iconv(text, "UTF-8", "CP437");
    const std::string a = Write("menu.txt", dos);
    zdMDIChildFrame& w = Open(3, a, Write("other.txt", "x\r\n"));
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    w.OnCodePageItem(1, 651); // "OEM"
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(w.PaneSession(1).encoding, 6);
    std::string shown;
    for (int row = 0; row < 2; ++row) {
        const textview::RowContent content = textview::ReadFileRow(
            *w.TextController(), nullptr, 1, row, false, textview::RowOptions());
        shown += wxString(content.source).ToStdString(wxConvUTF8);
    }
    EXPECT_EQ(shown, text);

    const std::string copy = dir.File("copy.txt");
    stSaveFormat format;
    format.encoding = 6;
    w.SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(copy, format));
    w.TextController()->m_nActivePane = 1;
    w.OnFileSaveAs(1);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(TempDir::ReadFile(copy), dos);
}

} // namespace
