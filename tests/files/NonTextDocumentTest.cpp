#include "files/NonTextDocument.h"

#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string DocumentFixture(const std::string& name)
{
    return std::string(ZD_TESTS_DIR) + "/data/documents/" + name;
}

// What the packaged converter itself makes of a document, run by hand.
std::string ConverterText(const std::vector<std::string>& argv)
{
    std::string text;
    for (const std::string& line : zdPlatform::RunProcess(argv).out)
        text += line + "\n";
    return text;
}

// The text conversion made, read as lines as the converter's own output is.
std::string ConvertedText(const stNonTextConversion& conversion)
{
    std::string text;
    const std::string bytes = TempDir::ReadFile(std::string(conversion.textPath.fn_str()));
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        text += bytes.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return text;
}

wxString WorkFolder(const TempDir& dir)
{
    return wxString::FromUTF8(dir.Path() + "/");
}

} // namespace

// Each kind is read by the converter its first bytes call for, whatever its extension
// says: a .doc holding RTF is read as RTF, a .docx that is a zip by docx2txt.
TEST(NonTextDocument, TheFirstBytesChooseTheConverter)
{
    const struct
    {
        unsigned short kind;
        std::string head;
        const char* tool; // empty: no converter, a reason
    } cases[] = {
        {kNonTextPdf, "%PDF-1.7\n", "/usr/bin/pdftotext"},
        {kNonTextPdf, std::string("\x00\x01junk before %PDF-1.4", 21), "/usr/bin/pdftotext"},
        {kNonTextPdf, "PK\x03\x04", ""},
        {kNonTextWord, "PK\x03\x04rest", "/usr/bin/docx2txt"},
        {kNonTextWord, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1....", "/usr/bin/catdoc"},
        {kNonTextWord, "{\\rtf1\\ansi", "/usr/bin/catdoc"},
        {kNonTextWord, "plain text\n", ""},
        {kNonTextWord, "", ""},
        {0, "%PDF-1.7", ""},
    };
    for (const auto& c : cases) {
        wxString reason;
        const std::vector<std::string> argv =
            NonTextConverterCommand(c.kind, c.head, "/private/ZDX-1-source", reason);
        SCOPED_TRACE(c.head);
        if (*c.tool == '\0') {
            EXPECT_TRUE(argv.empty());
            EXPECT_FALSE(reason.empty());
            continue;
        }
        ASSERT_FALSE(argv.empty());
        EXPECT_EQ(c.tool, argv[0]);
        // The document is one argument, the name made for it.
        EXPECT_EQ(1, std::count(argv.begin(), argv.end(), "/private/ZDX-1-source"));
    }
}

// The text is what the converter makes of the document when a person runs it, as UTF-8,
// in a new private file; the document is left as it was and nothing else is left over.
TEST(NonTextDocument, TheTextIsTheConvertersOwn)
{
    TempDir dir;
    const struct
    {
        const char* name;
        unsigned short kind;
        std::vector<std::string> byHand;
    } cases[] = {
        {"minutes-new.pdf",
         kNonTextPdf,
         {"/usr/bin/pdftotext", "-enc", "UTF-8", "-nopgbrk", DocumentFixture("minutes-new.pdf"),
          "-"}},
        {"minutes-new.docx",
         kNonTextWord,
         {"/usr/bin/docx2txt", DocumentFixture("minutes-new.docx"), "-"}},
        {"minutes-new.rtf",
         kNonTextWord,
         {"/usr/bin/catdoc", "-d", "utf-8", "-w", DocumentFixture("minutes-new.rtf")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = TempDir::ReadFile(DocumentFixture(c.name));
        const stNonTextConversion conversion =
            ConvertNonTextDocument(wxString::FromUTF8(DocumentFixture(c.name)), c.kind,
                                   WorkFolder(dir), [] { return false; });
        ASSERT_TRUE(conversion.ok) << conversion.reason;
        const std::string text = ConvertedText(conversion);
        EXPECT_EQ(ConverterText(c.byHand), text);
        EXPECT_NE(std::string::npos, text.find("Dmitri brings the new watering cans."));
        struct stat status;
        ASSERT_EQ(0, ::stat(conversion.textPath.fn_str(), &status));
        EXPECT_EQ(0600u, status.st_mode & 0777);
        EXPECT_EQ(before, TempDir::ReadFile(DocumentFixture(c.name)));
        EXPECT_EQ(1u, TempDir::Names(dir.Path()).size()) << "the link to the document stays";
        ::unlink(conversion.textPath.fn_str());
    }
}

// Names a shell or an option parser would act on reach no converter: the document is
// read through a name of the program's own.
TEST(NonTextDocument, HostileNamesAreOnlyRead)
{
    TempDir dir;
    TempDir work;
    // A command run would make this file in the converter's current folder.
    const std::string marker = "zd-hostile-name-ran";
    const std::string names[] = {"$(touch " + marker + ").docx",
                                 "\"; touch " + marker + "; \".docx", "`touch " + marker + "`.docx",
                                 "-rf.docx", "| touch " + marker + ".docx"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = dir.File(name);
        TempDir::WriteFile(path, TempDir::ReadFile(DocumentFixture("minutes-old.docx")));
        const stNonTextConversion conversion = ConvertNonTextDocument(
            wxString::FromUTF8(path), kNonTextWord, WorkFolder(work), [] { return false; });
        ASSERT_TRUE(conversion.ok) << conversion.reason;
        EXPECT_NE(std::string::npos,
                  ConvertedText(conversion).find("The compost bins stay where they are."));
        EXPECT_FALSE(TempDir::Exists(marker));
        EXPECT_FALSE(TempDir::Exists(dir.File(marker)));
        ::unlink(conversion.textPath.fn_str());
    }
}

// A file that is no such document, one that cannot be read and a converter that fails
// give no text, and say why; nothing is left in the folder.
TEST(NonTextDocument, ADocumentThatCannotBeConvertedSaysWhy)
{
    TempDir dir;
    TempDir work;
    const std::string notPdf = dir.File("report.pdf");
    TempDir::WriteFile(notPdf, "just some words\n");
    const std::string broken = dir.File("broken.pdf");
    TempDir::WriteFile(broken, "%PDF-1.4\nnot really a pdf at all\n");
    const std::string brokenDocx = dir.File("broken.docx");
    TempDir::WriteFile(brokenDocx, std::string("PK\x03\x04", 4) + "cut short");
    const struct
    {
        std::string path;
        unsigned short kind;
        const char* says;
    } cases[] = {
        {notPdf, kNonTextPdf, "It is not a PDF document."},
        {dir.File("missing.pdf"), kNonTextPdf, "No such file or directory"},
        {broken, kNonTextPdf, ""},
        {brokenDocx, kNonTextWord, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const stNonTextConversion conversion = ConvertNonTextDocument(
            wxString::FromUTF8(c.path), c.kind, WorkFolder(work), [] { return false; });
        EXPECT_FALSE(conversion.ok);
        EXPECT_FALSE(conversion.reason.empty());
        if (*c.says)
            EXPECT_NE(wxNOT_FOUND, conversion.reason.Find(c.says)) << conversion.reason;
        EXPECT_TRUE(TempDir::Names(work.Path()).empty());
    }
}

// A stop request ends a converter that runs: the conversion says so and leaves nothing.
TEST(NonTextDocument, AStopEndsTheConverter)
{
    TempDir work;
    const auto started = std::chrono::steady_clock::now();
    const stNonTextConversion conversion =
        ConvertNonTextDocument(wxString::FromUTF8(DocumentFixture("minutes-old.pdf")), kNonTextPdf,
                               WorkFolder(work), [] { return true; });
    EXPECT_FALSE(conversion.ok);
    EXPECT_NE(wxNOT_FOUND, conversion.reason.Find("stopped"));
    EXPECT_TRUE(TempDir::Names(work.Path()).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}
