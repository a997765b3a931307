// The output window's lines of the remote library's messages.
#include "Net/wx/model/RemoteOutputLines.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

TEST(RemoteOutputLines, ALogTextGivesItsLinesWithoutEmptyOnes)
{
    const struct
    {
        // CR LF, a lone LF and a lone CR each end a line, and text after the last of them still
        // counts as a line.
        const char* text;
        std::vector<const char*> lines;
    } rows[] = {
        {"USER ann\r\n331 Password required\n", {"USER ann", "331 Password required"}},
        {"\n\r\n\r", {}},
        {"lone CR\rthen LF\nlast", {"lone CR", "then LF", "last"}},
        {"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const wxArrayString lines = RemoteLogLines(row.text);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(lines.size(), row.lines.size());
        for (size_t n = 0; n < lines.size(); ++n)
            EXPECT_EQ(lines[n], row.lines[n]);
    }
}

TEST(RemoteOutputLines, OnlyAFailureOrAnErrorTextIsShownOfAnAnswer)
{
    NetEventData answer;
    // A successful answer stays out of the output even though it has a message.
    answer.success = true;
    answer.message = "File downloaded successfully.";
    EXPECT_EQ(AnswerOutputText(answer), "");
    answer.success = false;
    answer.message = "Access denied to remote resource";
    EXPECT_EQ(AnswerOutputText(answer), "Access denied to remote resource");
    // One answer is changed step by step: it is still a failure here, and with its message gone
    // the error text is what is left to show.
    answer.message.clear();
    answer.errorText = "the library's own error";
    EXPECT_EQ(AnswerOutputText(answer), "the library's own error");
}

} // namespace
