/*
 * Writes bytes to files, decodes them into line tables and saves them again, comparing texts,
 * flags and bytes at each end. A Store carries one such trip: the bytes go to in.txt in its own
 * folder, UTF8_Convertor fills a slot from it, Lines copies the slot out, and Save writes slot 0
 * through the file object of the last decode. Decoding answers 0 or -1, saving 1 or 0. The tests
 * of tables decoded ahead work on one shared DecodedAhead, where Expect comes before Decode and a
 * load takes the result, and they check that nothing is left in it.
 */
#include "encoding/AsciiToEbcdicTable.h"
#include "support/TempDir.h"
#include "support/Utf16Bytes.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/DecodedAhead.h"
#include "textmodel/DetectFileBytes.h"
#include "textmodel/LineTableArena.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Decodes the file at path ahead of its load, as the start-up does.
bool DecodeAhead(const std::string& file, unsigned encoding)
{
    const wxString path = wxString::FromUTF8(file);
    // The identity is taken before the bytes are read and is what ties the table to the file: once
    // the file changes, a load no longer uses the table.
    const std::optional<FileIdentity> identity = FileIdentity::Of(path);
    if (!identity)
        return false;
    const std::string bytes = TempDir::ReadFile(file);
    // The table has to be expected before it is decoded. A Decode whose expectation has been
    // cleared leaves nothing to take.
    DecodedAhead::Shared().Expect(path, *identity);
    DecodedAhead::Shared().Decode(
        *identity, encoding, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return true;
}

// The length is passed because the bytes may hold NULs, at which a string made from the bare
// literal would stop.
std::string RawBytes(const char* bytes, size_t length)
{
    return std::string(bytes, length);
}

// A copy of one item of the table, which stays good when the slot is decoded again. In flags, 0x40
// is a line ended by LF, 0x80 by CR, 0xC0 by CR LF, and 0 a last line without an end.
struct Line
{
    std::string text;
    unsigned char flags;
};

// One slot table with the folder, host and file it needs. The wrapper outlives each decode, so a
// second Decode on the same Store meets the lines of the first, while a new Store starts empty.
class Store
{
public:
    explicit Store(int threeWay = 0) : wrapper(&host, threeWay) {}

    // Decodes bytes written to a file of the folder into slot 0.
    int Decode(const std::string& bytes, unsigned encoding, int whole = 1)
    {
        TempDir::WriteFile(Path(), bytes);
        return DecodeWritten(encoding, whole);
    }
    // Decodes in.txt as it stands, so a test can write it, decode it ahead or change it first.
    // With whole 0 the file is read through a window instead of being mapped entirely.
    int DecodeWritten(unsigned encoding, int whole = 1, int slot = 0)
    {
        file = std::make_unique<CTextFile>(&host, 1, wxString::FromUTF8(Path()).wc_str(), whole);
        file->m_nEncoding = encoding;
        return wrapper.UTF8_Convertor(static_cast<unsigned char>(slot), file.get(), nullptr);
    }

    // The list's head is no line of the file, so reading starts at the item after it. A slot
    // without a table gives no lines, and texts are copied by length to keep their NULs.
    std::vector<Line> Lines(int slot = 0) const
    {
        std::vector<Line> lines;
        const LineTableItem* head = wrapper.GetLineTable(slot);
        for (const LineTableItem* item = head ? head->next : nullptr; item; item = item->next)
            lines.push_back({std::string(item->text, item->length), item->flags});
        return lines;
    }

    // Needs a Decode before it, since it saves through the file object that one made. Pane 0
    // matches the slot Decode fills.
    int Save(int encoding, const std::string& target)
    {
        file->m_nPane = 0;
        return wrapper.FromUTF8_Convertor(file.get(), wxString::FromUTF8(target).wc_str(), encoding,
                                          -1);
    }

    std::string Path() const { return dir.File("in.txt"); }

    // The order matters: members are destroyed from the last up, so the file and the wrapper,
    // which were both given the host's address, go before the host, and the folder goes last.
    TempDir dir;
    FakeTextHost host;
    CText3ModeResultWrapper wrapper;
    std::unique_ptr<CTextFile> file;
};

// Going through unsigned char keeps the index in 0 to 255; a plain char may be signed, and 0xE9
// would then index before the table.
std::string Ebcdic(const std::string& latin1)
{
    std::string out;
    for (unsigned char c : latin1)
        out += static_cast<char>(ASCII_to_EBCDIC_TW[c]);
    return out;
}

// The bytes of one file and the encoding to read and write it in; the label only names the case in
// a failure.
struct RoundTrip
{
    const char* label;
    unsigned encoding;
    std::string bytes;
};

// Builds 16 cases for each of the three line ends and 4 without that choice, 52 in all. The labels
// tell which encoding each number is used for.
std::vector<RoundTrip> RoundTrips()
{
    std::vector<RoundTrip> cases;
    const std::pair<const char*, std::string> ends[] = {
        {"lf", "\n"}, {"crlf", "\r\n"}, {"cr", "\r"}};
    for (const auto& end : ends) {
        const std::string e = end.second;
        const std::u32string e32(e.begin(), e.end());
        // Holds what a round trip could lose: a tab, two characters that need surrogate pairs in
        // UTF-16, an empty line, and a U+FEFF inside a line, which must stay a character and not
        // be dropped as a byte-order mark.
        const std::u32string text =
            U"caf\u00e9\t1" + e32 + U"\U0001F600 \U00020000" + e32 + e32 + U"x\uFEFFy";
        // All three line ends in one file, so that each has to come back as it was and not as the
        // most frequent one.
        const std::u32string mixed = U"a\r\nb\nc\rd" + e32;
        std::string utf8;
        for (const std::string& part :
             {std::string("caf\xC3\xA9\t1"), e, std::string("\xF0\x9F\x98\x80 \xF0\xA0\x80\x80"), e,
              e, std::string("x\xEF\xBB\xBFy")})
            utf8 += part;
        // Kept to characters the 8-bit encodings have: the accented e is E9 here and 8E in the Mac
        // case, and Ebcdic maps this same string.
        const std::string latin = "caf\xE9\t1" + e + "x" + e + e + "y";
        const std::string label = end.first;
        for (unsigned enc : {0u, 6u})
            cases.push_back({"ansi", enc, latin});
        cases.push_back({"mac", 3, "caf\x8E\t1" + e + "x" + e + e + "y"});
        cases.push_back({"ebcdic", 7, Ebcdic(latin)});
        cases.push_back({"utf8", 2, utf8});
        cases.push_back({"utf8 bom", 2, "\xEF\xBB\xBF" + utf8});
        cases.push_back({"utf8 mac", 5, utf8});
        cases.push_back({"utf8 mac bom", 5, "\xEF\xBB\xBF" + utf8});
        cases.push_back({"utf16le bom", 1, "\xFF\xFE" + Utf16(text, false)});
        cases.push_back({"utf16le", 1, Utf16(text, false)});
        cases.push_back({"utf16be bom", 4, "\xFE\xFF" + Utf16(text, true)});
        cases.push_back({"utf16be", 4, Utf16(text, true)});
        cases.push_back({"utf8 mixed", 2, std::string("a\r\nb\nc\rd") + e});
        cases.push_back({"utf8 mac mixed", 5, std::string("a\r\nb\nc\rd") + e});
        cases.push_back({"mac mixed", 3, std::string("a\r\nb\nc\rd") + e});
        cases.push_back({"utf16 mixed", 4, Utf16(mixed, true)});
    }
    cases.push_back({"empty utf8", 2, ""});
    cases.push_back({"empty utf16", 1, ""});
    // Five bytes, with a NUL inside the first line and another as the whole last line.
    cases.push_back({"nul bytes", 0, RawBytes("a\0b\n\0", 5)});
    cases.push_back({"no final line end", 3, "a\rb"});
    return cases;
}

} // namespace

class RoundTripTest : public ::testing::TestWithParam<RoundTrip>
{
};

// Saves in the encoding the file was decoded in, without an edit between, so any differing byte
// was lost or changed on the way in or out.
TEST_P(RoundTripTest, DecodeThenSaveGivesTheSameBytes)
{
    Store store;
    ASSERT_EQ(store.Decode(GetParam().bytes, GetParam().encoding), 0);
    const std::string out = store.dir.File("out.txt");
    ASSERT_EQ(store.Save(static_cast<int>(GetParam().encoding), out), 1);
    EXPECT_EQ(TempDir::ReadFile(out), GetParam().bytes) << GetParam().label;
    // The save's own working file must be gone once the target is written.
    EXPECT_FALSE(TempDir::Exists(out + ".SBK"));
    // Through the window reader as well.
    Store windowed;
    ASSERT_EQ(windowed.Decode(GetParam().bytes, GetParam().encoding, 0), 0);
    // Only the number of lines is compared here; both tables come from the same bytes.
    EXPECT_EQ(windowed.Lines().size(), store.Lines().size());
}

// The file's lines as a load decoding it itself finds them, and whether it began with
// a byte-order mark.
void ExpectSameTable(Store& ahead, Store& plain, const char* label)
{
    // The loop indexes both tables by plain's count, so unequal sizes have to end the function
    // first. That ends only this function, not the test that called it.
    ASSERT_EQ(ahead.Lines().size(), plain.Lines().size()) << label;
    for (std::size_t n = 0; n < plain.Lines().size(); ++n) {
        EXPECT_EQ(ahead.Lines()[n].text, plain.Lines()[n].text) << label << " line " << n;
        EXPECT_EQ(ahead.Lines()[n].flags, plain.Lines()[n].flags) << label << " line " << n;
    }
    EXPECT_EQ(ahead.wrapper.m_bBOM[0], plain.wrapper.m_bBOM[0]) << label;
    EXPECT_EQ(ahead.wrapper.GetRealCount(0), plain.wrapper.GetRealCount(0)) << label;
    EXPECT_EQ(ahead.wrapper.m_nDecodedEncoding[0], plain.wrapper.m_nDecodedEncoding[0]) << label;
    // 0 is the mark of a slot that was decoded; a failed or stopped decoding leaves 1.
    EXPECT_EQ(ahead.wrapper.m_bConvertToUTF8[0], 0) << label;
}

TEST_P(RoundTripTest, ATableDecodedAheadIsTheOneTheLoadWouldDecode)
{
    Store plain;
    ASSERT_EQ(plain.Decode(GetParam().bytes, GetParam().encoding), 0);
    Store ahead;
    TempDir::WriteFile(ahead.Path(), GetParam().bytes);
    // Comes after the file is written and before the load, as a table fits only a file unchanged
    // since.
    ASSERT_TRUE(DecodeAhead(ahead.Path(), GetParam().encoding));
    ASSERT_EQ(ahead.DecodeWritten(GetParam().encoding), 0);
    // A table is handed out once, so after the load there is none for this path.
    EXPECT_EQ(
        DecodedAhead::Shared().Take(wxString::FromUTF8(ahead.Path()), GetParam().encoding, nullptr),
        std::nullopt);
    ExpectSameTable(ahead, plain, GetParam().label);
    // An unedited save of the table taken gives the file's bytes.
    const std::string out = ahead.dir.File("out.txt");
    ASSERT_EQ(ahead.Save(static_cast<int>(GetParam().encoding), out), 1);
    EXPECT_EQ(TempDir::ReadFile(out), GetParam().bytes) << GetParam().label;
}

// Both tests of RoundTripTest run for each case, 2 times 52, which makes 104 tests.
INSTANTIATE_TEST_SUITE_P(EveryEncoding, RoundTripTest, ::testing::ValuesIn(RoundTrips()));

// A table decoded ahead is used only by a load it fits: the same file unchanged, the
// same encoding, a slot without lines. Any other load decodes the file itself.
TEST(DecodedAhead, ALoadItDoesNotFitDecodesTheFileItself)
{
    // Each value spoils one condition: the file is rewritten after the decoding, the load asks for
    // encoding 5 instead of 2, the slot already holds lines, or the expected decoding is given up.
    enum Mismatch
    {
        kChanged,
        kEncoding,
        kSlotWithLines,
        kAbandoned
    };
    // Counted before the first Store exists and again after the last is gone, so a table that was
    // decoded ahead and then not used shows up as blocks still alive.
    const std::size_t blocksBefore = LineTableArena::LiveBlocks();
    for (const Mismatch mismatch : {kChanged, kEncoding, kSlotWithLines, kAbandoned}) {
        SCOPED_TRACE(testing::Message() << "case " << int(mismatch));
        Store store;
        // Fills the slot before in.txt gets its new text; both decodes use the same path and slot.
        if (mismatch == kSlotWithLines) {
            ASSERT_EQ(store.Decode("old\nlines\nhere\n", 2), 0);
        }
        TempDir::WriteFile(store.Path(), "first\nsecond\n");
        const wxString path = wxString::FromUTF8(store.Path());
        if (mismatch == kAbandoned) {
            // A load of an expected file waits for its table, so giving up has to be told to the
            // shared object, or the load would wait for a table that never comes.
            DecodedAhead::Shared().Expect(path, *FileIdentity::Of(path));
            DecodedAhead::Shared().Abandon(*FileIdentity::Of(path));
        } else {
            ASSERT_TRUE(DecodeAhead(store.Path(), 2));
        }
        if (mismatch == kChanged) {
            ::usleep(20000);
            // The new text is longer as well as later, 19 bytes against 13, so the file differs in
            // more than its time.
            TempDir::WriteFile(store.Path(), "FIRST\nSECOND\nthird\n");
        }
        ASSERT_EQ(store.DecodeWritten(mismatch == kEncoding ? 5 : 2), 0);
        // The reference has a folder of its own, hence another path, for which no table was
        // decoded ahead.
        Store plain;
        ASSERT_EQ(plain.Decode(TempDir::ReadFile(store.Path()), mismatch == kEncoding ? 5 : 2), 0);
        ExpectSameTable(store, plain, "");
        // Nothing is left to take.
        EXPECT_EQ(DecodedAhead::Shared().Take(path, 2, nullptr), std::nullopt);
    }
    EXPECT_EQ(LineTableArena::LiveBlocks(), blocksBefore) << "every table dropped freed itself";
}

TEST(DecodedAhead, ALoadWaitsForTheDecodingUnlessStopped)
{
    Store store;
    TempDir::WriteFile(store.Path(), "one\ntwo\n");
    const wxString path = wxString::FromUTF8(store.Path());
    const FileIdentity identity = *FileIdentity::Of(path);
    const std::string bytes = TempDir::ReadFile(store.Path());
    DecodedAhead::Shared().Expect(path, identity);
    // Starts decoding 60 ms late, so that the load below normally gets there first and has to
    // wait. Bytes and identity are captured by reference and are read on this thread.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        DecodedAhead::Shared().Decode(
            identity, 2, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    });
    ASSERT_EQ(store.DecodeWritten(2), 0);
    late.join();
    // The load took the late table: none is left.
    EXPECT_EQ(DecodedAhead::Shared().Take(path, 2, nullptr), std::nullopt);
    // Two line ends make three lines, as the text after the last LF is a line too, here an empty
    // one.
    ASSERT_EQ(store.Lines().size(), 3u);
    EXPECT_EQ(store.Lines()[1].text, "two\n");

    // A stop ends the wait; the decoding's table is dropped when it comes.
    DecodedAhead::Shared().Expect(path, identity);
    // The stop callback answers true, so Take gives up though the table is still expected.
    EXPECT_EQ(DecodedAhead::Shared().Take(path, 2, [] { return true; }), std::nullopt);
    // Withdraws the expectation, so the Decode that follows has nobody to keep its table for.
    DecodedAhead::Shared().Clear();
    DecodedAhead::Shared().Decode(identity, 2, reinterpret_cast<const unsigned char*>(bytes.data()),
                                  bytes.size());
    EXPECT_EQ(DecodedAhead::Shared().Take(path, 2, nullptr), std::nullopt);
}

TEST(TextDecoding, LinesOfTheEdgeCases)
{
    struct Case
    {
        std::string bytes;
        unsigned encoding;
        std::vector<Line> lines;
    };
    // With the Mac encodings a lone CR ends a line and is held as CR LF, so a real CR LF is held
    // as CR LF LF: "a\r\nb" in encoding 3 gives "a\r\n\n" with 0xC0, then "b" with 0. In encodings
    // 0 and 2 a lone CR is just a character, and "a\rb\n" is one line. Literals are split after
    // some hex escapes because a following letter such as a or b would be read as part of the
    // escape.
    const Case cases[] = {
        {"", 0, {{"", 0}}},
        {"a\nb\n", 2, {{"a\n", 0x40}, {"b\n", 0x40}, {"", 0}}},
        {"a\nb", 2, {{"a\n", 0x40}, {"b", 0}}},
        {"a\rb\n", 0, {{"a\rb\n", 0x40}, {"", 0}}},
        {"a\rb", 3, {{"a\r\n", 0x80}, {"b", 0}}},
        {"a\r\nb", 3, {{"a\r\n\n", 0xC0}, {"b", 0}}},
        {"\xEF\xBB\xBF"
         "a",
         5,
         {{"a", 0}}},
        {"\xEF\xBB\xBF"
         "a",
         2,
         {{"a", 0}}},
        {"\xEF\xBB\xBF", 2, {{"", 0}}},
        {RawBytes("\xFF\xFE"
                  "a\0\n\0b\0",
                  8),
         1,
         {{"a\n", 0x40}, {"b", 0}}},
        {RawBytes("\xFE\xFF\0a\0\n\0b", 8), 4, {{"a\n", 0x40}, {"b", 0}}},
        // A CR that ended its line in Mac UTF-16 made the next line's LF a CR LF
        // when only NUL units stood between them.
        {RawBytes("\0a\0\r\0\0\0\n", 8),
         4,
         {{"a\r\n", 0x80}, {RawBytes("\0\n", 2), 0x40}, {"", 0}}},
        {RawBytes("\0a\0\r\0\n", 6), 4, {{"a\r\n\n", 0xC0}, {"", 0}}},
        // A held CR waits for its LF over NUL units and over units whose low byte is
        // 0, TAB, LF or CR (U+6A00 here); any other character ends the wait.
        {RawBytes("\r\0\0\0\n\0", 6), 1, {{RawBytes("\r\0\n", 3), 0xC0}, {"", 0}}},
        {RawBytes("\r\0\0\x6A\n\0", 6), 1, {{"\r\xE6\xA8\x80\n", 0xC0}, {"", 0}}},
        {RawBytes("\r\0a\0\n\0", 6), 1, {{"\ra\n", 0x40}, {"", 0}}},
        {RawBytes("\x3D\xD8\x00\xDE", 4), 1, {{"\xF0\x9F\x98\x80", 0}}},
        {"caf\xE9", 0, {{"caf\xC3\xA9", 0}}},
        {"\x8E", 3, {{"\xC3\xA9", 0}}},
        {Ebcdic("\xE9\n"), 7, {{"\xC3\xA9\n", 0x40}, {"", 0}}},
    };
    for (const Case& c : cases) {
        Store store;
        ASSERT_EQ(store.Decode(c.bytes, c.encoding), 0) << c.bytes;
        const std::vector<Line> lines = store.Lines();
        ASSERT_EQ(lines.size(), c.lines.size()) << c.bytes;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.bytes << " line " << i;
            EXPECT_EQ(lines[i].flags, c.lines[i].flags) << c.bytes << " line " << i;
        }
        // The count takes in the last line even when it is empty, so an empty file counts 1.
        EXPECT_EQ(store.wrapper.GetRealCount(0), c.lines.size());
    }
}

// Short files as they are read: detected, then decoded in what was detected. Lines
// that end in a lone CR keep that end however few bytes follow it; a CR inside a line
// of LF text stays a character of that line.
TEST(TextDecoding, ShortFilesReadWithTheLineEndsTheirFamilyHas)
{
    struct Case
    {
        std::string bytes;
        int encoding;
        std::size_t lines; // the last one, empty or not, without a line end
    };
    // Among these, CR as the only line end leads to a Mac encoding, and one LF is enough to lead
    // away from it: "a\rb" is 5 with two lines, "a\nb\rc" is 2 with two lines, the second being
    // "b\rc". A lone E9 is not valid UTF-8, which turns 5 into 3 and 2 into 0.
    const Case cases[] = {
        {"\r", 5, 2},    {"x\r", 5, 2},        {"\rb", 5, 2},         {"a\rb", 5, 2},
        {"ab\rc", 5, 2}, {"a\rbc", 5, 2},      {"a\rb\r", 5, 3},      {"a\rb\rc", 5, 3},
        {"\r\r", 5, 3},  {"\xE9\rb", 3, 2},    {"\xC3\xA9\rb", 5, 2}, {"a\rbcd", 5, 2},
        {"a\nb", 2, 2},  {"a\nb\rc", 2, 2},    {"a\n\rb", 2, 2},      {"a\r\nb", 2, 2},
        {"a\r\n", 2, 2}, {"\xE9\nb\rc", 0, 2}, {"ab", 2, 1},
    };
    for (const Case& c : cases) {
        // Detection is tried both ways and must agree; the decoding after it reads the file whole
        // each time.
        for (int whole = 0; whole < 2; ++whole) {
            const int detected = DetectFileBytes(c.bytes, whole);
            EXPECT_EQ(detected, c.encoding) << c.bytes << (whole ? " mapped" : " windowed");
            Store store;
            ASSERT_EQ(store.Decode(c.bytes, static_cast<unsigned>(detected)), 0) << c.bytes;
            EXPECT_EQ(store.wrapper.GetRealCount(0), c.lines) << c.bytes;
            // Read with the right line ends, an unedited save gives the same bytes.
            const std::string out = store.dir.File("out.txt");
            ASSERT_EQ(store.Save(detected, out), 1) << c.bytes;
            // For "a\rb" the table holds "a\r\n" and "b", and the save has to turn the held CR LF
            // back into the single CR.
            EXPECT_EQ(TempDir::ReadFile(out), c.bytes) << c.bytes;
        }
    }
}

TEST(TextDecoding, TabsAreCounted)
{
    Store store;
    ASSERT_EQ(store.Decode("\ta\t\n", 2), 0);
    const LineTableItem* line = store.wrapper.GetLineTable(0)->next;
    EXPECT_EQ(CountTabs(line->text, line->length), 2u);
}

TEST(TextDecoding, CrLfAcrossTheWindowBoundaryIsOneLineEnd)
{
    // Puts the CR at offset 65535, the last byte of the first 64 KiB, and the LF at 65536. The
    // decoder cannot settle the line's end, 0x80 or 0xC0, until it has seen the next window.
    std::string bytes(65535, 'a');
    bytes += "\r\nb";
    Store store;
    ASSERT_EQ(store.Decode(bytes, 3, 0), 0);
    // Makes sure the file was read through the window; mapped entirely it would have no boundary
    // to cross.
    EXPECT_EQ(store.file->IsEntirelyMapped(), 0);
    const std::vector<Line> lines = store.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].flags, 0xC0);
    EXPECT_EQ(lines[0].text, std::string(65535, 'a') + "\r\n\n");
    EXPECT_EQ(lines[1].text, "b");
}

TEST(TextDecoding, CharactersAcrossTheWindowBoundary)
{
    // A surrogate pair and a three-byte UTF-8 character cut by the 64 KiB chunk end.
    std::string utf16 = Utf16(std::u32string(32766, U'a') + U"\U0001F600\n", false);
    Store store;
    ASSERT_EQ(store.Decode(utf16, 1, 0), 0);
    EXPECT_EQ(store.Lines()[0].text, std::string(32766, 'a') + "\xF0\x9F\x98\x80\n");
    // E2 falls on offset 65535 and ends the first 64 KiB, while 82 and AC begin the next, so the
    // character has to be put together from two chunks.
    std::string utf8 = std::string(65535, 'a') + "\xE2\x82\xAC\n";
    ASSERT_EQ(store.Decode(utf8, 2, 0), 0);
    EXPECT_EQ(store.Lines()[0].text, utf8);
}

TEST(TextDecoding, LongLinesDecodeWhole)
{
    // 65535 is the largest length 16 bits can hold, 65536 the first they cannot, and 200000 lies
    // well beyond. The same text comes once with a line end and once without.
    for (const size_t length : {size_t(200000), size_t(65535), size_t(65536)}) {
        Store store;
        const std::string line = std::string(length, 'x');
        ASSERT_EQ(store.Decode(line + "\n" + line, 2), 0);
        const std::vector<Line> lines = store.Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, line + "\n");
        EXPECT_EQ(lines[1].text, line);
    }
}

TEST(TextDecoding, FailureIsReportedAsFailure)
{
    // In order: a mark followed by half a unit, a high surrogate D800 followed by "b" instead of a
    // low one, and a low surrogate with nothing before it.
    const std::pair<std::string, unsigned> failing[] = {
        {RawBytes("\xFF\xFE"
                  "a",
                  3),
         1}, // odd-sized UTF-16
        {RawBytes("a\0\x00\xD8"
                  "b\0",
                  6),
         1},                          // a lone high surrogate
        {RawBytes("\xDC\x00", 2), 4}, // a lone low surrogate
    };
    for (const auto& f : failing) {
        Store store;
        EXPECT_EQ(store.Decode(f.first, f.second), -1);
        // Completion 2 is what a successful decoding reports last, so a failure may report none at
        // all or end on another.
        EXPECT_TRUE(store.host.progress.completions.empty() ||
                    store.host.progress.completions.back() != 2u)
            << "never ends as complete";
        EXPECT_EQ(store.wrapper.m_bConvertToUTF8[0], 1);
    }
}

TEST(TextDecoding, StopEndsAsAborted)
{
    Store store;
    // The stop has to take effect during the decoding, which the long text gives room for.
    store.host.stopAfterPolls = 0;
    EXPECT_EQ(store.Decode(std::string(200000, 'a'), 2), -1);
    // A stop is reported as exactly one abortion and no completion, which tells it apart from a
    // decoding that ran to its end.
    EXPECT_EQ(store.host.progress.abortions, std::vector<unsigned>{5});
    EXPECT_TRUE(store.host.progress.completions.empty());
    EXPECT_EQ(store.wrapper.m_bConvertToUTF8[0], 1);
    EXPECT_GE(store.host.stopCleared, 1);
}

TEST(TextDecoding, SuccessEndsAsCompleteAndReusesItems)
{
    Store store;
    ASSERT_EQ(store.Decode("a\nb\nc\nd", 2), 0);
    EXPECT_EQ(store.host.progress.completions, std::vector<unsigned>{2});
    EXPECT_EQ(store.wrapper.m_bConvertToUTF8[0], 0);
    // Only the address is kept, to compare after the second decoding; an equal address shows that
    // the item was used again and not allocated anew.
    const LineTableItem* first = store.wrapper.GetLineTable(0)->next;
    ASSERT_EQ(store.Decode("x\ny", 2), 0);
    EXPECT_EQ(store.wrapper.GetLineTable(0)->next, first);
    // Four lines came before, so the two items not needed now must no longer hang on the list.
    EXPECT_EQ(store.Lines().size(), 2u);
}

TEST(TextSaving, KeepsTheTargetsPermissionsAndBacksUp)
{
    Store store;
    ASSERT_EQ(store.Decode("a\nb", 2), 0);
    const std::string target = store.dir.File("target.txt");
    TempDir::WriteFile(target, "old");
    // 0640 differs from the 0644 a new file gets under the usual umask of 022, so a target
    // replaced without its mode being carried over would show.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(store.Save(2, target), 1);
    struct stat status;
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // st_mode also holds the file type, which the mask takes off.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(TempDir::ReadFile(target), "a\nb");
    // The host is asked for one backup, under the target's own path.
    ASSERT_EQ(store.host.backups.size(), 1u);
    EXPECT_EQ(store.host.backups[0], wxString::FromUTF8(target));
}

TEST(TextSaving, AFailedSaveLeavesTheTarget)
{
    Store store;
    ASSERT_EQ(store.Decode("\xE2\x82\xAC\n", 2), 0); // the euro sign has no ISO 8859-1 byte
    const std::string target = store.dir.File("target.txt");
    TempDir::WriteFile(target, "old");
    // The text cannot be written in encoding 7, which is found while converting; the old target
    // must still be there, so it may not be emptied beforehand.
    EXPECT_EQ(store.Save(7, target), 0);
    EXPECT_EQ(TempDir::ReadFile(target), "old");
    EXPECT_FALSE(TempDir::Exists(target + ".SBK"));
    // A backup belongs to a target about to be replaced, which does not happen here.
    EXPECT_TRUE(store.host.backups.empty());
    EXPECT_FALSE(store.host.runningWork);
}

TEST(TextSaving, AStoppedSaveLeavesTheTarget)
{
    Store store;
    ASSERT_EQ(store.Decode("a\nb\n", 2), 0);
    const std::string target = store.dir.File("target.txt");
    TempDir::WriteFile(target, "old");
    // Set only after the decoding, which would be stopped otherwise, and the polls it used up are
    // set back to 0.
    store.host.stopAfterPolls = 0;
    store.host.polls = 0;
    EXPECT_EQ(store.Save(2, target), 0);
    EXPECT_EQ(TempDir::ReadFile(target), "old");
    EXPECT_FALSE(TempDir::Exists(target + ".SBK"));
}

TEST(TextSaving, AFileAlreadyNamedLikeTheSaveFileIsLeftAsItWas)
{
    Store store;
    ASSERT_EQ(store.Decode("new\n", 2), 0);
    const std::string target = store.dir.File("target.txt");
    const std::string elsewhere = store.dir.File("elsewhere.txt");
    TempDir::WriteFile(target, "old");
    TempDir::WriteFile(target + ".SBK", "not ours");
    TempDir::WriteFile(elsewhere, "linked");
    // Both the plain name and the one with .1 are taken, the second by a link. Writing through
    // that link would change elsewhere.txt, so the save has to pass over both and use a name that
    // is free.
    ASSERT_EQ(::symlink(elsewhere.c_str(), (target + ".SBK.1").c_str()), 0);

    EXPECT_EQ(store.Save(2, target), 1);
    EXPECT_EQ(TempDir::ReadFile(target), "new\n");
    EXPECT_EQ(TempDir::ReadFile(target + ".SBK"), "not ours");
    EXPECT_EQ(TempDir::ReadFile(elsewhere), "linked");
    // Whatever name the save used instead, this one must not stay behind.
    EXPECT_FALSE(TempDir::Exists(target + ".SBK.2"));
}

TEST(TextSaving, CreatesAMissingFolderAndFollowsALink)
{
    Store store;
    ASSERT_EQ(store.Decode("a\r\n", 2), 0);
    const std::string deep = store.dir.File("x/y/out.txt");
    // Decoded in 2 and saved in 1: the result starts with the mark FF FE though the source had
    // none, followed by three units, 8 bytes in all.
    ASSERT_EQ(store.Save(1, deep), 1);
    EXPECT_EQ(TempDir::ReadFile(deep), RawBytes("\xFF\xFE"
                                                "a\0\r\0\n\0",
                                                8));

    const std::string real = store.dir.File("real.txt");
    const std::string link = store.dir.File("link.txt");
    TempDir::WriteFile(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_EQ(store.Save(2, link), 1);
    struct stat status;
    // lstat looks at the link itself. stat would follow it and could not tell a kept link from a
    // plain file put in its place.
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(TempDir::ReadFile(real), "a\r\n");
}

TEST(TextSaving, EditsAreWrittenAndFolded)
{
    Store store;
    ASSERT_EQ(store.Decode("a\nb\n", 2), 0);
    store.wrapper.RebuildLineIndex(0);
    store.wrapper.SetEditedLine(0, 1, 1, true, CopyLineText("new\n", 4), 4);
    const std::string target = store.dir.File("edited.txt");
    ASSERT_EQ(store.Save(2, target), 1);
    EXPECT_EQ(TempDir::ReadFile(target), "new\nb\n");
    // The edit becomes part of the table with the save: the line's bit 0x10 must be off
    // afterwards.
    EXPECT_EQ(store.wrapper.GetLineTable(0)->next->flags & 0x10, 0);
}

TEST(TextSaving, EveryByteOfAn8BitFileIsWrittenBackAsItself)
{
    std::string every;
    // The counter is an int because an unsigned char would go from 255 back to 0 and the loop
    // would not end.
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    // In each of these encodings one byte is one character, so all 256 values have to survive,
    // even those without a character of their own, such as 81 in Windows-1252.
    for (unsigned encoding : {0u, 3u, 6u, 7u}) {
        for (const std::string& bytes : {every, std::string("Caf\xE9 \x81 cr\xE8me\n")}) {
            Store store;
            ASSERT_EQ(store.Decode(bytes, encoding), 0) << encoding;
            const std::string out = store.dir.File("out.txt");
            ASSERT_EQ(store.Save(static_cast<int>(encoding), out), 1) << encoding;
            EXPECT_EQ(TempDir::ReadFile(out), bytes) << encoding;
        }
    }
}
