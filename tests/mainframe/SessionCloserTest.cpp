// Closing the program: the open-sessions list pairs each string with its own
// session, and a cancelled close leaves the saved list alone.
#include "mainframe/zdxClosableSession.h"
#include "mainframe/zdxSessionCloser.h"

#include <gtest/gtest.h>

namespace {

class SessionFake : public zdxClosableSession
{
public:
    SessionFake(const char* text, bool agrees) : m_text(text), m_agrees(agrees) {}
    bool QueryClose() override
    {
        ++asked;
        return m_agrees;
    }
    void KeepOpen() override { ++keptOpen; }
    wxString SessionString() override { return m_text; }
    int asked = 0;
    int keptOpen = 0;

private:
    wxString m_text;
    bool m_agrees;
};

} // namespace

TEST(SessionCloser, EveryStringIsItsOwnSessions)
{
    SessionFake a("AAAA;;3;/a;/x", true), b("BBBB;;3;/b;/y", true), c("CCCC;;3;/c;/z", true);
    const auto list = CloseSessions({&a, &b, &c});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    const char* strings[] = {"AAAA;;3;/a;/x", "BBBB;;3;/b;/y", "CCCC;;3;/c;/z"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ((*list)[i], strings[i]);
}

TEST(SessionCloser, ACancelledCloseGivesNoListAndAsksNoFurther)
{
    SessionFake a("AAAA;;3;/a;/x", true), b("BBBB;;3;/b;/y", false), c("CCCC;;3;/c;/z", true);
    EXPECT_FALSE(CloseSessions({&a, &b, &c}));
    EXPECT_EQ(c.asked, 0);
    // The session that agreed is told the close is off; the one that refused knows.
    EXPECT_EQ(a.keptOpen, 1);
    EXPECT_EQ(b.keptOpen, 0);
}
