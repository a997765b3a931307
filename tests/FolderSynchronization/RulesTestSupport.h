// Building and reading rule sets in tests.
#pragma once

#include "FolderSynchronization/CZD_RulesList.h"

#include <string>
#include <vector>

struct RuleSpec
{
    unsigned char flags, state, left, right;
    std::wstring leftPath, rightPath;
};

inline stRules* MakeRules(const std::wstring& name, unsigned char kind,
                          const std::vector<RuleSpec>& specs, const std::wstring& description = {})
{
    stRules* rules = new stRules;
    rules->name = name;
    rules->kind = kind;
    rules->description = description;
    CZD_RulesList::SetRulesGUID(rules);
    stRule* last = nullptr;
    for (const RuleSpec& spec : specs) {
        stRule* rule = new stRule{spec.flags,    spec.state,     spec.left, spec.right,
                                  spec.leftPath, spec.rightPath, nullptr};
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
    ~OwnedRules() { CZD_RulesList::ClearRulesList(list, nullptr, 0, nullptr); }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (__zdxNode node = list.HeadPosition(); node; node = list.NextPosition(node))
            names.push_back(list.ElementAt(node)->name.ToStdWstring());
        return names;
    }
    stRules* At(int index) const
    {
        __zdxNode node = list.HeadPosition();
        while (index-- > 0)
            node = list.NextPosition(node);
        return list.ElementAt(node);
    }
};

inline std::vector<RuleSpec> RulesOf(const stRules* rules)
{
    std::vector<RuleSpec> specs;
    for (const stRule* rule = rules->rules; rule; rule = rule->next)
        specs.push_back({rule->flags, rule->state, rule->left_action, rule->right_action,
                         rule->left_path.ToStdWstring(), rule->right_path.ToStdWstring()});
    return specs;
}

inline bool operator==(const RuleSpec& a, const RuleSpec& b)
{
    return a.flags == b.flags && a.state == b.state && a.left == b.left && a.right == b.right &&
           a.leftPath == b.leftPath && a.rightPath == b.rightPath;
}
