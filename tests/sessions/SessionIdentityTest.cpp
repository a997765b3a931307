/*
 * Reads uuid, name and type straight from session strings and replaces the first two in place.
 * Short handwritten strings cover missing and odd fields. WrittenIdentity makes full strings
 * through the writer, so a separator or backslash inside a field must come back as it went in.
 */
#include "sessions/SessionIdentity.h"
#include "sessions/SessionStringWriter.h"

#include <gtest/gtest.h>

namespace {

wxString WrittenIdentity(const wxString& guid, const wxString& name)
{
    stSessionSettings s;
    s.guid = guid;
    s.name = name;
    s.panes[0].path = "/a";
    s.panes[0].hasObject = true;
    return WriteSessionString(s);
}

TEST(SessionIdentity, FieldsAsTheReaderTellsThem)
{
    struct Row
    {
        wxString text;
        wxString uuid;
        wxString name;
        int type;
    } rows[] = {
        {"U;n;3;/a;/b", "U", "n", 3},
        {"U", "U", "", 0},
        {"", "", "", 3},
        {"U;n;9", "U", "n", -1},
        {"U;n;x", "U", "n", 0},
        {WrittenIdentity("a;b", "c;d"), "a;b", "c;d", 3},
        {WrittenIdentity("a\\", "n;"), "a\\", "n;", 3},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SessionUuid(row.text), row.uuid) << row.text;
        EXPECT_EQ(SessionName(row.text), row.name) << row.text;
        EXPECT_EQ(GetSessionType(row.text, nullptr), row.type) << row.text;
    }
    // Renaming keeps every other field, also where the old name occurs again.
    const wxString text = "U;old;3;/old;/b";
    EXPECT_EQ(WithSessionName(text, "new"), "U;new;3;/old;/b");
    const wxString full = WrittenIdentity("U", "old");
    EXPECT_EQ(SessionName(WithSessionName(full, "a;b")), "a;b");
    EXPECT_EQ(SessionUuid(WithSessionName(full, "a;b")), "U");
    // Unlike a new name, a new uuid also replaces the old one further on, so /U turns into /V; an
    // empty uuid is just filled in.
    EXPECT_EQ(WithSessionUuid("U;n;3;/U", "V"), "V;n;3;/V");
    EXPECT_EQ(WithSessionUuid(";n;3", "V"), "V;n;3");
}

} // namespace
