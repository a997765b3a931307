/*
 * Checks that line items cut from arena blocks keep their texts intact, give their memory back and
 * work beside heap items in a line store. The direct tests chain items inside a scope that ends
 * with the arena, then read the items and free them with FreeLineTableItems. The ArenaStore tests
 * go through CText3ModeResultWrapper instead: Decode turns a file into a slot, edits follow, and
 * Texts reads the chain back. LiveBlocks is static and so shared between tests, which therefore
 * compare it with a count taken at their start rather than with zero.
 */
#include "textmodel/LineTableArena.h"
#include "support/TempDir.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// An edit counts only when both the pointer and the kEdited flag are set, so an item with just one
// of them yields its own text.
std::string TextOf(const LineTableItem& item)
{
    const EditedData* edit = item.edited;
    return edit && (item.flags & zdxLineFlags::kEdited) ? std::string(edit->text, edit->length)
                                                        : std::string(item.text, item.length);
}

// The head item carries no line, so reading starts at its successor; a slot without a table gives
// an empty list.
std::vector<std::string> Texts(const CText3ModeResultWrapper& store, int slot)
{
    std::vector<std::string> texts;
    const LineTableItem* head = store.GetLineTable(slot);
    for (const LineTableItem* item = head ? head->next : nullptr; item; item = item->next)
        texts.push_back(TextOf(*item));
    return texts;
}

// A line store whose slots are decoded from files, so that their items come from
// the arena.
class ArenaStore : public ::testing::Test
{
protected:
    void SetUp() override { blocksBefore = LineTableArena::LiveBlocks(); }
    void TearDown() override
    {
        // The store has to go before the count is read: fixture members are destroyed only after
        // TearDown, and their blocks would still be live.
        store.reset();
        EXPECT_EQ(LineTableArena::LiveBlocks(), blocksBefore) << "every block freed itself";
    }

    void Decode(int slot, const std::string& bytes)
    {
        const std::string path = dir.File("in" + std::to_string(slot) + ".txt");
        TempDir::WriteFile(path, bytes);
        CTextFile file(&host, static_cast<unsigned char>(slot), wxString::FromUTF8(path).wc_str(),
                       1);
        file.m_nEncoding = 2;
        // A failed ASSERT in a helper leaves only the helper, so the calling test would run on
        // with a slot that was not indexed.
        ASSERT_EQ(store->UTF8_Convertor(static_cast<unsigned char>(slot), &file, nullptr), 0);
        store->UpdateRealLineCount(slot);
        store->RebuildLineIndex(slot);
    }

    // Inserting and deleting change the chain but leave the line index behind. Call this for each
    // slot touched, the mirrored one too, before looking up lines by number again.
    void Reindex(int slot)
    {
        store->UpdateRealLineCount(slot);
        store->RebuildLineIndex(slot);
    }

    std::size_t blocksBefore = 0;
    TempDir dir;
    // Declared before the store, which keeps to its address: members are built in this order and
    // destroyed in reverse.
    FakeTextHost host;
    std::unique_ptr<CText3ModeResultWrapper> store =
        std::make_unique<CText3ModeResultWrapper>(&host, 1);
};

} // namespace

TEST(LineTableArena, ItemsCarryTheirTextsPackedEndToEnd)
{
    const std::size_t before = LineTableArena::LiveBlocks();
    LineTableItem* first = nullptr;
    {
        // The inner scope ends the arena while its items are still linked, which shows that the
        // items, not the arena, hold the block.
        LineTableArena arena;
        first = arena.NewItem("abc\n", 4);
        const std::string longLine(100000, 'x');
        first->next = arena.NewItem(longLine.data(), longLine.size());
        // A null text gives an item with no inline text at all, unlike the empty string after it,
        // which is inline with length 0.
        first->next->next = arena.NewItem(nullptr, 0);
        first->next->next->next = arena.NewItem("", 0);
        first->next->next->next->next = arena.NewItem("de", 2);
    }
    EXPECT_EQ(LineTableArena::LiveBlocks(), before + 1) << "the items keep their block";
    EXPECT_EQ(first->pooled, 1);
    EXPECT_TRUE(HasInlineText(*first));
    EXPECT_EQ(std::string(first->text, first->length), "abc\n");
    const LineTableItem* heap = first->next;
    EXPECT_EQ(heap->pooled, 0) << "a long line takes the heap";
    EXPECT_EQ(heap->length, 100000u);
    EXPECT_EQ(heap->text[100000], 0);
    const LineTableItem* bare = heap->next;
    EXPECT_EQ(bare->pooled, 1);
    EXPECT_EQ(bare->text, nullptr);
    EXPECT_FALSE(HasInlineText(*bare));
    // No byte between texts, but an empty one keeps a byte of its own room.
    const LineTableItem* empty = bare->next;
    const LineTableItem* after = empty->next;
    EXPECT_TRUE(HasInlineText(*empty));
    EXPECT_EQ(empty->length, 0u);
    // Texts are cut downwards from the first one. With that at address T, the empty text takes one
    // byte and sits at T - 1, and "de" takes two and sits at T - 3.
    EXPECT_EQ(static_cast<const char*>(empty->text) + 1, static_cast<const char*>(first->text));
    EXPECT_EQ(static_cast<const char*>(after->text) + 2, static_cast<const char*>(empty->text));
    EXPECT_EQ(std::string(after->text, after->length), "de");
    EXPECT_TRUE(FitsInlineText(*first, 4));
    EXPECT_FALSE(FitsInlineText(*first, 5)) << "texts are packed: no room to spare";
    // Freeing follows the next links, so this one call releases all five items, the heap one
    // included, and with them the block.
    FreeLineTableItems(first, 0);
    EXPECT_EQ(LineTableArena::LiveBlocks(), before);
}

TEST(LineTableArena, PackedTextsOfManyBlocksStayApartAndIntact)
{
    // Lengths of every remainder modulo 8, empty lines and lines that end a block
    // unevenly, over several blocks.
    std::vector<std::string> lines;
    // 37 and 131 share no factor, so any 131 lines in a row have the lengths 0 to 130 once each:
    // 0, 37, 74, 111, then 148 - 131 = 17. That makes about 3.9 million bytes of text in all.
    for (int i = 0; i < 60000; ++i)
        lines.push_back(std::string(static_cast<std::size_t>((i * 37) % 131), char('a' + i % 26)));
    const std::size_t before = LineTableArena::LiveBlocks();
    LineTableItem head;
    {
        LineTableArena arena;
        LineTableItem* tail = &head;
        for (const std::string& line : lines)
            tail = tail->next = arena.NewItem(line.data(), line.size());
    }
    EXPECT_GT(LineTableArena::LiveBlocks(), before + 2);
    std::size_t at = 0;
    for (const LineTableItem* item = head.next; item; item = item->next, ++at) {
        // Stops an overlong chain before it indexes past the expected lines; the count after the
        // loop catches one that is too short.
        ASSERT_LT(at, lines.size());
        // Texts of odd lengths share the block with the items, and must not push an item off its
        // alignment.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(item) % alignof(LineTableItem), 0u);
        ASSERT_TRUE(HasInlineText(*item));
        ASSERT_EQ(std::string(item->text, item->length), lines[at]) << "line " << at;
    }
    EXPECT_EQ(at, lines.size());
    FreeLineTableItems(head.next, 0);
    EXPECT_EQ(LineTableArena::LiveBlocks(), before);
}

// Resident pages of [start, start + length), whole pages only.
std::size_t ResidentPages(const void* start, std::size_t length)
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // The start rounds up and the end rounds down. With 4096-byte pages, start 5000 and length
    // 10000 give 8192 to 12288, one page; the partly covered pages at both ends, which may hold
    // items or texts, are left out.
    const auto from = (reinterpret_cast<std::uintptr_t>(start) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(start) + length) & ~(page - 1);
    if (to <= from)
        return 0;
    std::vector<unsigned char> pages((to - from) / page);
    // A failed query gives a count that cannot be mistaken for the zero pages the test hopes to
    // find.
    if (::mincore(reinterpret_cast<void*>(from), to - from, pages.data()) != 0)
        return SIZE_MAX;
    std::size_t resident = 0;
    // Only the lowest bit of each status byte says whether the page is resident.
    for (unsigned char state : pages)
        resident += state & 1;
    return resident;
}

TEST(LineTableArena, ABlockGivesBackItsUncutMiddleWhenItsArenaIsDone)
{
    LineTableItem* first = nullptr;
    LineTableItem* last = nullptr;
    {
        LineTableArena arena;
        first = arena.NewItem("first\n", 6);
        last = first->next = arena.NewItem("last", 4);
        // Touch the middle as a block handed out afresh with huge pages would be.
        char* middle = reinterpret_cast<char*>(last + 1);
        // Items grow up from the block's front and texts down from its back, so the uncut room
        // lies between the end of the last item and the start of the last text.
        const std::size_t span = static_cast<std::size_t>(last->text - middle);
        ASSERT_GT(span, std::size_t(1) << 20);
#if !defined(__SANITIZE_ADDRESS__) // the room is poisoned there
        // Leaves 4096 bytes untouched at each end of the gap, clear of the items and texts beside
        // it.
        std::memset(middle + 4096, 0, span - 8192);
        EXPECT_GT(ResidentPages(middle, span), 0u);
#endif
    }
    char* middle = reinterpret_cast<char*>(last + 1);
    const std::size_t span = static_cast<std::size_t>(last->text - middle);
    // Ending the arena is what gives the pages back: both items are still alive here, and their
    // texts are read next to show that the edges survived.
    EXPECT_EQ(ResidentPages(middle, span), 0u);
    EXPECT_EQ(std::string(first->text, first->length), "first\n");
    EXPECT_EQ(std::string(last->text, last->length), "last");
    FreeLineTableItems(first, 0);
    // A block used again after its middle went back reads and writes as a new one.
    LineTableItem* again = nullptr;
    {
        LineTableArena arena;
        const std::string line(1000, 'r');
        LineTableItem* tail = again = arena.NewItem("x", 1);
        // 1500 texts of 1000 bytes are 1.5 million bytes, enough to reach far beyond the block's
        // edges into the part that was given back.
        for (int i = 0; i < 1500; ++i)
            tail = tail->next = arena.NewItem(line.data(), line.size());
    }
    int lines = 0;
    for (const LineTableItem* item = again->next; item; item = item->next, ++lines)
        ASSERT_EQ(std::string(item->text, item->length), std::string(1000, 'r'));
    EXPECT_EQ(lines, 1500);
    FreeLineTableItems(again, 0);
}

// The items are kept in a vector and never linked, so each free call releases exactly one of them.
TEST(LineTableArena, BlocksFreeThemselvesInAnyOrderOnAnyThread)
{
    const std::size_t before = LineTableArena::LiveBlocks();
    std::vector<LineTableItem*> items;
    {
        LineTableArena arena;
        const std::string line(100, 'l');
        for (int i = 0; i < 50000; ++i) // several blocks' worth
            items.push_back(arena.NewItem(line.data(), line.size()));
    }
    EXPECT_GE(LineTableArena::LiveBlocks(), before + 3);
    // Every other item here, the rest on a clean-up thread, block ends included.
    for (std::size_t i = 0; i < items.size(); i += 2)
        FreeLineTableItems(items[i], 0);
    // Half the items are still in use, so blocks must remain: one is released by its last item,
    // not by its first.
    EXPECT_GT(LineTableArena::LiveBlocks(), before);
    std::thread worker([&] {
        // Starts at index 49999 and visits the odd indices, just those the first loop left. After
        // index 1 the unsigned subtraction wraps to a huge value, which fails the bound and ends
        // the loop.
        for (std::size_t i = items.size() - 1; i < items.size(); i -= 2)
            FreeLineTableItems(items[i], 0);
    });
    worker.join();
    EXPECT_EQ(LineTableArena::LiveBlocks(), before);
    // Kept blocks serve the next arena, and can be given back.
    {
        LineTableArena arena;
        // Frees the block's only item while the arena can still cut from it, so the block must
        // last until the arena ends as well.
        FreeLineTableItems(arena.NewItem("again", 5), 0);
    }
    // Blocks kept for reuse do not count as live, so giving them back leaves the count unchanged.
    LineTableArena::ReleaseKeptBlocks();
    EXPECT_EQ(LineTableArena::LiveBlocks(), before);
}

TEST_F(ArenaStore, EditingMixesArenaAndHeapItems)
{
    Decode(1, "a\nb\nc\nd");
    std::vector<std::string> unused;
    store->CloneData(1, 2, false, unused);
    Reindex(2);
    ASSERT_EQ(store->GetLineItem(1, 1)->pooled, 1);
    ASSERT_EQ(store->GetLineItem(2, 1)->pooled, 1) << "the copy's items come from an arena too";

    // A heap item inserted after line 1, mirrored into slot 2.
    LineTableItem source;
    char text[] = "new\n";
    source.text = text;
    source.length = 4;
    source.flags = zdxLineFlags::kLF;
    LineTableItem* mirrorAfter = nullptr;
    LineTableItem* inserted =
        store->InsertItemToLineTable(1, &source, store->GetLineItem(1, 1), mirrorAfter, false);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->pooled, 0);
    Reindex(1);
    Reindex(2);
    EXPECT_EQ(Texts(*store, 1), (std::vector<std::string>{"a\n", "new\n", "b\n", "c\n", "d"}));
    EXPECT_EQ(Texts(*store, 2), Texts(*store, 1));

    // An arena line replaced by a heap text, another edited and folded in.
    store->SetEditedLine(1, 3, 1, false, CopyLineText("B\n", 2), 2);
    // Passing false replaces the line's text at once. The copied text is handed over to the store;
    // the test does not free it.
    EXPECT_FALSE(HasInlineText(*store->GetLineItem(1, 3)));
    // Passing true keeps the new text as an edit beside the arena text until
    // SaveAndValidateChanges makes it the line's own.
    store->SetEditedLine(1, 4, 1, true, CopyLineText("C\n", 2), 2);
    store->SaveAndValidateChanges(1);
    EXPECT_EQ(Texts(*store, 1), (std::vector<std::string>{"a\n", "new\n", "B\n", "C\n", "d"}));
    EXPECT_EQ(Texts(*store, 2), Texts(*store, 1));

    // Deleting the inserted heap item and an arena item, in both slots.
    Reindex(1);
    Reindex(2);
    ASSERT_NE(store->DeleteItemFromTable(1, 1, nullptr, false), nullptr);
    Reindex(1);
    Reindex(2);
    ASSERT_NE(store->DeleteItemFromTable(1, 2, nullptr, false), nullptr);
    EXPECT_EQ(Texts(*store, 1), (std::vector<std::string>{"a\n", "B\n", "d"}));
    EXPECT_EQ(Texts(*store, 2), Texts(*store, 1));

    // A deep copy into a decoded slot reuses its arena items; then part of a table goes.
    Decode(3, "x\ny\nz\nw");
    store->CloneData(1, 3, true, unused);
    EXPECT_EQ(Texts(*store, 3), Texts(*store, 1));
    // The deep copy adds the slot's former lines as one joined string; the shallow copy made
    // earlier added nothing.
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_EQ(unused[0], "x\ny\nz\nw");
    // Removal runs from the given item to the end of the table: the second line "B\n" and "d" go,
    // "a\n" stays.
    store->DeleteLineTable(1, false, store->GetLineTable(1)->next->next);
    EXPECT_EQ(Texts(*store, 1), (std::vector<std::string>{"a\n"}));
    store->DeleteLineTable(3, true, nullptr);
    EXPECT_EQ(host.cleanups, 1);
}

TEST_F(ArenaStore, ReloadingReusesTheRoomOfEachLine)
{
    Decode(0, "first line\nsecond\nthird\n");
    // The addresses can be compared after the reload because the items are refilled in place
    // rather than freed.
    const LineTableItem* firstItem = store->GetLineItem(0, 1);
    const char* firstText = firstItem->text;
    const LineTableItem* secondItem = store->GetLineItem(0, 2);
    const char* secondText = secondItem->text;
    // "short\n" needs 6 bytes and finds the 11 of "first line\n", while the new second line needs
    // 31 and finds only 7. The line break at the end leaves a last, empty line.
    Decode(0, "short\nsecond, now a good deal longer\n");
    EXPECT_EQ(Texts(*store, 0),
              (std::vector<std::string>{"short\n", "second, now a good deal longer\n", ""}));
    EXPECT_EQ(store->GetLineItem(0, 1), firstItem);
    EXPECT_EQ(store->GetLineItem(0, 1)->text, firstText) << "a shorter text fits the room";
    EXPECT_EQ(store->GetLineItem(0, 2), secondItem);
    EXPECT_NE(store->GetLineItem(0, 2)->text, secondText) << "a longer one goes to the heap";
}

#if defined(__SANITIZE_ADDRESS__)
// The address checker sees an item or text used after its release, as with the heap.
TEST(LineTableArenaDeathTest, UseAfterReleaseIsCaught)
{
    // EXPECT_DEATH runs the call in a child process, so the forbidden read ends that child and not
    // the test run.
    const auto readAfterRelease = [](bool text) {
        LineTableArena arena;
        LineTableItem* item = arena.NewItem("line\n", 5);
        arena.NewItem("kept", 4); // keeps the block alive
        // The address is taken before the release, and volatile keeps the compiler from dropping
        // the read.
        const volatile char* bytes =
            text ? static_cast<char*>(item->text) : reinterpret_cast<char*>(item);
        FreeLineTableItems(item, 0);
        return bytes[0];
    };
    EXPECT_DEATH(readAfterRelease(false), "use-after-poison");
    // Packed texts share the checker's 8-byte granules with their neighbours: one
    // whose granule is partly in use is reported without a kind.
    EXPECT_DEATH(readAfterRelease(true), "AddressSanitizer: (use-after-poison|unknown-crash)");
}
#endif
