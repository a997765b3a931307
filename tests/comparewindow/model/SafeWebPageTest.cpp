/*
 * Checks the steps that make file contents fit for the web view: bytes are decoded to text, a
 * file's text becomes a page according to its name, and a policy tag goes in front of the page.
 * Another check decides which addresses the view may go to. Each test calls its function directly,
 * and no state is shared between them.
 */
#include "comparewindow/model/SafeWebPage.h"

#include "support/Iconv.h"

#include <gtest/gtest.h>

TEST(SafeWebPage, ThePolicyComesFirstAndForbidsScriptsAndLocalFiles)
{
    // The page asks for a local script on purpose. Since it must come back unaltered at the end of
    // the result, only the policy in front of it can forbid the script.
    const wxString page = "<html><head><script src='file:///etc/x.js'></script></head></html>";
    const wxString shown = SafePageText(page);
    EXPECT_TRUE(shown.StartsWith("<meta http-equiv=\"Content-Security-Policy\""));
    EXPECT_TRUE(shown.EndsWith(page));
    // Only the first tag is searched; the page behind it contains "file:" itself and would spoil
    // the checks below.
    const wxString policy = shown.BeforeFirst('>');
    for (const char* rule : {"default-src 'none'", "script-src 'none'", "object-src 'none'",
                             "frame-src 'none'", "base-uri 'none'", "form-action 'none'"})
        EXPECT_TRUE(policy.Contains(rule)) << rule;
    EXPECT_FALSE(policy.Contains("file:"));
    EXPECT_FALSE(policy.Contains("'unsafe-eval'"));
}

TEST(SafeWebPage, TheViewStaysOnThePageItWasGiven)
{
    EXPECT_TRUE(MayNavigate(kSafePageBase));
    // The list ends with an empty address, which is refused like the rest.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,<script>x</script>",
          "http://example.com/", "https://example.com/", "ftp://example.com/f", "about:config",
          "wxfs:///x", ""})
        EXPECT_FALSE(MayNavigate(url)) << url;
}

TEST(SafeWebPage, PageBytesAreReadAsUtf8OrElseAsWindows1252)
{
    // The literal is split because a hex escape takes in every hex digit after it, and the "e"
    // would become part of \x9F.
    const std::string utf8 = "<p>Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x82\xAC</p>";
    EXPECT_EQ(PageTextOfBytes(utf8).ToStdString(wxConvUTF8), utf8);
    // 0xFC cannot begin a UTF-8 character, so these bytes take the second reading.
    const std::string legacy = "<p>Gr\xFC\xDF"
                               "e \x80 \x93quoted\x94</p>";
    EXPECT_EQ(PageTextOfBytes(legacy).ToStdString(wxConvUTF8),
              Iconv(legacy, "WINDOWS-1252", "UTF-8"));
    EXPECT_TRUE(PageTextOfBytes("").empty());
}

// A browser shows a file from disk by its name: a web page as a page, anything else as
// its text, each line on its own and no markup in it taking effect.
TEST(SafeWebPage, APlainFileIsShownAsItsTextAndAWebPageAsAPage)
{
    const wxString page = "<html><body><p>one</p></body></html>";
    for (const char* name : {"/d/page.html", "/d/PAGE.HTM", "/d/a.xhtml", "/d/s.shtml"})
        EXPECT_EQ(PageOfFile(name, page), page) << name;
    const wxString text = "first line\nsecond <b>line</b> & more\n";
    // Only the last ending counts: "/d/html" has none, and "page.html.txt" is text.
    for (const char* name : {"/d/notes.txt", "/d/main.cpp", "/d/html", "/d/page.html.txt"}) {
        const wxString shown = PageOfFile(name, text);
        EXPECT_TRUE(shown.StartsWith("<pre ")) << name;
        EXPECT_TRUE(shown.EndsWith("first line\nsecond &lt;b&gt;line&lt;/b&gt; &amp; more\n</pre>"))
            << shown;
    }
}
