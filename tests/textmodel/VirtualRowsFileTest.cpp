// Rows laid out over tables decoded from files through the text model.
#include "encoding/TextEncodings.h"
#include "support/TempDir.h"
#include "textmodel/CTextFile.h"
#include "textmodel/VirtualRowsFixture.h"

using rows::Layout;
using rows::Record;
using Strings = std::vector<std::string>;

namespace {

// Writes byte strings to files in a temporary directory, decodes them into the store's tables and
// checks the rows laid out over them. Decode fills one slot and keeps its CTextFile in files, so
// decoding a slot again replaces the earlier object. The tests decode both slots first, then lay
// them out and read rows, counts and line data back from the store.
class FromFiles : public Layout
{
protected:
    CTextFile& Decode(int slot, const std::string& name, const std::string& bytes,
                      unsigned encoding)
    {
        TempDir::WriteFile(dir.File(name), bytes);
        files[slot] = std::make_unique<CTextFile>(&host, static_cast<unsigned char>(slot + 1),
                                                  wxString::FromUTF8(dir.File(name)).wc_str(), 1);
        // Set before UTF8_Convertor runs, since the file object carries the encoding into it.
        files[slot]->m_nEncoding = encoding;
        EXPECT_EQ(
            store->UTF8_Convertor(static_cast<unsigned char>(slot), files[slot].get(), nullptr), 0);
        return *files[slot];
    }

    TempDir dir;
    std::unique_ptr<CTextFile> files[2];
};

TEST_F(FromFiles, Utf16AgainstUtf8)
{
    // "one", "tw\u00e9", "three" with CR LF in UTF-16; "one", "two", "four", "three" in UTF-8.
    const std::string utf16("o\0n\0e\0\r\0\n\0t\0w\0\xE9\0\r\0\n\0t\0h\0r\0e\0e\0", 30);
    const std::string utf8 = "one\ntwo\nfour\nthree";
    CTextFile& first = Decode(0, "a.txt", utf16, ENC_UNICODE);
    CTextFile& second = Decode(1, "b.txt", utf8, ENC_UTF8);
    Add(*list1, Record('c', 2, 2, 2, 3, {}, {3}));
    ASSERT_EQ(store->Init(list1.get(), nullptr, &first, &second, nullptr), 1);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.1c", "-.2", "3.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "2.1c", "3.1c", "4.0"}));
    EXPECT_EQ(store->m_nTotalLength[0], utf16.size());
    EXPECT_EQ(store->m_nTotalLength[1], utf8.size());
    // "tw\u00e9" and its CR LF (the last lines have no line end).
    EXPECT_EQ(store->m_nMaxLineLength[0], 6u);
    // Length counts UTF-8 bytes and width counts characters: the accented letter takes two bytes,
    // so the length is 2 + 2 + 2 = 6 and the width 5.
    EXPECT_EQ(store->m_nMaxLineWidth[0], 5u);
    EXPECT_EQ(store->m_nMaxLineLength[1], 5u);
    LineTableItem line;
    store->GetLineData(0, 2, 0, line, nullptr);
    EXPECT_EQ(std::string(line.text, line.length), "tw\xC3\xA9\r\n");
    ExpectMapsRoundTrip(0);
    ExpectMapsRoundTrip(1);
}

TEST_F(FromFiles, DecodingASlotAgainDropsItsRows)
{
    Decode(0, "a.txt", "x\ny", ENC_UTF8);
    Decode(1, "b.txt", "x\ny", ENC_UTF8);
    ASSERT_EQ(LayOut(), 0);
    ASSERT_EQ(store->GetAllCount(1), 2);
    // Slot 1 had two rows; they must be gone right after decoding, before a new layout runs.
    Decode(1, "b.txt", "z", ENC_UTF8);
    EXPECT_EQ(store->GetAllCount(1), 0);
    EXPECT_EQ(store->GetLineDataOnly(1, 2, 0, 0, nullptr, nullptr, nullptr), nullptr);
}

} // namespace
