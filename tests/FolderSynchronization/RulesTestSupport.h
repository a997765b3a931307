// Building and reading rule sets in tests.
#pragma once

#include "FolderSynchronization/CZD_RulesList.h"

#include <string>
#include <vector>

// The contents of an stRule without its link, so that rules can be written as literals and
// compared by value.
struct RuleRecord
{
    unsigned char flags, state, left, right;
    std::wstring leftPath, rightPath;
};

// Builds a set with the rules in the order given. The caller gets a bare pointer and is expected
// to add it to a list, which then owns it.
inline stRules* MakeRules(const std::wstring& name, unsigned char kind,
                          const std::vector<RuleRecord>& records,
                          const std::wstring& description = {})
{
    stRules* rules = new stRules;
    rules->name = name;
    rules->kind = kind;
    rules->description = description;
    // Without a guid of its own, a set could not be told from others in a merge.
    CZD_RulesList::SetRulesGUID(rules);
    stRule* last = nullptr;
    for (const RuleRecord& record : records) {
        stRule* rule = new stRule{record.flags,    record.state,     record.left, record.right,
                                  record.leftPath, record.rightPath, nullptr};
        // AddRule is only given the last rule, so the head of the chain has to be set here, once.
        // With no records it stays null.
        if (!rules->rules)
            rules->rules = rule;
        CZD_RulesList::AddRule(last, rule);
    }
    return rules;
}

// Owns a list for one test.
struct OwnedRules
{
    RulesList list;
    // Neither a name nor a kind is given, so no set is singled out. A set must be in one such list
    // only; use CopyRules for a second.
    ~OwnedRules() { CZD_RulesList::ClearRulesList(list, nullptr, 0, nullptr); }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (__zdxNode node = list.HeadPosition(); node; node = list.NextPosition(node))
            names.push_back(list.ElementAt(node)->name.ToStdWstring());
        return names;
    }
    // Walks from the head without checking the end, so index must be below Count().
    stRules* At(int index) const
    {
        __zdxNode node = list.HeadPosition();
        while (index-- > 0)
            node = list.NextPosition(node);
        return list.ElementAt(node);
    }
};

inline std::vector<RuleRecord> RulesOf(const stRules* rules)
{
    std::vector<RuleRecord> records;
    for (const stRule* rule = rules->rules; rule; rule = rule->next)
        records.push_back({rule->flags, rule->state, rule->left_action, rule->right_action,
                           rule->left_path.ToStdWstring(), rule->right_path.ToStdWstring()});
    return records;
}

// Having this also makes whole vectors of records comparable with ==.
inline bool operator==(const RuleRecord& a, const RuleRecord& b)
{
    return a.flags == b.flags && a.state == b.state && a.left == b.left && a.right == b.right &&
           a.leftPath == b.leftPath && a.rightPath == b.rightPath;
}
