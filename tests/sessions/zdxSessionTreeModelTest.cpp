#include "sessions/zdxSessionTreeModel.h"

#include "sessions/FakeSessionTreeHost.h"
#include "sessions/SessionIdentity.h"
#include "sessions/SessionStringWriter.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

wxString Session(const wxString& guid, const wxString& name, int mode = 3)
{
    stSessionSettings s;
    s.guid = guid;
    s.name = name;
    s.mode = mode;
    s.panes[0].path = "/a/" + name;
    s.panes[0].hasObject = true;
    s.panes[1].path = "/b/" + name;
    s.panes[1].hasObject = true;
    return WriteSessionString(s);
}

std::vector<wxString> Labels(const zdxSessionTreeModel& tree)
{
    std::vector<wxString> labels;
    for (const auto& node : tree.TopLevel())
        labels.push_back(node->label);
    return labels;
}

zdxSessionNode* Top(zdxSessionTreeModel& tree, size_t at)
{
    return tree.TopLevel().at(at).get();
}

class SessionTreeModelTest : public ::testing::Test
{
protected:
    FakeSessionTreeHost host;
    ScriptedPrompts prompts;
    zdxSessionTreeModel tree{host};
};

TEST_F(SessionTreeModelTest, RebuildThenFlattenGivesTheListBack)
{
    const std::vector<std::vector<wxString>> lists = {
        {Session("U1", "one")},
        {Session("U1", "one"), "G^" + Session("U2", "two") + "^" + Session("U3", "three", 5),
         Session("U4", "four", 1)},
        // Two nodes may share a UUID; both stay.
        {Session("U1", "one"), Session("U1", "again")},
        {"Last Sessions^" + Session("U9", "nine", 4)},
    };
    for (const auto& list : lists) {
        FakeSessionTreeHost h;
        zdxSessionTreeModel t(h);
        t.PopulateTreeFromArrString(list);
        EXPECT_EQ(t.GetSessionListStringArray(), list);
        EXPECT_EQ(t.Placeholder(), nullptr);
    }
}

TEST_F(SessionTreeModelTest, EmptyListShowsThePlaceholderAndFlattensToNothing)
{
    EXPECT_FALSE(tree.IsFilled());
    tree.PopulateTreeFromArrString({});
    EXPECT_TRUE(tree.IsFilled());
    ASSERT_EQ(tree.TopLevel().size(), 1u);
    EXPECT_EQ(Top(tree, 0)->m_nodeType, kSessionNodePlaceholder);
    EXPECT_EQ(Top(tree, 0)->label, "No saved sessions");
    EXPECT_TRUE(tree.GetSessionListStringArray().empty());
}

TEST_F(SessionTreeModelTest, EmptyGroupsAreReadButNotWritten)
{
    tree.PopulateTreeFromArrString({"G", "H^", Session("U1", "one")});
    EXPECT_EQ(Labels(tree), (std::vector<wxString>{"G", "H", "one"}));
    EXPECT_EQ(Top(tree, 0)->image, kSessionImageGroup);
    EXPECT_EQ(tree.GetSessionListStringArray(), (std::vector<wxString>{Session("U1", "one")}));
}

// A top-level session whose name holds "^" stays a session after a restart.
TEST_F(SessionTreeModelTest, CaretInANameKeepsASession)
{
    tree.PopulateTreeFromArrString({});
    tree.SaveActiveSession(Session("U1", "a^b"), nullptr);
    FakeSessionTreeHost h;
    zdxSessionTreeModel again(h);
    again.PopulateTreeFromArrString(tree.GetSessionListStringArray());
    ASSERT_EQ(again.TopLevel().size(), 1u);
    EXPECT_EQ(again.TopLevel()[0]->m_nodeType, kSessionNodeSession);
    EXPECT_EQ(again.TopLevel()[0]->label, "a^b");
    EXPECT_EQ(again.TopLevel()[0]->m_nodeProp.settings, Session("U1", "a^b"));
}

TEST_F(SessionTreeModelTest, Images)
{
    struct Row
    {
        wxString mode;
        int inGroup;
        int saved;
    } rows[] = {{"1", 1, 1}, {"2", 2, 2}, {"3", 3, 3},  {"6", 6, 6},  {"7", 1, 7},
                {"0", 0, 0}, {"8", 0, 0}, {"12", 0, 0}, {"-1", 0, 0}, {"x", 0, 0}};
    for (const Row& row : rows) {
        const wxString text = "U;N;" + row.mode + ";a;b";
        EXPECT_EQ(zdxSessionTreeModel::GetImageListIndex(text), row.inGroup) << row.mode;
        FakeSessionTreeHost h;
        zdxSessionTreeModel t(h);
        EXPECT_EQ(t.SaveActiveSession(text, nullptr)->image, row.saved) << row.mode;
    }
}

TEST_F(SessionTreeModelTest, NewGroupsGoBeforeLastSessionsAndSavedSessionsAfterTheLastSaved)
{
    tree.PopulateTreeFromArrString({"Last Sessions^" + Session("U9", "nine")});
    tree.AddNewGroup()->label = "first";
    tree.AddNewGroup()->label = "second";
    EXPECT_EQ(Labels(tree), (std::vector<wxString>{"first", "second", "Last Sessions"}));
    tree.SaveActiveSession(Session("U1", "one"), nullptr);
    tree.SaveActiveSession(Session("U2", "two"), nullptr);
    EXPECT_EQ(Labels(tree),
              (std::vector<wxString>{"one", "two", "first", "second", "Last Sessions"}));
}

TEST_F(SessionTreeModelTest, WhoGetsANewUuid)
{
    tree.PopulateTreeFromArrString({});
    const wxString open = Session("U1", "one");
    wxString newUuid;
    EXPECT_EQ(SessionUuid(tree.SaveActiveSession(open, &newUuid)->m_nodeProp.settings), "U1");
    EXPECT_TRUE(newUuid.empty());

    // The same open session saved again: the new node and the caller get a new UUID.
    const zdxSessionNode* second = tree.SaveActiveSession(open, &newUuid);
    EXPECT_FALSE(newUuid.empty());
    EXPECT_EQ(SessionUuid(second->m_nodeProp.settings), newUuid);
    EXPECT_EQ(SessionUuid(Top(tree, 0)->m_nodeProp.settings), "U1");

    // A new group of a registered session: both get the new UUID.
    wxString groupUuid;
    zdxSessionNode* group = tree.AddActiveSessionToNewGroup(open, &groupUuid);
    EXPECT_FALSE(groupUuid.empty());
    EXPECT_EQ(SessionUuid(group->m_sessions[0].settings), groupUuid);

    // Only a group's record holds the UUID: the node gets a new one, the caller nothing.
    const wxString grouped = Session("G1", "grouped");
    FakeSessionTreeHost h;
    zdxSessionTreeModel t(h);
    t.PopulateTreeFromArrString({"G^" + grouped});
    wxString told;
    zdxSessionNode* made = t.AddActiveSessionToNewGroup(grouped, &told);
    EXPECT_TRUE(told.empty());
    EXPECT_NE(SessionUuid(made->m_sessions[0].settings), "G1");
}

TEST_F(SessionTreeModelTest, AGroupTakesTenSessions)
{
    tree.PopulateTreeFromArrString({"G^" + Session("S0", "s0")});
    zdxSessionNode* group = Top(tree, 0);
    const zdxSessionNode& source = *group->children[0];
    for (int i = 1; i < 10; ++i)
        EXPECT_TRUE(tree.CopySessionToGroup(source, *group));
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(tree.CopySessionToGroup(source, *group));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "You have reached the maximum session count in Group - G");
    EXPECT_EQ(prompts.boxes[0].title, "Message");
    EXPECT_EQ(group->m_sessions.size(), 10u);
    // Every copy has a UUID of its own.
    std::set<wxString> uuids;
    for (const auto& record : group->m_sessions)
        uuids.insert(SessionUuid(record.settings));
    EXPECT_EQ(uuids.size(), 10u);
}

TEST_F(SessionTreeModelTest, AddAllSessionsStopsWhenTheGroupFills)
{
    std::vector<wxString> members;
    wxString element = "G";
    for (int i = 0; i < 8; ++i)
        element += "^" + Session(wxString::Format("S%d", i), "s");
    tree.PopulateTreeFromArrString({element});
    std::vector<stSessionProp_Instances> open;
    for (int i = 0; i < 4; ++i) {
        const wxString uuid = wxString::Format("O%d", i);
        open.push_back({Session(uuid, "open"), uuid, "open"});
    }
    prompts.AnswerBox(zdxANSWER_OK);
    tree.AddAllSessions(*Top(tree, 0), open);
    EXPECT_EQ(Top(tree, 0)->m_sessions.size(), 10u);
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

// A group and one of its members selected together; members added by "Add Active
// Session" leave the registered list with their group.
TEST_F(SessionTreeModelTest, DeletingAGroupWithItsSelectedMember)
{
    tree.PopulateTreeFromArrString({"G^" + Session("S1", "one"), Session("T1", "top")});
    zdxSessionNode* group = Top(tree, 0);
    stSessionProp_Instances record{Session("A1", "added"), "A1", "added"};
    ASSERT_TRUE(tree.AddActiveSessionToExistingGroup(*group, record, "A1", "added", nullptr));
    ASSERT_EQ(tree.RegisteredSessions().size(), 2u);
    tree.DeleteItems({group->children[0].get(), group, group->children[1].get()});
    EXPECT_EQ(Labels(tree), (std::vector<wxString>{"top"}));
    ASSERT_EQ(tree.RegisteredSessions().size(), 1u);
    EXPECT_EQ(tree.RegisteredSessions()[0]->label, "top");
    EXPECT_TRUE(tree.Groups().empty());
    // The freed member is never read again.
    tree.SaveActiveSession(Session("A1", "added"), nullptr);
    tree.DeleteItems({Top(tree, 0), Top(tree, 1)});
    EXPECT_EQ(Top(tree, 0)->m_nodeType, kSessionNodePlaceholder);
}

TEST_F(SessionTreeModelTest, DeletingTheMiddleMemberKeepsTheOthersInOrder)
{
    const wxString a = Session("A", "a"), b = Session("B", "b"), c = Session("C", "c");
    tree.PopulateTreeFromArrString({"G^" + a + "^" + b + "^" + c});
    tree.DeleteItems({Top(tree, 0)->children[1].get()});
    EXPECT_EQ(tree.GetSessionListStringArray(), (std::vector<wxString>{"G^" + a + "^" + c}));
}

TEST_F(SessionTreeModelTest, RenamingChangesOnlyTheNameField)
{
    const wxString s = Session("U1", "old");
    tree.PopulateTreeFromArrString({"G^" + s, s});
    host.open = {Session("X", "x"), s};
    EXPECT_FALSE(tree.RenameNode(*Top(tree, 1), ""));
    ASSERT_TRUE(tree.RenameNode(*Top(tree, 1), "new;name^"));
    EXPECT_EQ(Top(tree, 1)->label, "new;name^");
    EXPECT_EQ(SessionName(Top(tree, 1)->m_nodeProp.settings), "new;name^");
    EXPECT_EQ(SessionUuid(Top(tree, 1)->m_nodeProp.settings), "U1");
    ASSERT_EQ(host.retitled.size(), 1u);
    EXPECT_EQ(host.retitled[0], std::make_pair(size_t(1), wxString("new;name^")));

    // A member's new name is in its group's stored element too.
    ASSERT_TRUE(tree.RenameNode(*Top(tree, 0)->children[0], "member"));
    FakeSessionTreeHost h;
    zdxSessionTreeModel again(h);
    again.PopulateTreeFromArrString(tree.GetSessionListStringArray());
    EXPECT_EQ(again.TopLevel()[0]->children[0]->label, "member");
    EXPECT_EQ(again.TopLevel()[1]->label, "new;name^");
}

TEST_F(SessionTreeModelTest, LoadingRenewsAUuidAnOpenWindowHolds)
{
    const wxString s = "U1;one;3;/a;/b;U1";
    tree.PopulateTreeFromArrString({s});
    zdxSessionNode* node = Top(tree, 0);
    tree.LoadSession(*node);
    ASSERT_EQ(host.open.size(), 1u);
    EXPECT_EQ(host.open[0], s);
    tree.LoadSession(*node);
    ASSERT_EQ(host.open.size(), 2u);
    const wxString renewed = SessionUuid(host.open[1]);
    EXPECT_NE(renewed, "U1");
    EXPECT_EQ(host.open[1], renewed + ";one;3;/a;/b;" + renewed);
    EXPECT_EQ(node->m_nodeProp.settings, host.open[1]);

    // No mode of 1 to 7: nothing opens, no message.
    tree.PopulateTreeFromArrString({"U2;bad;8;/a;/b"});
    tree.LoadSession(*Top(tree, 1));
    EXPECT_EQ(host.open.size(), 2u);
}

// Every way the user opens saved sessions compares them at once.
TEST_F(SessionTreeModelTest, OpenedSessionsAreComparedAtOnce)
{
    const wxString a = Session("A", "alpha"), b = Session("B", "beta"), t = Session("T", "top");
    tree.PopulateTreeFromArrString({t, "Work^" + a + "^" + b});
    tree.LoadSession(*Top(tree, 0));
    EXPECT_EQ(host.runs, std::vector<bool>{true});
    host.runs.clear();
    prompts.AnswerBox(zdxANSWER_NO); // the open window stays
    tree.LoadSessionGroup(*Top(tree, 1));
    EXPECT_EQ(host.runs, std::vector<bool>(2, true));
    host.runs.clear();
    prompts.AnswerBox(zdxANSWER_NO);
    tree.LoadSelectedItems({Top(tree, 0), Top(tree, 1)});
    EXPECT_EQ(host.runs, std::vector<bool>(3, true));
}

TEST_F(SessionTreeModelTest, TheWindowLimit)
{
    tree.PopulateTreeFromArrString({Session("U1", "one"), Session("U2", "two")});
    for (int i = 0; i < 9; ++i)
        host.open.push_back(Session(wxString::Format("O%d", i), "o"));
    wxString text = Session("U1", "one");
    EXPECT_TRUE(tree.LoadSession(text, false));
    EXPECT_EQ(host.open.size(), 10u);
    EXPECT_FALSE(tree.LoadSession(text, false));
    EXPECT_EQ(host.open.size(), 10u);
    EXPECT_TRUE(prompts.boxes.empty());

    // "Load Selected Items" tells once and loads nothing.
    prompts.AnswerBox(zdxANSWER_NO);
    prompts.AnswerBox(zdxANSWER_OK);
    tree.LoadSelectedItems({Top(tree, 0), Top(tree, 1)});
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].text, "You have reached the maximum session count.");
    EXPECT_EQ(prompts.boxes[1].title, "Message");
    // The closing question keeps the product's caption.
    EXPECT_EQ(prompts.boxes[0].title, "");
    EXPECT_EQ(host.open.size(), 10u);
}

TEST_F(SessionTreeModelTest, TheClosingPromptBeforeLoadingAGroup)
{
    const wxString element =
        "G^" + Session("A", "a") + "^" + Session("B", "b") + "^" + Session("C", "c");
    struct Row
    {
        int answer;
        bool closes;
        size_t openAfter;
    } rows[] = {{zdxANSWER_CANCEL, false, 1}, {zdxANSWER_NO, true, 4}, {zdxANSWER_YES, true, 3}};
    for (const Row& row : rows) {
        FakeSessionTreeHost h;
        ScriptedPrompts p;
        zdxSessionTreeModel t(h);
        t.PopulateTreeFromArrString({element});
        h.open = {Session("O", "open")};
        p.AnswerBox(row.answer);
        t.LoadSessionGroup(*t.TopLevel()[0]);
        EXPECT_EQ(h.open.size(), row.openAfter) << row.answer;
        EXPECT_EQ(h.closeAllCalls, row.answer == zdxANSWER_YES ? 1 : 0);
    }
    // A window kept open at its own close stops the load.
    FakeSessionTreeHost h;
    ScriptedPrompts p;
    zdxSessionTreeModel t(h);
    t.PopulateTreeFromArrString({element});
    h.open = {Session("O", "open")};
    h.closeAllSucceeds = false;
    p.AnswerBox(zdxANSWER_YES);
    t.LoadSessionGroup(*t.TopLevel()[0]);
    EXPECT_EQ(h.open.size(), 1u);
}

TEST_F(SessionTreeModelTest, LastSessionsIsReplacedAndStaysLast)
{
    const wxString saved = Session("U1", "one");
    tree.PopulateTreeFromArrString({saved, "Last Sessions^" + Session("OLD", "old")});
    std::vector<stSessionProp_Instances> open = {{saved, "U1", "one"},
                                                 {Session("U2", "two"), "U2", "two"}};
    const std::vector<wxString> renewed = tree.StoreLastSessions(open);
    ASSERT_EQ(renewed.size(), 2u);
    // The first window's UUID is a saved node's: it takes a new one.
    EXPECT_FALSE(renewed[0].empty());
    EXPECT_TRUE(renewed[1].empty());
    const std::vector<wxString> list = tree.GetSessionListStringArray();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1],
              "Last Sessions^" + WithSessionUuid(saved, renewed[0]) + "^" + Session("U2", "two"));
    EXPECT_EQ(Top(tree, 1)->image, kSessionImageLastSessions);

    // At the next start it is an ordinary group.
    FakeSessionTreeHost h;
    zdxSessionTreeModel again(h);
    again.PopulateTreeFromArrString(list);
    EXPECT_EQ(again.TopLevel()[1]->image, kSessionImageGroup);
    EXPECT_EQ(again.GetSessionListStringArray(), list);
}

TEST_F(SessionTreeModelTest, UpdateTreeItemTextFollowsAWindowRename)
{
    tree.PopulateTreeFromArrString({"G^" + Session("M", "member"), Session("T", "top")});
    tree.UpdateTreeItemText(Session("M", "renamed"));
    tree.UpdateTreeItemText(Session("T", "top2"));
    tree.UpdateTreeItemText(Session("none", "x"));
    EXPECT_EQ(tree.GetSessionListStringArray(),
              (std::vector<wxString>{"G^" + WithSessionName(Session("M", "member"), "renamed"),
                                     WithSessionName(Session("T", "top"), "top2")}));
}

} // namespace

namespace {

TEST_F(SessionTreeModelTest, RunProfilesOpenAGroupOrASessionByName)
{
    const wxString a = Session("A", "alpha"), b = Session("B", "beta"), t = Session("T", "Top");
    tree.PopulateTreeFromArrString({"Empty", t, "Work^" + a + "^" + b});
    struct Row
    {
        wxString name;
        bool opened;
        std::vector<wxString> strings;
    } rows[] = {{"work", true, {a, b}},
                {"BETA", true, {b}},
                {"top", true, {t}},
                {"empty", false, {}},
                {"none", false, {}}};
    for (const Row& row : rows) {
        host.open.clear();
        host.runs.clear();
        EXPECT_EQ(tree.LoaddSessionsByName(row.name, true), row.opened) << row.name;
        EXPECT_EQ(host.open, row.strings) << row.name;
        EXPECT_EQ(host.runs, std::vector<bool>(row.strings.size(), true)) << row.name;
    }
    EXPECT_FALSE(tree.LoaddSessionsByName("work", false));
}

} // namespace
