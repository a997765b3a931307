#include "sessions/RunProfileNames.h"

#include "sessions/SessionListElement.h"
#include "sessions/SessionStringWriter.h"

#include <gtest/gtest.h>

namespace {

wxString ProfileSession(const wxString& name)
{
    stSessionSettings s;
    s.guid = "G-" + name;
    s.name = name;
    s.mode = 3;
    return WriteSessionString(s);
}

// A run profile is a saved session or a group with sessions, named in any case; a
// group without sessions is none, nor is a text that names nothing.
TEST(RunProfileNames, ASessionOrAGroupWithSessionsIsAProfile)
{
    wxArrayString stored;
    stored.push_back(WriteSessionElement(ProfileSession("MyText Sess")));
    stored.push_back(WriteGroupElement("Nightly", {ProfileSession("one"), ProfileSession("two")}));
    const struct
    {
        const char* name;
        bool found;
    } cases[] = {{"MyText Sess", true}, {"mytext sess", true},    {"Nightly", true}, {"two", true},
                 {"MyText", false},     {"NoSuchProfile", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(SavedSessionsNameProfile(stored, c.name), c.found) << c.name;
    EXPECT_FALSE(SavedSessionsNameProfile(wxArrayString(), "MyText Sess"));
}

} // namespace
