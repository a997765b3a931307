// Save As in a chosen encoding and line-end convention: the saved bytes are iconv's
// conversion of the pane's text with every line end rewritten, an unterminated last
// line stays unterminated, and both line stores write the same bytes.
#include "services/zdxCompareOwnerFake.h"
#include "support/Iconv.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModesLoadFakes.h"
#include "textcompare/stSaveFormat.h"

#include <regex>

namespace {

struct Encoding
{
    const char* label;
    int code;
    const char* iconvName;
    const char* mark; // what the writer puts first
};

const Encoding k_utf8{"utf8", ENC_UTF8, "UTF-8", ""};
const Encoding k_utf16le{"utf16le", ENC_UNICODE, "UTF-16LE", "\xFF\xFE"};
const Encoding k_utf16be{"utf16be", ENC_UNICODE_MAC, "UTF-16BE", "\xFE\xFF"};
const Encoding k_format_ansi{"windows1252", ENC_ANSI, "WINDOWS-1252", ""};

struct LineEnd
{
    const char* label;
    int type;
    const char* bytes; // nullptr: unchanged
};

const LineEnd k_lineEnds[] = {{"crlf", LE_CRLF, "\r\n"},
                              {"cr", LE_CR, "\r"},
                              {"lf", LE_LF, "\n"},
                              {"unchanged", LE_NONE, nullptr}};

// A pane's text in UTF-8 with the given line end; optionally no final line end.
std::string Text(const std::string& end, bool finalEnd)
{
    return "Caf\xC3\xA9 cr\xC3\xA8me" + end + "\xC2\xAB\xC3\xBC\xC2\xBB\t2 \xE2\x82\xAC" + end +
           end + "int main() { return 0; }" + end + "last" + (finalEnd ? end : "");
}

std::string WithLineEnds(const std::string& utf8, const char* end)
{
    return end ? std::regex_replace(utf8, std::regex("\r\n|\r|\n"), end) : utf8;
}

struct Source
{
    const char* label;
    const Encoding* encoding;
    const char* end;
    bool finalEnd;
};

const Source k_sources[] = {
    {"utf8_lf", &k_utf8, "\n", true},
    {"utf8_crlf_unterminated", &k_utf8, "\r\n", false},
    {"utf16le_crlf", &k_utf16le, "\r\n", true},
    {"utf16be_lf_unterminated", &k_utf16be, "\n", false},
    {"windows1252_crlf", &k_format_ansi, "\r\n", true},
    {"utf8_cr", &k_utf8, "\r", true},
};

struct SaveCase
{
    const Source* source;
    const Encoding* target;
    const LineEnd* lineEnd;
    bool large;
};

std::string File(const Source& source)
{
    const std::string utf8 = Text(source.end, source.finalEnd);
    return source.encoding->mark + Iconv(utf8, "UTF-8", source.encoding->iconvName);
}

std::vector<SaveCase> SaveCases()
{
    std::vector<SaveCase> cases;
    for (const Source& source : k_sources)
        for (const Encoding* target : {&k_utf8, &k_utf16le, &k_utf16be, &k_format_ansi})
            for (const LineEnd& end : k_lineEnds)
                for (const bool large : {false, true})
                    cases.push_back({&source, target, &end, large});
    return cases;
}

// Loads the two files as typed into the path boxes and compares them.
class SaveFormatFixture : public TextModesLoadFixture
{
protected:
    void Start(const std::string& first, const std::string& second)
    {
        Build(0);
        left = Write("left.txt", first);
        ASSERT_EQ(1, Load(1, left));
        ASSERT_EQ(1, Load(2, Write("right.txt", second)));
        Compare();
        ASSERT_TRUE(modes->m_pTextWrapper->GetInited());
    }

    std::string left;
};

class CTextModesSaveFormat : public SaveFormatFixture,
                             public ::testing::WithParamInterface<SaveCase>
{
protected:
    void SetUp() override
    {
        // Below the two files' size the comparison runs in large mode.
        if (GetParam().large)
            memory = std::make_unique<ScopedMemoryInfo>(64, 8ull << 30);
    }

    int SaveAs(int pane, const std::string& target, const stSaveFormat& format)
    {
        int status = 0;
        int answer = 0;
        return modes->SaveFileAs(host->panes[pane - 1].path, wxString(target),
                                 static_cast<unsigned char>(pane), status, &answer, true, false,
                                 false, &format);
    }

    std::unique_ptr<ScopedMemoryInfo> memory;
};

TEST_P(CTextModesSaveFormat, SavedBytesAreIconvOfThePaneWithItsLineEndsRewritten)
{
    const SaveCase& c = GetParam();
    const std::string original = File(*c.source);
    Start(original, "other\n");
    ASSERT_EQ(c.large ? 1 : 0, modes->m_pTextWrapper->IsLarge());

    const std::string target = dir.File("saved-as.txt");
    ASSERT_EQ(1, SaveAs(1, target, {c.target->code, c.lineEnd->type}));
    const std::string utf8 =
        WithLineEnds(Text(c.source->end, c.source->finalEnd), c.lineEnd->bytes);
    EXPECT_EQ(c.target->mark + Iconv(utf8, "UTF-8", c.target->iconvName),
              TempDir::ReadFile(target));
    EXPECT_EQ(c.target->code, host->panes[0].encoding);
    EXPECT_EQ(wxString(target), host->panes[0].path);
    EXPECT_EQ(original, TempDir::ReadFile(left));
}

INSTANTIATE_TEST_SUITE_P(Corpus, CTextModesSaveFormat, ::testing::ValuesIn(SaveCases()),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             const SaveCase& c = info.param;
                             return std::string(c.source->label) + "_to_" + c.target->label + "_" +
                                    c.lineEnd->label + (c.large ? "_large" : "_memory");
                         });

// An unedited pane saved in its own encoding with its line ends unchanged gives its
// own bytes.
class CTextModesSaveUnchanged : public SaveFormatFixture,
                                public ::testing::WithParamInterface<Source>
{
};

TEST_P(CTextModesSaveUnchanged, GivesTheSameBytes)
{
    const Source& source = GetParam();
    const std::string original = File(source);
    Start(original, "other\n");
    const std::string target = dir.File("same.txt");
    int status = 0;
    int answer = 0;
    const stSaveFormat format{host->panes[0].encoding, LE_NONE};
    ASSERT_EQ(1, modes->SaveFileAs(host->panes[0].path, wxString(target), 1, status, &answer, true,
                                   false, false, &format));
    EXPECT_EQ(original, TempDir::ReadFile(target));
}

INSTANTIATE_TEST_SUITE_P(Corpus, CTextModesSaveUnchanged, ::testing::ValuesIn(k_sources),
                         [](const ::testing::TestParamInfo<Source>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
