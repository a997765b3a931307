#include "sessions/SessionListElement.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"

#include <gtest/gtest.h>

namespace {

wxString TextSession(const wxString& guid, const wxString& name, const wxString& p1,
                     const wxString& p2)
{
    stSessionSettings s;
    s.guid = guid;
    s.name = name;
    s.mode = 3;
    s.panes[0].path = p1;
    s.panes[0].hasObject = !p1.empty();
    s.panes[1].path = p2;
    s.panes[1].hasObject = !p2.empty();
    return WriteSessionString(s);
}

struct Awkward
{
    const char* what;
    wxString text;
};

std::vector<Awkward> AwkwardTexts()
{
    return {{"semicolon", "a;b"},
            {"caret", "a^b"},
            {"bar", "a|b"},
            {"backslash", "a\\b"},
            {"trailing backslash", "dir\\"},
            {"escaped semicolon", "a\\;b"},
            {"escaped caret", "a\\^b"},
            {"carets and backslashes", "^\\^\\\\^"},
            {"non-ASCII", wxString::FromUTF8("caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC")},
            {"long path", "/" + wxString('x', 1200)}};
}

class AwkwardListTest : public ::testing::TestWithParam<Awkward>
{
};

// A name or path of any text comes back as it went in, alone and inside a group with
// an awkward label.
TEST_P(AwkwardListTest, SessionsAndGroupsReadBackWhole)
{
    const wxString& odd = GetParam().text;
    const wxString a = TextSession("A-1", odd, "/p/" + odd, "/q");
    const wxString b = TextSession("B-2", "plain", "/x", odd);

    const zdSessionListElement alone = ReadSessionListElement(WriteSessionElement(a));
    EXPECT_FALSE(alone.group);
    EXPECT_EQ(alone.session, a);

    const zdSessionListElement group = ReadSessionListElement(WriteGroupElement(odd, {a, b}));
    ASSERT_TRUE(group.group);
    EXPECT_EQ(group.label, odd);
    ASSERT_EQ(group.members.size(), 2u);
    EXPECT_EQ(group.members[0], a);
    EXPECT_EQ(group.members[1], b);

    stSessionSettings read;
    ASSERT_TRUE(ReadSessionString(group.members[0], read));
    EXPECT_EQ(read.name, odd);
    EXPECT_EQ(read.panes[0].path, "/p/" + odd);
}

INSTANTIATE_TEST_SUITE_P(Texts, AwkwardListTest, ::testing::ValuesIn(AwkwardTexts()),
                         [](const auto& info) {
                             wxString name = info.param.what;
                             name.Replace(" ", "_");
                             name.Replace("-", "_");
                             return name.ToStdString();
                         });

// The stored format before escaping: elements read exactly as they stand.
TEST(SessionListElementTest, OlderElementsReadAsBefore)
{
    const wxString a = TextSession("A-1", "one", "C:\\dir\\a.txt", "C:\\dir\\b.txt");
    const wxString b = TextSession("B-2", "two", "/x", "/y");
    struct Row
    {
        wxString element;
        bool group;
        wxString label;
        std::vector<wxString> members;
    } rows[] = {
        {"G", true, "G", {}},
        {"G^", true, "G", {}},
        {a, false, "", {}},
        {"G^" + a + "^" + b, true, "G", {a, b}},
        // A label that ends in a backslash, written before "^" was escaped.
        {"Dir\\^" + a + "^" + b, true, "Dir\\", {a, b}},
        // An empty piece between two separators is a member of its own.
        {"G^^" + a, true, "G", {"", a}},
        {"G^noseparators", true, "G", {"noseparators"}},
    };
    for (const Row& row : rows) {
        const zdSessionListElement read = ReadSessionListElement(row.element);
        EXPECT_EQ(read.group, row.group) << row.element;
        if (row.group) {
            EXPECT_EQ(read.label, row.label) << row.element;
            EXPECT_EQ(read.members, row.members) << row.element;
        } else {
            EXPECT_EQ(read.session, row.element);
        }
    }
}

// An empty member read from a stored list is kept when the group is written again, the
// last one too.
TEST(SessionListElementTest, EmptyMembersSurviveWritingAgain)
{
    const wxString a = TextSession("A-1", "one", "/a", "/b");
    const std::vector<std::vector<wxString>> lists = {{""}, {"", ""}, {a, ""}, {"", a}, {a, "", a}};
    for (const std::vector<wxString>& members : lists) {
        const wxString written = WriteGroupElement("G", members);
        const zdSessionListElement read = ReadSessionListElement(written);
        EXPECT_TRUE(read.group) << written;
        EXPECT_EQ(read.label, "G") << written;
        EXPECT_EQ(read.members, members) << written;
    }
}

// Written as it always was when nothing holds a "^"; a group without members is not
// written.
TEST(SessionListElementTest, PlainElementsAreWrittenAsBefore)
{
    const wxString a = TextSession("A-1", "a;b", "/p", "/q");
    EXPECT_EQ(WriteSessionElement(a), a);
    EXPECT_EQ(WriteGroupElement("G", {a}), "G^" + a);
    EXPECT_EQ(WriteGroupElement("G", {}), "");
}

} // namespace
