/*
 * Converts accounts to the bytes of the account file and back, without touching a disk.
 * AccountFileBytes writes one bracketed group for each account id, and ReadAccountFileBytes parses
 * such text into a map. The rule behind the tests is the round trip: accounts that were written,
 * or read from a file edited by hand, must read back equal. A text that cannot be parsed must give
 * false and leave the caller's accounts untouched.
 */
#include "Net/accounts/AccountFileText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orv;

TEST(AccountFileText, GroupsAndKeysAreWrittenInOrderWithEscapedBlanks)
{
    // Groups and keys are both given out of order, so the expected text shows that they are
    // sorted. A blank is escaped in a key but not in a value.
    const AccountList::Accounts accounts = {
        {"B", {{"Port", "22"}, {"Account Name", "Build server"}}}, {"A", {{"Port", "21"}}}};
    EXPECT_EQ(AccountFileBytes(accounts),
              "[A]\nPort=21\n[B]\nAccount\\ Name=Build server\nPort=22\n");
}

TEST(AccountFileText, AwkwardValuesReadBackAsWritten)
{
    // Each entry holds something the format could lose or take for its own syntax: an outer blank,
    // a variable reference, backslashes, quotes, line breaks, characters beyond ASCII, an empty
    // value, and a key with = ; and # in it.
    const AccountList::Accounts accounts = {
        {"6A1C0B5E-2D47-4F3A-9B8E-0C11D2E3F405",
         {{"Account Name", " leading blank"},
          {"Initial Directory", "$HOME/docs"},
          {"Local Root", "${HOME}\\sub\t%PATH%"},
          {"Send After Login", "\"quoted\" = x\nsecond line\r"},
          {"Session Name", wxString::FromUTF8("caf\xc3\xa9 \xe2\x82\xac")},
          {"Remote Last Filter", ""},
          {"odd key=with;marks#", "v"}}}};
    AccountList::Accounts read;
    ASSERT_TRUE(ReadAccountFileBytes(AccountFileBytes(accounts), read));
    EXPECT_EQ(read, accounts);
}

TEST(AccountFileText, EnvironmentReferencesInTheFileStayLiteral)
{
    AccountList::Accounts read;
    ASSERT_TRUE(
        ReadAccountFileBytes("[X]\nInitial\\ Directory=$HOME/docs\nPassword=a$USER\n", read));
    // Expanding the reference would make the value depend on the environment of the machine, and
    // the password would no longer be the one that was entered.
    EXPECT_EQ(read["X"]["Initial Directory"], "$HOME/docs");
    EXPECT_EQ(read["X"]["Password"], "a$USER");
}

TEST(AccountFileText, DamagedTextsAreRefusedAndLeaveTheAccounts)
{
    // The text with a zero byte needs its length spelled out, since a string built from the bare
    // literal would end at that byte and hold only valid lines.
    const std::string damaged[] = {"[A]\nPort=21\n[B\nPort=22\n",
                                   "[A]\nno equals sign here\n",
                                   "[A] trailing\nPort=1\n",
                                   std::string("[A]\nPort=1\n\0Port=2\n", 20),
                                   "[A]\nPort=1\n = no key\n",
                                   "[B]\n!\\  = x\n",
                                   "\x89PNG\r\n\x1a\n"};
    for (const std::string& text : damaged) {
        // The "kept" entry shows whether a refused text changed the map.
        AccountList::Accounts read = {{"kept", {}}};
        EXPECT_FALSE(ReadAccountFileBytes(text, read)) << text;
        EXPECT_EQ(read.count("kept"), 1u);
    }
}

TEST(AccountFileText, BlankLinesCommentsAndCarriageReturnsAreFine)
{
    AccountList::Accounts read;
    // A comment may follow a group header, while other text after the bracket is refused, as "[A]
    // trailing" is above.
    ASSERT_TRUE(ReadAccountFileBytes("; comment\r\n\r\n[A] ; note\r\n# x\r\nPort=21\r\n", read));
    EXPECT_EQ(read["A"]["Port"], "21");
    // The map still holds "A" from the read before. An empty text is a valid file without
    // accounts, and a successful read replaces the contents instead of adding to them.
    ASSERT_TRUE(ReadAccountFileBytes("", read));
    EXPECT_TRUE(read.empty());
}

// Keys the toolkit's own writer refuses or changes, as hand-edited files hold them.
TEST(AccountFileText, EveryKeyReadIsWrittenSoThatItReadsTheSame)
{
    const wxString keys[] = {"!",
                             "!x",
                             "!!two",
                             "0 ",
                             "tail\t",
                             " lead",
                             "\tlead",
                             "x\\",
                             "[group",
                             ";note",
                             "#note",
                             "a=b",
                             wxString::FromUTF8("\xe2\x80\x83spaced\xe3\x80\x80")};
    AccountList::Accounts accounts;
    // The value repeats its key, so two entries that change places are noticed as well.
    for (const wxString& key : keys)
        accounts["B"][key] = "v " + key;
    AccountList::Accounts read;
    ASSERT_TRUE(ReadAccountFileBytes(AccountFileBytes(accounts), read));
    EXPECT_EQ(read, accounts);
}

// What fuzzing the reader found: each text read is written back to read the same, and
// keys the toolkit cannot tell apart make the file damaged rather than half read.
TEST(AccountFileText, FuzzFindingsReadBackAsReadOrAreRefused)
{
    const struct
    {
        std::string text;
        bool read;
    } findings[] = {
        {"[B]\n!!=", true},          // a key "!"
        {"[B]\n0 \\ =", true},       // a key "0 "
        {"[A]\nAx=\n!ax=", false},   // "Ax" and "ax"
        {"[A]\nAx=1\n!AX=2", false}, // the same with values the toolkit mixes up
    };
    for (const auto& finding : findings) {
        SCOPED_TRACE(finding.text);
        AccountList::Accounts accounts = {{"kept", {}}};
        ASSERT_EQ(ReadAccountFileBytes(finding.text, accounts), finding.read);
        if (!finding.read) {
            EXPECT_EQ(accounts.count("kept"), 1u);
            continue;
        }
        // The "kept" entry is gone after a successful read, which leaves just the group from the
        // text.
        ASSERT_EQ(accounts.size(), 1u);
        AccountList::Accounts again;
        ASSERT_TRUE(ReadAccountFileBytes(AccountFileBytes(accounts), again));
        EXPECT_EQ(again, accounts);
    }
}

} // namespace
