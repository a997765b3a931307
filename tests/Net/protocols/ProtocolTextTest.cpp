// The texts the protocol objects read from servers and write to the log.
#include "Net/protocols/FtpReplyValues.h"
#include "Net/protocols/ProgressThrottle.h"
#include "Net/protocols/ProtocolLog.h"
#include "Net/protocols/ReplyCapture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

// Feeds fixed texts to the helper functions behind the protocol objects and compares the results,
// with no server involved. The groups follow the way of a text: masking and splitting for the log,
// choosing which reply answers which command, then turning the reply's value into a size or a
// date. Several helpers carry state from call to call (a line remainder, the previous capture, the
// throttle), so in those tests the order of the calls is part of the case. The parsers are also
// checked for leaving their output untouched on bad input.
TEST(ProtocolLogTest, SecretsNeverReachTheLog)
{
    const struct
    {
        const char* line;
        const char* logged;
    } cases[] = {
        {"PASS s3cr\xC3\xA9t\r\n", "PASS XXXXXXXX\r\n"},
        {"331 Please specify the PASSword.\n", "PASS XXXXXXXX\n"},
        {"PASS s3cr3t", "PASS XXXXXXXX"},
        {"ACCT billing-7\r\n", "ACCT XXXXXXXX\r\n"},
        {"acct billing-7", "acct XXXXXXXX"},
        {"Proxy-Authorization: Basic dTpw\r\n", "Proxy-Authorization:XXXXXXXX\r\n"},
        {"USER anna\r\n", "USER anna\r\n"},
        {"226 ACCT in the middle is no command\r\n", "226 ACCT in the middle is no command\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::MaskedLogText(wxString::FromUTF8(c.line)), wxString::FromUTF8(c.logged))
            << c.line;
    // A block with secret lines among others keeps the others as they are.
    const struct
    {
        const char* block;
        const char* logged;
    } blocks[] = {
        {"USER a\nACCT b\nNOOP\n", "USER a\nACCT XXXXXXXX\nNOOP\n"},
        {"acct first\r\nappend\n\nAuthorization: x\nlast", "acct XXXXXXXX\r\nappend\n\n"
                                                           "Authorization:XXXXXXXX\nlast"},
        {"drwx 1 a b 0 Jan 1 acct\nproxy-authorization: k", "drwx 1 a b 0 Jan 1 acct\n"
                                                            "proxy-authorization:XXXXXXXX"},
        {"\n\na\n", "\n\na\n"},
        {"", ""},
    };
    for (const auto& b : blocks)
        EXPECT_EQ(orv::MaskedLogText(b.block), b.logged) << b.block;
}

// Follows one remainder through several calls: "tw" is held back, joined with "o" and given out as
// "two", while "thr" waits for "ee". A piece without a line feed that meets an empty remainder is
// given out at once and not held.
TEST(ProtocolLogTest, OutputIsLoggedInWholeLines)
{
    wxString carry;
    EXPECT_EQ(orv::TakeCompleteLines("one\ntw", carry), "one\n");
    EXPECT_EQ(carry, "tw");
    EXPECT_EQ(orv::TakeCompleteLines("o\nthr", carry), "two\n");
    EXPECT_EQ(orv::TakeCompleteLines("ee\n", carry), "three\n");
    EXPECT_EQ(carry, "");
    EXPECT_EQ(orv::TakeCompleteLines("no line feed", carry), "no line feed");
    EXPECT_EQ(carry, "");
}

TEST(ProtocolLogTest, ServerTextIsUtf8OrLatin1)
{
    EXPECT_EQ(orv::DecodeServerText("caf\xC3\xA9", 5), wxString::FromUTF8("caf\xC3\xA9"));
    // The lone byte E9 isn't valid UTF-8, so the text is read as Latin-1 and gives the same word
    // as the line above. The length is passed in bytes: 4 here, 5 for the UTF-8 form.
    EXPECT_EQ(orv::DecodeServerText("caf\xE9", 4), wxString::FromUTF8("caf\xC3\xA9"));
}

TEST(ReplyCaptureTest, RepliesAreReadAsTheAnswerToTheLastCommand)
{
    const auto flags = [](const char* command) {
        // Starts from an empty capture, so the flags come from this command alone.
        const orv::ReplyCapture c =
            orv::ReplyCapture::ForCommand(command, strlen(command), orv::ReplyCapture());
        return std::vector<bool>{c.pwd, c.checksum, c.size, c.mdtm, c.feat};
    };
    EXPECT_EQ(flags("PWD\r\n"), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(flags("XSHA256 \"a\"\r\n"), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(flags("HASH \"a\"\r\n"), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(flags("SIZE /a\r\n"), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(flags("MDTM /a\r\n"), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(flags("FEAT\r\n"), (std::vector<bool>{false, false, false, false, true}));
    // A command with no value to read clears all five flags, so its reply isn't taken for an
    // answer to an earlier query.
    EXPECT_EQ(flags("TYPE I\r\n"), (std::vector<bool>(5, false)));

    // Only the PWD that follows a log-in, on its own connection, answers libcurl.
    orv::ReplyCapture capture;
    std::vector<bool> loginPwds;
    for (const char* command : {"PWD\r\n", "USER u\r\n", "PASS p\r\n", "PBSZ 0\r\n", "PWD\r\n",
                                "CWD /a\r\n", "PWD\r\n", "USER u\r\n", "PWD\r\n", "PWD\r\n"}) {
        // Each capture is built from the one before, which is how a log-in is remembered across
        // PASS and PBSZ until the next PWD uses it up. The fifth command is such a PWD; the
        // seventh isn't, as no USER came between. After the second USER the first PWD counts and
        // the one after it doesn't.
        capture = orv::ReplyCapture::ForCommand(command, strlen(command), capture);
        loginPwds.push_back(capture.loginPwd);
    }
    EXPECT_EQ(loginPwds, (std::vector<bool>{false, false, false, false, true, false, false, false,
                                            true, false}));

    const struct
    {
        // A quoted path is taken up to its closing quote and its doubled quotes stay doubled.
        // Other values are the text after the code without the line end, and a line too short for
        // a code gives an empty value.
        const char* line;
        const char* value;
    } values[] = {
        {"257 \"/home/user\" is the current directory\r\n", "/home/user"},
        {"257 \"/a \"\"quoted\"\" name\" here\r\n", "/a \"\"quoted\"\" name"},
        {"213 1234\r\n", "1234"},
        {"213 20240229235959.123\r\n", "20240229235959.123"},
        {"21", ""},
    };
    for (const auto& v : values)
        EXPECT_EQ(orv::ReplyValue(v.line), v.value) << v.line;
}

TEST(FtpReplyValuesTest, SizesAreDecimalByteCounts)
{
    const struct
    {
        const char* value;
        bool ok;
        std::int64_t size;
    } cases[] = {{"1048576", true, 1048576},
                 {" 0 ", true, 0},
                 {"1073741824000", true, 1073741824000LL},
                 {"", false, 0},
                 {"12a", false, 0},
                 {"-1", false, 0}};
    for (const auto& c : cases) {
        // A value no parser returns for these cases, so a refused text can be seen to leave size
        // alone. The case above four gigabytes shows that the count isn't cut to 32 bits.
        std::int64_t size = -7;
        EXPECT_EQ(orv::ParseSizeValue(c.value, size), c.ok) << c.value;
        EXPECT_EQ(size, c.ok ? c.size : -7) << c.value;
    }
}

// The reply is UTC; the date must be that instant, shown in the local zone. The
// toolkit keeps the zone it first saw, so the zone is set in a fresh child process.
void CheckMdtmTimesIn(const char* zone)
{
    ::setenv("TZ", zone, 1);
    // Makes the C library read the new TZ before the first date is made in this process.
    tzset();
    const struct
    {
        const char* value;
        bool ok;
        time_t epoch;
    } cases[] = {
        {"20240229235959", true, 1709251199}, {"20240229235959.987", true, 1709251199},
        {"19700101000000", true, 0},          {"2024022923", false, 0},
        {"20230229120000", false, 0}, // no 29 February in 2023
        {"20241301000000", false, 0},         {"2024022923595x", false, 0},
        {"20240229235959Z", false, 0},
    };
    // Gathers all results into one flag, since the child process reports back only through its
    // exit code.
    bool right = true;
    for (const auto& c : cases) {
        const wxDateTime before(1, wxDateTime::Jan, 2000);
        wxDateTime date = before;
        right = right && orv::ParseMdtmValue(c.value, date) == c.ok &&
                (c.ok ? date.GetTicks() == c.epoch : date == before);
    }
    wxDateTime shown(1, wxDateTime::Jan, 2000);
    // The zone is five and a half hours ahead of UTC: 23:59:59 on 29 February becomes 05:29:59 on
    // the next day, 1 March. This holds only for the zone the test below passes in.
    right = right && orv::ParseMdtmValue("20240229235959", shown) &&
            shown.Format("%Y-%m-%d %H:%M:%S") == "2024-03-01 05:29:59";
    std::exit(right ? 0 : 1);
}

TEST(FtpReplyValuesTest, ModificationTimesAreUtcShownInLocalTime)
{
    // In this style the child runs the test program from its start instead of continuing a copy of
    // this process, so no zone has been read in it yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CheckMdtmTimesIn("Asia/Kolkata"), ::testing::ExitedWithCode(0), "");
}

TEST(ProgressThrottleTest, PostsTheFirstCallThenEachThousandth)
{
    orv::ProgressThrottle throttle;
    std::vector<double> posted;
    for (double amount : {0.0, 500.0, 1000.0, 1999.0, 2000.0, 1000000.0}) {
        if (throttle.ShouldPost(amount, 1000000))
            posted.push_back(amount);
    }
    // Of a total of 1000000, a thousandth is 1000. So 500 and 1999 are held back, 1000 and 2000
    // are posted, and the full amount at the end isn't posted by the throttle.
    EXPECT_EQ(posted, (std::vector<double>{0, 1000, 2000}));
    // With a total of 0 there is no thousandth to measure, and nothing is posted.
    EXPECT_FALSE(throttle.ShouldPost(5, 0));
    // After a reset the next call counts as the first again, so even an amount of 0 is posted.
    throttle.Reset();
    EXPECT_TRUE(throttle.ShouldPost(0, 10));
}

} // namespace
