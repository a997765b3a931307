// Closing the program: the open-sessions list pairs each string with its own
// session, and a cancelled close leaves the saved list alone.
#include "mainframe/zdxClosableSession.h"
#include "mainframe/zdxSessionCloser.h"
#include "sessions/zdSessionDetails.h"

#include <gtest/gtest.h>

namespace {

class SessionFake : public zdxClosableSession
{
public:
    SessionFake(const char* uuid, const char* path, bool agrees) : m_agrees(agrees)
    {
        m_details.m_strUUID = uuid;
        m_details.SetSidePath(1, path);
    }
    bool QueryClose() override
    {
        ++asked;
        return m_agrees;
    }
    wxString SessionString() override { return m_details.HeaderTokens(); }
    int asked = 0;

private:
    zdSessionDetails m_details;
    bool m_agrees;
};

} // namespace

TEST(SessionCloser, EveryStringCarriesItsOwnSessionsGuid)
{
    SessionFake a("AAAA", "/a", true), b("BBBB", "/b", true), c("CCCC", "/c", true);
    const auto list = CloseSessions({&a, &b, &c});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    const char* guids[] = {"AAAA", "BBBB", "CCCC"};
    const char* paths[] = {"/a", "/b", "/c"};
    for (size_t i = 0; i < 3; ++i) {
        zdSessionDetails read;
        ASSERT_TRUE(read.ReadHeaderTokens((*list)[i]));
        EXPECT_EQ(read.m_strUUID, guids[i]);
        EXPECT_EQ(read.Side(1).path, paths[i]);
    }
}

TEST(SessionCloser, ACancelledCloseGivesNoListAndAsksNoFurther)
{
    SessionFake a("AAAA", "/a", true), b("BBBB", "/b", false), c("CCCC", "/c", true);
    EXPECT_FALSE(CloseSessions({&a, &b, &c}));
    EXPECT_EQ(c.asked, 0);
}

TEST(SessionDetails, HeaderTokensReadBackInEveryMode)
{
    for (int mode = 1; mode <= 7; ++mode) {
        zdSessionDetails session;
        session.m_strUUID = "U";
        session.m_strName = "N";
        session.m_nCompareMode = mode;
        for (int side = 1; side <= session.ObjectCount(); ++side)
            session.SetSidePath(side, wxString::Format("/p%d", side));
        zdSessionDetails read;
        ASSERT_TRUE(read.ReadHeaderTokens(session.HeaderTokens()));
        EXPECT_EQ(read.m_nCompareMode, mode);
        EXPECT_EQ(read.Side(read.ObjectCount()).path,
                  wxString::Format("/p%d", session.ObjectCount()));
        wxString name;
        EXPECT_EQ(zdSessionDetails::GetSessionType(session.HeaderTokens(), &name), mode);
        EXPECT_EQ(name, "N");
    }
    zdSessionDetails bad;
    EXPECT_FALSE(bad.ReadHeaderTokens("U;N;9;/a;/b"));
    EXPECT_FALSE(bad.ReadHeaderTokens(""));
}
