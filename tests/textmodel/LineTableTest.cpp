/*
 * Checks the line-ending helpers and the line store on tables built by hand from heap items. Fill
 * makes the items and hands them to a slot, then updates the count and the index; the tests change
 * the slot and read the chain back with SlotTexts. Where slot 2 is a shallow copy of slot 1,
 * changes made through either one must show in both. FakeTextHost supplies the settings the store
 * asks for and records what it requests, such as typed line ends and clean-ups.
 */
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The item owns a heap copy of the text, and whoever receives it frees both: the store after Fill,
// or the deleter where a test keeps the item.
LineTableItem* Item(const std::string& text, unsigned char flags)
{
    auto* item = new LineTableItem();
    item->text = CopyLineText(text.data(), text.size());
    item->length = text.size();
    item->flags = flags;
    return item;
}

// Gives 0x40 for LF and 0x80 for CR, so "a\r\n" yields 0xC0. It searches the whole text, so it
// suits only lines without a CR inside.
unsigned char Ends(const std::string& text)
{
    const bool lf = text.find('\n') != std::string::npos;
    const bool cr = text.find('\r') != std::string::npos;
    return static_cast<unsigned char>((lf ? 0x40 : 0) | (cr ? 0x80 : 0));
}

void Fill(CText3ModeResultWrapper& store, int slot, const std::vector<std::string>& lines)
{
    LineTableItem* tail = nullptr;
    for (const std::string& line : lines)
        store.AddItemToLineTable(slot, Item(line, Ends(line)), tail);
    store.UpdateRealLineCount(slot);
    store.RebuildLineIndex(slot);
}

std::vector<std::string> SlotTexts(const CText3ModeResultWrapper& store, int slot)
{
    std::vector<std::string> texts;
    const LineTableItem* head = store.GetLineTable(slot);
    for (const LineTableItem* item = head ? head->next : nullptr; item; item = item->next) {
        const EditedData* edit = item->edited;
        // 0x10 marks an edit not yet folded in; without it the item's own text is the current one,
        // even if an edit is attached.
        texts.push_back(edit && (item->flags & 0x10) ? std::string(edit->text, edit->length)
                                                     : std::string(item->text, item->length));
    }
    return texts;
}

} // namespace

// The answers are 0 for CR LF, 1 for CR, 2 for LF and -1 for no recognised line end.
TEST(LineTable, LineEndingTypes)
{
    EXPECT_EQ(GetLineEndingType("\r\n\n", 3, false), 0);
    // The same bytes that would otherwise be CR LF answer as CR when the last argument is true.
    EXPECT_EQ(GetLineEndingType("\r\n", 2, true), 1);
    EXPECT_EQ(GetLineEndingType("a\n", 2, false), 2);
    // A second LF is accepted after CR LF, as in the first case, but two LFs without a CR are no
    // line end.
    EXPECT_EQ(GetLineEndingType("\n\n", 2, false), -1);
    EXPECT_EQ(GetLineEndingType("abc", 3, false), -1);
    EXPECT_EQ(GetLineEndingType(nullptr, 0, false), -1);
    // CRs inside a line (a terminal's progress output) are not its line end.
    EXPECT_EQ(GetLineEndingType("a\rb\r\n", 5, false), 0);
    EXPECT_EQ(GetLineEndingType("a\rb\rc\n", 6, false), 2);
    EXPECT_EQ(GetLineEndingType("\ra\rb", 5, false), -1);
}

TEST(LineTable, UpdateLineEndingsRewritesAndTerminates)
{
    struct Case
    {
        std::string text;
        // Uses the codes of GetLineEndingType: 0 writes CR LF, 1 writes CR and 2 writes LF.
        int type;
        // In these cases 3 adds an LF after the line end asked for: type 0 gives "a\r\n\n" and
        // type 1 gives "a\r\n".
        unsigned char kind;
        // A text with no line end, such as "abc", is left alone unless this is set; then it
        // becomes "abc\r\n".
        bool mustEnd;
        std::string expected;
        // Follows the type asked for rather than the bytes written: type 1 with kind 3 ends in
        // "\r\n" but is flagged 0x80, CR alone.
        unsigned char flags;
    };
    const Case cases[] = {
        {"a\n", 0, 3, false, "a\r\n\n", 0xC0},
        {"a\n", 0, 0, false, "a\r\n", 0xC0},
        {"a\r\n", 2, 0, false, "a\n", 0x40},
        {"a\r\n", 1, 3, false, "a\r\n", 0x80},
        {"a\r\n", 1, 1, false, "a\r", 0x80},
        {"abc", 2, 0, false, "abc", 0},
        {"abc", 0, 0, true, "abc\r\n", 0xC0},
        // A CR inside the line stays; only the line end is rewritten.
        {"a\rb\r\n", 2, 0, false, "a\rb\n", 0x40},
        {"a\rb\n", 0, 0, false, "a\rb\r\n", 0xC0},
        {"a\rb", 0, 0, true, "a\rb\r\n", 0xC0},
    };
    for (const Case& c : cases) {
        char* text = CopyLineText(c.text.data(), c.text.size());
        std::uint64_t length = c.text.size();
        unsigned char flags = 0;
        UpdateLineEndings(text, length, flags, c.type, c.kind, c.mustEnd);
        EXPECT_EQ(std::string(text, length), c.expected) << c.text;
        EXPECT_EQ(text[length], '\0') << "terminated";
        // Together with the terminator check this shows that no zero byte slipped into the
        // rewritten text.
        EXPECT_EQ(std::strlen(text), length);
        EXPECT_EQ(flags, c.flags) << c.text;
        delete[] text;
    }
}

TEST(LineTable, InsertAndDeleteMirrorTheMiddleFile)
{
    FakeTextHost host;
    CText3ModeResultWrapper store(&host, 1);
    Fill(store, 1, {"a\n", "b\n", "c\n"});
    std::vector<std::string> unused;
    store.CloneData(1, 2, false, unused);
    store.RebuildLineIndex(2);

    // The store makes its own item from the source, so the source must be released here,
    // separately from the table.
    std::unique_ptr<LineTableItem, void (*)(LineTableItem*)> source(
        Item("new\n", 0x40), [](LineTableItem* item) { FreeLineTableItems(item, 0); });
    LineTableItem* mirrorAfter = nullptr;
    LineTableItem* after = store.GetLineItem(1, 1);
    LineTableItem* inserted =
        store.InsertItemToLineTable(1, source.get(), after, mirrorAfter, true);
    ASSERT_NE(inserted, nullptr);
    // The last argument of the insertion, true here, is what marks the new item.
    EXPECT_EQ(inserted->mark, 1);
    ASSERT_NE(mirrorAfter, nullptr);
    // Two items point at one text, so it must be freed only once however the two slots are torn
    // down.
    EXPECT_EQ(mirrorAfter->text, inserted->text) << "the mirror shares the text";
    EXPECT_EQ(SlotTexts(store, 1), (std::vector<std::string>{"a\n", "new\n", "b\n", "c\n"}));
    EXPECT_EQ(SlotTexts(store, 2), SlotTexts(store, 1));

    store.UpdateRealLineCount(1);
    store.UpdateRealLineCount(2);
    store.RebuildLineIndex(1);
    store.RebuildLineIndex(2);
    EXPECT_EQ(store.DeleteItemFromTable(1, 1, nullptr, true), store.GetLineItem(1, 1));
    EXPECT_EQ(SlotTexts(store, 1), (std::vector<std::string>{"a\n", "b\n", "c\n"}));
    EXPECT_EQ(SlotTexts(store, 2), SlotTexts(store, 1));
    // The index no longer agrees with the chain: nothing is removed.
    EXPECT_EQ(store.DeleteItemFromTable(1, 1, store.GetLineItem(1, 1), false), nullptr);
    EXPECT_EQ(SlotTexts(store, 1).size(), 3u);
}

TEST(LineTable, InsertionTakesTheNeighboursLineEnd)
{
    for (const int rewrite : {0, 1}) {
        FakeTextHost host;
        host.lineEndRewrite = rewrite;
        CText3ModeResultWrapper store(&host, 0);
        Fill(store, 0, {"a\n", "b"});
        std::unique_ptr<LineTableItem, void (*)(LineTableItem*)> source(
            Item("x\r\n", 0xC0), [](LineTableItem* item) { FreeLineTableItems(item, 0); });
        LineTableItem* mirror = nullptr;
        LineTableItem* inserted =
            store.InsertItemToLineTable(0, source.get(), store.GetLineItem(0, 2), mirror, false);
        ASSERT_NE(inserted, nullptr);
        ASSERT_EQ(host.typed.size(), 1u) << "the last line gets its line end typed";
        EXPECT_EQ(host.typed[0].line, 2);
        // Type 2 is LF, taken from "a\n" above and not from the CR LF of the inserted text.
        EXPECT_EQ(host.typed[0].type, 2);
        // The inserted line changes to the neighbour's LF only when the host asks for rewriting;
        // otherwise it keeps its CR LF.
        EXPECT_EQ(std::string(inserted->text, inserted->length), rewrite ? "x\n" : "x\r\n");
    }
}

TEST(LineTable, DeepCloneKeepsTheOldTextsForUndo)
{
    FakeTextHost host;
    CText3ModeResultWrapper store(&host, 0);
    Fill(store, 0, {"1\n", "2\n", "3"});
    // The target is longer than the source, so the copy must also drop the two surplus lines.
    Fill(store, 1, {"a\n", "b\n", "c\n", "d\n", "e"});
    std::vector<std::string> undo;
    store.CloneData(0, 1, true, undo);
    EXPECT_EQ(SlotTexts(store, 1), (std::vector<std::string>{"1\n", "2\n", "3"}));
    // The copy brings the line count up to date itself, with no call to UpdateRealLineCount.
    EXPECT_EQ(store.GetRealCount(1), 3u);
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0], "a\nb\nc\nd\ne");
    // A deep copy has texts of its own, so changing one slot leaves the other as it was.
    EXPECT_NE(store.GetLineTable(1)->next->text, store.GetLineTable(0)->next->text);
}

TEST(LineTable, FoldingEditsOfTheCopyRefreshesBothMiddleSlots)
{
    FakeTextHost host;
    CText3ModeResultWrapper store(&host, 1);
    Fill(store, 1, {"a\n", "b\n"});
    std::vector<std::string> unused;
    store.CloneData(1, 2, false, unused);
    store.RebuildLineIndex(2);
    store.SetEditedLine(2, 2, 1, true, CopyLineText("B\n", 2), 2);
    EXPECT_EQ(store.GetLineItem(2, 2)->edited, store.GetLineItem(1, 2)->edited);
    char* text = nullptr;
    std::uint64_t length = 0;
    EXPECT_EQ(store.IsEditedLine(1, 2, 1, text, length), 1);
    store.SaveAndValidateChanges(2);
    EXPECT_EQ(SlotTexts(store, 1), (std::vector<std::string>{"a\n", "B\n"}));
    EXPECT_EQ(SlotTexts(store, 2), SlotTexts(store, 1));
    // After folding, the slots share the new text as well, so neither is left pointing at the
    // replaced one.
    EXPECT_EQ(store.GetLineTable(2)->next->next->text, store.GetLineTable(1)->next->next->text);
    // With the flag cleared, SlotTexts reads the item's own text, which shows that the edit was
    // really folded in.
    EXPECT_EQ(store.GetLineTable(1)->next->next->flags & 0x10, 0);
}

TEST(LineTable, LatestLineEndFallsBackToThePaneEncoding)
{
    for (const int encoding : {0, 2, 3, 4, 5, 7}) {
        FakeTextHost host;
        host.encodings[0] = encoding;
        CText3ModeResultWrapper store(&host, 0);
        // Neither line has a line end to copy, so the answer has to come from the encoding: 3, 4
        // and 5 give CR, the other listed values LF.
        Fill(store, 0, {"a", "b"});
        const bool mac = encoding == 3 || encoding == 4 || encoding == 5;
        EXPECT_EQ(store.GetLatestLEType(0, 2), mac ? 0x80 : 0x40) << encoding;
    }
    FakeTextHost host;
    CText3ModeResultWrapper store(&host, 0);
    Fill(store, 0, {"a\n", "b"});
    EXPECT_EQ(store.GetLatestLEType(0, 2), 0x40);
    host.tablesBusy = true;
    EXPECT_EQ(store.GetLatestLEType(0, 2), 0);
}

TEST(LineTable, DroppingTablesGoesToTheCleanupWorker)
{
    FakeTextHost host;
    CText3ModeResultWrapper store(&host, 0);
    Fill(store, 0, {"a\n", "b"});
    // Cleared first so that the value 1 checked below can only come from dropping the table.
    store.m_bConvertToUTF8[0] = 0;
    store.DeleteLineTable(0, true, nullptr);
    EXPECT_EQ(store.GetLineTable(0), nullptr);
    EXPECT_EQ(store.m_bConvertToUTF8[0], 1);
    EXPECT_EQ(host.cleanups, 1);
    Fill(store, 0, {"a\n", "b\n", "c"});
    // Passing an item cuts the table from there on: "b\n" and "c" go and the slot keeps its first
    // line.
    store.DeleteLineTable(0, false, store.GetLineItem(0, 2));
    EXPECT_EQ(SlotTexts(store, 0), std::vector<std::string>{"a\n"});
}
