// Save As from the real window on a real file in each form it takes on disk: kept in
// its own encoding and line ends it writes the same bytes as the file; in a chosen
// encoding and line-end convention it writes what iconv and a line-end rewrite make
// of the pane's text.
#include "ChosenSaveAs.h"
#include "EndToEndFixture.h"
#include "FileVariants.h"

#include <memory>
#include <optional>
#include <tuple>

namespace {

class SaveAsRealFiles : public EndToEnd
{
protected:
    // Compares the variant of the change log pair and saves pane 1 under target.
    void SaveFirstAs(const FileVariant& variant, const std::string& target,
                     std::optional<stSaveFormat> format)
    {
        const std::string first = Put("first.txt", Encode(variant, Fixture("changelog-old.txt")));
        const std::string second = Put("second.txt", Encode(variant, Fixture("changelog-new.txt")));
        zdxSessionPage& page = Compared({first, second});
        page.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(target, format));
        Click(*page.PaneView(1), 40, 5); // pane 1 is the one saved
        ASSERT_EQ(page.TextController()->m_nActivePane, 1);
        ASSERT_TRUE(Run(page, kSaveAs));
    }
};

class KeptForm : public SaveAsRealFiles, public ::testing::WithParamInterface<FileVariant>
{
};

TEST_P(KeptForm, AFileSavedInItsOwnFormIsWrittenByteForByte)
{
    const std::string target = files.File("kept.txt");
    SaveFirstAs(GetParam(), target, std::nullopt);
    EXPECT_EQ(TempDir::ReadFile(target), Encode(GetParam(), Fixture("changelog-old.txt")));
}

INSTANTIATE_TEST_SUITE_P(Variants, KeptForm, ::testing::ValuesIn(kFileVariants),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChosenForm
{
    const char* name;
    int encoding;
    int lineEnd;
    const char* iconvName;
    const char* mark;   // the byte-order mark written before the text
    const char* ending; // what every line end becomes
};

const ChosenForm kChosenForms[] = {
    {"Utf16LeCrLf", ENC_UNICODE, LE_CRLF, "UTF-16LE", "\xFF\xFE", "\r\n"},
    {"Utf16BeLf", ENC_UNICODE_MAC, LE_LF, "UTF-16BE", "\xFE\xFF", "\n"},
    {"Windows1252Cr", ENC_ANSI, LE_CR, "WINDOWS-1252", "", "\r"},
    {"Utf8CrLf", ENC_UTF8, LE_CRLF, "UTF-8", "", "\r\n"},
};

// From a UTF-8 file of LF line ends and from a UTF-16 one of CR LF line ends.
class ChosenFormFrom : public SaveAsRealFiles,
                       public ::testing::WithParamInterface<std::tuple<int, ChosenForm>>
{
};

TEST_P(ChosenFormFrom, AFileSavedInAChosenFormIsWhatIconvMakesOfItsText)
{
    const FileVariant& source = kFileVariants[std::get<0>(GetParam())];
    const ChosenForm& form = std::get<1>(GetParam());
    const std::string target = files.File("chosen.txt");
    stSaveFormat format;
    format.encoding = form.encoding;
    format.lineEnd = form.lineEnd;
    SaveFirstAs(source, target, format);
    std::string lines;
    for (char c : Fixture("changelog-old.txt"))
        lines += c == '\n' ? std::string(form.ending) : std::string(1, c);
    EXPECT_EQ(TempDir::ReadFile(target), form.mark + Iconv(lines, "UTF-8", form.iconvName));
}

INSTANTIATE_TEST_SUITE_P(Forms, ChosenFormFrom,
                         ::testing::Combine(::testing::Values(0, 6),
                                            ::testing::ValuesIn(kChosenForms)),
                         [](const auto& info) {
                             return std::string(kFileVariants[std::get<0>(info.param)].name) +
                                    "As" + std::get<1>(info.param).name;
                         });

} // namespace
