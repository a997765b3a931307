#include "common/SimpleLogger.h"

#include "common/Utf8Check.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

const char kSource[] = "./Net.cpp";

class SimpleLoggerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SimpleLogger::enabled_ = false;
        SimpleLogger::logToFile_ = false;
        SimpleLogger::file_.Close();
    }

    // What one action wrote to standard output.
    template <typename Action> static std::string Output(Action action)
    {
        ::testing::internal::CaptureStdout();
        action();
        return ::testing::internal::GetCapturedStdout();
    }

    // The message part of a single standard-output line of kSource, line 1489.
    static std::string MessageOf(const std::string& output)
    {
        const std::string prefix = std::string(kSource) + ":1489 - ";
        EXPECT_EQ(0u, output.rfind(prefix, 0)) << output;
        EXPECT_EQ('\n', output.back());
        return output.substr(prefix.size(), output.size() - prefix.size() - 1);
    }
};

struct SwitchCase
{
    bool enabled;
    bool force;
    bool writes;
};

class SimpleLoggerSwitchTest : public SimpleLoggerTest,
                               public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(SimpleLoggerSwitchTest, WritesWhenEnabledOrForced)
{
    SimpleLogger::enabled_ = GetParam().enabled;
    const bool force = GetParam().force;
    const std::string formatted =
        Output([force] { SimpleLogger(kSource, 1489, force)("value %d", 7); });
    const std::string streamed =
        Output([force] { SimpleLogger(kSource, 1489, force) << "value " << 7 << std::endl; });
    const std::string expected = GetParam().writes ? "./Net.cpp:1489 - value 7\n" : "";
    EXPECT_EQ(expected, formatted);
    EXPECT_EQ(expected, streamed);
}

INSTANTIATE_TEST_SUITE_P(Table, SimpleLoggerSwitchTest,
                         ::testing::Values(SwitchCase{false, false, false},
                                           SwitchCase{false, true, true},
                                           SwitchCase{true, false, true},
                                           SwitchCase{true, true, true}));

TEST_F(SimpleLoggerTest, FormattedMessageIsCutTo511Bytes)
{
    const std::string text600(600, 'x');
    EXPECT_EQ(std::string(511, 'x'),
              MessageOf(Output([&] { SimpleLogger(kSource, 1489, true)("%s", text600.c_str()); })));
    const std::string text511(511, 'y');
    EXPECT_EQ(text511,
              MessageOf(Output([&] { SimpleLogger(kSource, 1489, true)("%s", text511.c_str()); })));
}

TEST_F(SimpleLoggerTest, CutNeverSplitsAUtf8Sequence)
{
    struct
    {
        std::string character;
        size_t keptBytes;
    } cases[] = {{"\xC3\xA9", 510}, {"\xE2\x82\xAC", 510}, {"\xF0\x9F\x98\x80", 508}};
    for (const auto& c : cases) {
        std::string text;
        while (text.size() < 600)
            text += c.character;
        const std::string message =
            MessageOf(Output([&] { SimpleLogger(kSource, 1489, true)("%s", text.c_str()); }));
        EXPECT_EQ(c.keptBytes, message.size());
        EXPECT_TRUE(orv::IsWellFormedUtf8(message));
        EXPECT_EQ(0u, text.rfind(message, 0));
    }
}

TEST_F(SimpleLoggerTest, LogWritesOutsideTextLiterally)
{
    const wxString text = wxString::FromUTF8("100% %s %n %d \xC3\xA9");
    EXPECT_EQ(std::string("100% %s %n %d \xC3\xA9"),
              MessageOf(Output([&] { SimpleLogger(kSource, 1489, true).Log(text); })));
}

// Every way of logging: a password written into an address never reaches the line.
TEST_F(SimpleLoggerTest, NoLineHoldsAnAddresssPassword)
{
    const char* const address = "ftp://ann:s3cret@127.0.0.1:2121/r.txt";
    const std::string kept = "cannot reach ftp://ann@127.0.0.1:2121/r.txt";
    EXPECT_EQ(kept, MessageOf(Output([&] {
                  SimpleLogger(kSource, 1489, true).Log(wxString("cannot reach ") + address);
              })));
    EXPECT_EQ(kept, MessageOf(Output(
                        [&] { SimpleLogger(kSource, 1489, true)("cannot reach %s", address); })));
    EXPECT_EQ(kept, MessageOf(Output([&] {
                  SimpleLogger(kSource, 1489, true) << "cannot reach " << address << std::endl;
              })));
}

TEST_F(SimpleLoggerTest, StreamingWritesAccumulatedTextOnEndOfLine)
{
    SimpleLogger logger(kSource, 1489, true);
    EXPECT_EQ("./Net.cpp:1489 - a5\n", Output([&] { logger << 'a' << 5 << std::endl; }));
    EXPECT_EQ("./Net.cpp:1489 - \n", Output([&] { logger << std::endl; }));
}

TEST_F(SimpleLoggerTest, StreamingHasNoLengthLimit)
{
    const std::string text(600, 'z');
    EXPECT_EQ(text,
              MessageOf(Output([&] { SimpleLogger(kSource, 1489, true) << text << std::endl; })));
}

TEST_F(SimpleLoggerTest, TextStreamedWhileOffIsDroppedAtEndOfLine)
{
    SimpleLogger logger(kSource, 1489, false);
    EXPECT_EQ("", Output([&] { logger << "lost" << std::endl; }));
    SimpleLogger::enabled_ = true;
    EXPECT_EQ("./Net.cpp:1489 - kept\n", Output([&] { logger << "kept" << std::endl; }));
}

TEST_F(SimpleLoggerTest, FileFormDropsLinesWhileTheFileIsClosed)
{
    SimpleLogger::logToFile_ = true;
    EXPECT_EQ("", Output([] {
                  SimpleLogger(kSource, 1489, true)("closed");
                  SimpleLogger(kSource, 1489, true) << "closed" << std::endl;
              }));
}

TEST_F(SimpleLoggerTest, FileFormWritesTimeFileNameLineAndMessage)
{
    TempDir dir;
    ASSERT_TRUE(SimpleLogger::file_.Create(dir.File("log.txt")));
    SimpleLogger::logToFile_ = true;
    std::string text;
    while (text.size() < 600)
        text += "\xC3\xA9";
    const std::string output = Output([&] {
        SimpleLogger(kSource, 1489, true)("%s", "formatted");
        SimpleLogger(kSource, 1489, true) << "streamed " << 2 << std::endl;
        SimpleLogger(kSource, 1489, true)("%s", text.c_str());
    });
    SimpleLogger::file_.Close();
    EXPECT_EQ("", output);

    const std::string written = TempDir::ReadFile(dir.File("log.txt"));
    const std::regex lines("[^\n]+:Net\\.cpp:1489: formatted\n"
                           "[^\n]+:Net\\.cpp:1489: streamed 2\n"
                           "[^\n]+:Net\\.cpp:1489: ((?:\xC3\xA9){255})\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(written, match, lines)) << written;
}

} // namespace
