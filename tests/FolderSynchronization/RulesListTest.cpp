/*
 * Exercises the operations on lists of rule sets: resetting the built-in sets, naming, finding a
 * rule, merging two lists and dropping sets. Sets are built with MakeRules and put into an
 * OwnedRules, which clears them when the test ends. Flags on a set, such as deleted or new, decide
 * what merging and dropping do with it, and the guid decides which sets of two lists are the same.
 */
#include "FolderSynchronization/CZD_RulesList.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One general rule for each state from 1 to 7, so the rule of state s is at index s - 1. Both
// actions are 4 throughout, which makes a rule added later with other actions easy to tell apart.
std::vector<RuleRecord> GeneralRules()
{
    std::vector<RuleRecord> records;
    for (unsigned char state = 1; state <= 7; ++state)
        records.push_back({1, state, 4, 4, {}, {}});
    return records;
}

TEST(RulesList, ResetToDefaultKeepsUserSetsInFrontAndTheBuiltInGuid)
{
    OwnedRules owned;
    owned.list.AddTail(MakeRules(L"Mine", 0, GeneralRules()));
    CZD_RulesList::ResetDefaultRules(owned.list, 1);
    // Taken before the reset, which must renew the set's rules under the same guid, since lists
    // are merged by guid.
    const wxString oldGuid = owned.At(1)->guid;
    CZD_RulesList::ResetRulesToDefault(owned.list, 0);
    EXPECT_EQ(owned.Names(),
              (std::vector<std::wstring>{L"Mine", L"Update Left To Right", L"Update Right To Left",
                                         L"Bidirectional update", L"Newer Left To Right",
                                         L"Newer Right To Left"}));
    EXPECT_EQ(owned.At(1)->guid, oldGuid);
    // The built-in columns, states 1 to 7, left/right.
    const unsigned char expected[5][7][2] = {
        {{1, 3}, {4, 4}, {4, 4}, {1, 4}, {4, 3}, {1, 3}, {4, 4}},
        {{4, 4}, {3, 2}, {4, 4}, {3, 4}, {4, 2}, {3, 2}, {4, 4}},
        {{1, 3}, {3, 2}, {4, 4}, {1, 4}, {4, 2}, {4, 4}, {4, 4}},
        {{1, 3}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
        {{4, 4}, {3, 2}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}};
    // The user's set holds position 0, so each built-in set's position equals its kind.
    for (int kind = 1; kind <= 5; ++kind) {
        const std::vector<RuleRecord> rules = RulesOf(owned.At(kind));
        ASSERT_EQ(rules.size(), 7u);
        for (int state = 0; state < 7; ++state)
            EXPECT_TRUE((rules[state] == RuleRecord{1,
                                                    static_cast<unsigned char>(state + 1),
                                                    expected[kind - 1][state][0],
                                                    expected[kind - 1][state][1],
                                                    {},
                                                    {}}))
                << "kind " << kind << " state " << state + 1;
    }
}

TEST(RulesList, NewRuleNameSkipsNamesInAnyCase)
{
    OwnedRules owned;
    owned.list.AddTail(MakeRules(L"New Rule 0", 0, {}));
    // Lower case on purpose: it still takes the number 1, and 2 is the first one free.
    owned.list.AddTail(MakeRules(L"new rule 1", 0, {}));
    wxString name;
    CZD_RulesList::GetNewRuleName(owned.list, name);
    EXPECT_EQ(name, "New Rule 2");
}

TEST(RulesList, FindRuleByPathFallbackAndActions)
{
    OwnedRules owned;
    std::vector<RuleRecord> records = GeneralRules();
    // Indexes matter below: 0 to 6 are the general rules, with state 4 at 3; this one is 7 and the
    // path rule after it 8.
    records.push_back({1, 4, 1, 4, {}, {}}); // a second general rule of state 4
    records.push_back({0, 4, 3, 4, L"/l/a", L""});
    stRules* rules = MakeRules(L"S", 0, records);
    owned.list.AddTail(rules);
    stRule* previous = nullptr;
    int hit = 0;
    struct Case
    {
        const wchar_t *left, *right;
        // Two zeros accept whatever actions a rule has. Once one is set both are compared, so 1
        // and 0 find nothing although rule 7 has 1 and 4.
        unsigned char leftAction, rightAction;
        // Decides what happens when paths are given and no path rule fits: 1 yields a general
        // rule, 0 yields none.
        int fallback;
        int expectedIndex; // -1 none
        // Set to 1 only when the rule was found by its path, which tells it from a general rule
        // found without paths or by falling back.
        int expectedHit;
    } cases[] = {
        {L"/l/x", L"/r/x", 0, 0, 1, 7, 0}, // the last general rule of the state
        {L"/l/x", L"/r/x", 0, 0, 0, -1, 0},
        {nullptr, nullptr, 0, 0, 0, 3, 0}, // without paths: the first general rule
        {nullptr, nullptr, 1, 0, 0, -1, 0},
        {nullptr, nullptr, 1, 4, 0, 7, 0},
        {L"/l/a", nullptr, 0, 0, 0, 8, 1},
        {L"/l/a", L"/r/a", 0, 0, 0, -1, 0}, // the rule has no right path
    };
    // Turns the linked rules into a vector, so that expected results can be indexes and are
    // compared by address. The check of previous uses the index before the hit, so no direct hit
    // may be expected at index 0.
    const std::vector<stRule*> all = [&] {
        std::vector<stRule*> v;
        for (stRule* r = rules->rules; r; r = r->next)
            v.push_back(r);
        return v;
    }();
    for (const Case& c : cases) {
        hit = 0;
        stRule* found = CZD_RulesList::FindRule(rules, 4, c.leftAction, c.rightAction, c.left,
                                                c.right, &previous, c.fallback, &hit);
        EXPECT_EQ(found, c.expectedIndex < 0 ? nullptr : all[c.expectedIndex]);
        EXPECT_EQ(hit, c.expectedHit);
        // A hit leaves the rule in front of it; a miss (the fallback too) the last rule.
        EXPECT_EQ(previous, found && !c.fallback ? all[c.expectedIndex - 1] : all.back());
    }
}

TEST(RulesList, CompanionActions)
{
    EXPECT_EQ(CZD_RulesList::TestStateAndAction(4, 2), 0);
    EXPECT_EQ(CZD_RulesList::TestStateAndAction(5, 1), 0);
    // State 6 with action 2 on one side gives 3 for the other, the same pair the second built-in
    // set has in that state.
    EXPECT_EQ(CZD_RulesList::TestStateAndAction(6, 2), 3);
    EXPECT_EQ(CZD_RulesList::TestStateAndAction(7, 1), 4);
}

TEST(RulesList, MergeByGuidFlagsOrRemovesMissingAndCountsDeletedAsAbsent)
{
    for (const int removeMissing : {0, 1}) {
        OwnedRules target;
        OwnedRules source;
        stRules* shared = MakeRules(L"Shared", 0, GeneralRules());
        target.list.AddTail(shared);
        target.list.AddTail(MakeRules(L"OnlyTarget", 0, GeneralRules()));
        // The copy keeps the guid, so the merge takes both for one set and carries the new name
        // over instead of adding a set.
        stRules* sharedCopy = CZD_RulesList::CopyRules(shared);
        sharedCopy->name = L"Renamed";
        source.list.AddTail(sharedCopy);
        stRules* deleted = MakeRules(L"Deleted", 0, {});
        // Counts as absent from the source, so it must not show up in the target in either mode.
        deleted->flags = ZD_RULES_DELETED;
        source.list.AddTail(deleted);
        source.list.AddTail(MakeRules(L"OnlySource", 0, {}));
        CZD_RulesList::UpdateRulesList(target.list, source.list, removeMissing);
        if (removeMissing) {
            EXPECT_EQ(target.Names(), (std::vector<std::wstring>{L"Renamed", L"OnlySource"}));
        } else {
            EXPECT_EQ(target.Names(),
                      (std::vector<std::wstring>{L"Renamed", L"OnlyTarget", L"OnlySource"}));
            // Without removal a set the source lacks stays in the list and is only flagged.
            EXPECT_EQ(target.At(1)->flags, ZD_RULES_DELETED);
        }
        EXPECT_EQ(target.At(0)->flags, 0);
    }
}

TEST(RulesList, ClearByNameOrKindHandsBackTheGuid)
{
    OwnedRules owned;
    owned.list.AddTail(MakeRules(L"A", 0, {}));
    owned.list.AddTail(MakeRules(L"B", 3, {}));
    // Copied before the clearing, as the set it belongs to is gone afterwards.
    const wxString guidB = owned.At(1)->guid;
    wxString guid;
    CZD_RulesList::ClearRulesList(owned.list, nullptr, 3, &guid);
    EXPECT_EQ(guid, guidB);
    EXPECT_EQ(owned.Names(), (std::vector<std::wstring>{L"A"}));
    // The name is matched in any case, so "a" removes "A".
    CZD_RulesList::ClearRulesList(owned.list, L"a", 0, nullptr);
    EXPECT_EQ(owned.list.Count(), 0);
}

TEST(RulesList, DroppingUnappliedNewSetsAndDeletedSets)
{
    OwnedRules owned;
    owned.list.AddTail(MakeRules(L"Kept", 0, {}));
    stRules* fresh = MakeRules(L"Fresh", 0, {});
    fresh->flags = ZD_RULES_NEW;
    owned.list.AddTail(fresh);
    stRules* gone = MakeRules(L"Gone", 0, {});
    gone->flags = ZD_RULES_DELETED;
    owned.list.AddTail(gone);
    EXPECT_TRUE(CZD_RulesList::RemoveDeletedRules(owned.list));
    // The result tells whether anything was removed, so a second pass finds nothing and returns
    // false. The new set is not touched by it.
    EXPECT_FALSE(CZD_RulesList::RemoveDeletedRules(owned.list));
    // With 0 the sets still flagged as new are dropped, as when the user does not apply them.
    CZD_RulesList::UpdateNewRules(owned.list, 0);
    EXPECT_EQ(owned.Names(), (std::vector<std::wstring>{L"Kept"}));
}

} // namespace
