#include "FolderSynchronization/CZD_RulesList.h"

#include "FolderSynchronization/SyncStates.h"
#include "common/UuidText.h"

#include <wx/intl.h>

namespace {

bool SameText(const wxString& a, const wchar_t* b)
{
    return b && a.IsSameAs(b, false);
}

bool HasPath(const wchar_t* path)
{
    return path && *path;
}

template <class Visit> void ForEachSet(const RulesList& list, Visit visit)
{
    for (__zdxNode node = list.HeadPosition(); node;) {
        const __zdxNode next = list.NextPosition(node);
        if (!visit(node, list.ElementAt(node)))
            return;
        node = next;
    }
}

} // namespace

int CZD_RulesList::GetRulesSize(const stRules* rules)
{
    if (!rules)
        return 0;
    int size = 0;
    for (const stRule* rule = rules->rules; rule; rule = rule->next)
        size += 12 + 4 * static_cast<int>(rule->left_path.length() + rule->right_path.length());
    return size;
}

int CZD_RulesList::AddRule(stRule*& last, stRule* rule)
{
    if (!rule)
        return 0;
    if (last)
        last->next = rule;
    last = rule;
    return 12 + 4 * static_cast<int>(rule->left_path.length() + rule->right_path.length());
}

void CZD_RulesList::AddDefaultRule(stRules* rules, stRule*& last, unsigned char flags,
                                   unsigned char state, unsigned char left, unsigned char right)
{
    if (!rules)
        return;
    stRule* rule = new stRule;
    rule->flags = flags;
    rule->state = state;
    rule->left_action = left;
    rule->right_action = right;
    if (!rules->rules) {
        rules->rules = rule;
        last = rule;
        return;
    }
    if (!last)
        for (last = rules->rules; last->next; last = last->next) {
        }
    AddRule(last, rule);
}

void CZD_RulesList::ClearRule(stRule*& rule)
{
    delete rule;
    rule = nullptr;
}

void CZD_RulesList::ClearRules(stRule*& first)
{
    while (first) {
        stRule* next = first->next;
        delete first;
        first = next;
    }
}

void CZD_RulesList::CopyRule(const stRule* source, stRule* target)
{
    if (!source || !target)
        return;
    target->flags = source->flags;
    target->state = source->state;
    target->left_action = source->left_action;
    target->right_action = source->right_action;
    target->left_path = source->left_path;
    target->right_path = source->right_path;
}

unsigned char CZD_RulesList::TestStateAndAction(unsigned char state, unsigned char action)
{
    return ::TestStateAndAction(state, action);
}

stRule* CZD_RulesList::FindRule(stRules* rules, unsigned char state, unsigned char left,
                                unsigned char right, const wchar_t* leftPath,
                                const wchar_t* rightPath, stRule** previous, int fallback,
                                int* pathHit)
{
    if (previous)
        *previous = nullptr;
    if (!rules)
        return nullptr;
    const bool byPath = HasPath(leftPath) || HasPath(rightPath);
    stRule* candidate = nullptr;
    for (stRule* rule = rules->rules; rule; rule = rule->next) {
        if (rule->state == state) {
            const bool pathRule = !rule->left_path.empty() || !rule->right_path.empty();
            if (byPath && pathRule) {
                const bool leftMatches =
                    HasPath(leftPath) ? rule->left_path == leftPath : rule->left_path.empty();
                const bool rightMatches =
                    HasPath(rightPath) ? rule->right_path == rightPath : rule->right_path.empty();
                if (leftMatches && rightMatches) {
                    if (pathHit)
                        *pathHit = 1;
                    return rule;
                }
            } else if (byPath) {
                candidate = rule;
            } else if (!pathRule && ((left == 0 && right == 0) ||
                                     (rule->left_action == left && rule->right_action == right))) {
                return rule;
            }
        }
        if (previous)
            *previous = rule;
    }
    return byPath && fallback ? candidate : nullptr;
}

bool CZD_RulesList::IsActionDefault(const stRules* rules, unsigned char state, unsigned char left,
                                    unsigned char right)
{
    if (!rules)
        return false;
    for (const stRule* rule = rules->rules; rule; rule = rule->next)
        if ((rule->flags & ZD_RULE_GENERAL) && rule->state == state && rule->left_action == left &&
            rule->right_action == right)
            return true;
    return false;
}

bool CZD_RulesList::UpdateChangedRule(stRules* rules, unsigned char state, unsigned char left,
                                      unsigned char right, const wchar_t* leftPath,
                                      const wchar_t* rightPath, stRule** copy)
{
    const bool isDefault = IsActionDefault(rules, state, left, right);
    if (rules && copy) {
        if (const stRule* found =
                FindRule(rules, state, 0, 0, leftPath, rightPath, nullptr, 0, nullptr)) {
            *copy = new stRule;
            CopyRule(found, *copy);
        }
    }
    return isDefault;
}

bool CZD_RulesList::HasNonDefaultRules(RulesList& list, const wchar_t* name)
{
    bool found = false;
    ForEachSet(list, [&](__zdxNode, stRules* rules) {
        if (name && !SameText(rules->name, name))
            return true;
        for (const stRule* rule = rules->rules; rule && !found; rule = rule->next)
            found = !(rule->flags & ZD_RULE_GENERAL);
        return !name && !found;
    });
    return found;
}

void CZD_RulesList::RemoveNonDefaultRules(RulesList& list, const wchar_t* name)
{
    ForEachSet(list, [&](__zdxNode, stRules* rules) {
        if (name && !SameText(rules->name, name))
            return true;
        for (stRule** link = &rules->rules; *link;) {
            if ((*link)->flags & ZD_RULE_GENERAL) {
                link = &(*link)->next;
            } else {
                stRule* gone = *link;
                *link = gone->next;
                delete gone;
            }
        }
        return !name;
    });
}

void CZD_RulesList::SetRulesGUID(stRules* rules)
{
    if (rules)
        rules->guid = orv::GenerateUUID();
}

stRules* CZD_RulesList::CreateNewRule(const wchar_t* name)
{
    if (!name)
        return nullptr;
    stRules* rules = new stRules;
    rules->name = name;
    SetRulesGUID(rules);
    stRule* last = nullptr;
    for (unsigned char state = 1; state <= 7; ++state)
        AddDefaultRule(rules, last, ZD_RULE_GENERAL, state, ZD_SYNC_NONE, ZD_SYNC_NONE);
    return rules;
}

void CZD_RulesList::GetNewRuleName(RulesList& list, wxString& name)
{
    for (int number = 0;; ++number) {
        name = wxGetTranslation("New Rule ") + wxString::Format("%d", number);
        if (!TestRulesName(list, name.wc_str()))
            return;
    }
}

bool CZD_RulesList::TestRulesName(RulesList& list, const wchar_t* name)
{
    __zdxNode node = nullptr;
    return FindRulesByName(list, name, node) != nullptr;
}

stRules* CZD_RulesList::FindRulesByName(const RulesList& list, const wchar_t* name, __zdxNode& node)
{
    node = nullptr;
    stRules* found = nullptr;
    if (name)
        ForEachSet(list, [&](__zdxNode at, stRules* rules) {
            if (rules && !rules->name.empty() && SameText(rules->name, name))
                found = rules, node = at;
            return !found;
        });
    return found;
}

stRules* CZD_RulesList::FindRulesByGUID(const RulesList& list, const wchar_t* guid, __zdxNode& node)
{
    node = nullptr;
    stRules* found = nullptr;
    if (guid)
        ForEachSet(list, [&](__zdxNode at, stRules* rules) {
            if (rules && SameText(rules->guid, guid))
                found = rules, node = at;
            return !found;
        });
    return found;
}

void CZD_RulesList::FreeRules(stRules*& rules)
{
    if (!rules)
        return;
    ClearRules(rules->rules);
    delete rules;
    rules = nullptr;
}

void CZD_RulesList::ClearRulesList(RulesList& list, const wchar_t* name, unsigned char kind,
                                   wxString* guid)
{
    if (!name && kind == 0) {
        ForEachSet(list, [](__zdxNode, stRules* rules) {
            FreeRules(rules);
            return true;
        });
        list.RemoveAll();
        return;
    }
    ForEachSet(list, [&](__zdxNode node, stRules* rules) {
        const bool nameMatches = !name || rules->name.empty() || SameText(rules->name, name);
        if (!nameMatches || (kind != 0 && kind != rules->kind))
            return true;
        if (guid)
            *guid = rules->guid;
        FreeRules(rules);
        list.RemoveAt(node);
        return false;
    });
}

stRules* CZD_RulesList::CopyRules(const stRules* source)
{
    if (!source)
        return nullptr;
    stRules* copy = new stRules;
    copy->name = source->name;
    copy->description = source->description;
    copy->kind = source->kind;
    copy->guid = source->guid;
    copy->flags = source->flags;
    stRule* last = nullptr;
    for (const stRule* rule = source->rules; rule; rule = rule->next) {
        stRule* ruleCopy = new stRule;
        CopyRule(rule, ruleCopy);
        if (!copy->rules)
            copy->rules = ruleCopy;
        AddRule(last, ruleCopy);
    }
    return copy;
}

void CZD_RulesList::CopyList(RulesList& target, const RulesList& source)
{
    ClearRulesList(target, nullptr, 0, nullptr);
    ForEachSet(source, [&](__zdxNode, stRules* rules) {
        target.AddTail(CopyRules(rules));
        return true;
    });
}

bool CZD_RulesList::RemoveDeletedRules(RulesList& list)
{
    std::vector<std::pair<wxString, unsigned char>> deleted;
    ForEachSet(list, [&](__zdxNode, stRules* rules) {
        if ((rules->flags & ZD_RULES_DELETED) && !rules->name.empty())
            deleted.emplace_back(rules->name, rules->kind);
        return true;
    });
    for (const auto& gone : deleted)
        ClearRulesList(list, gone.first.wc_str(), gone.second, nullptr);
    return !deleted.empty();
}

void CZD_RulesList::UpdateNewRules(RulesList& list, int accept)
{
    ForEachSet(list, [&](__zdxNode node, stRules* rules) {
        if (!(rules->flags & ZD_RULES_NEW))
            return true;
        if (accept) {
            rules->flags &= ~ZD_RULES_NEW;
        } else {
            FreeRules(rules);
            list.RemoveAt(node);
        }
        return true;
    });
}

void CZD_RulesList::UpdateRulesList(RulesList& target, const RulesList& source, int removeMissing)
{
    ForEachSet(source, [&](__zdxNode, stRules* from) {
        if (!from || from->guid.empty() || (from->flags & ZD_RULES_DELETED))
            return true;
        __zdxNode node = nullptr;
        stRules* to = FindRulesByGUID(target, from->guid.wc_str(), node);
        if (!to) {
            stRules* copy = CopyRules(from);
            copy->flags = ZD_RULES_NEW;
            target.AddTail(copy);
            return true;
        }
        to->flags = static_cast<uint8_t>((to->flags & ~ZD_RULES_DELETED) | ZD_RULES_UPDATED);
        to->kind = from->kind;
        if (!from->description.empty())
            to->description = from->description;
        if (!from->name.empty())
            to->name = from->name;
        ClearRules(to->rules);
        stRules* copy = CopyRules(from);
        to->rules = copy->rules;
        copy->rules = nullptr;
        FreeRules(copy);
        return true;
    });
    ForEachSet(target, [&](__zdxNode node, stRules* rules) {
        if (rules->flags & (ZD_RULES_NEW | ZD_RULES_UPDATED)) {
            rules->flags &= ~(ZD_RULES_NEW | ZD_RULES_UPDATED);
        } else if (removeMissing) {
            FreeRules(rules);
            target.RemoveAt(node);
        } else {
            rules->flags |= ZD_RULES_DELETED;
        }
        return true;
    });
}
