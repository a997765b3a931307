// Operations on rule sets and lists of them, and the rules file. The class holds no
// data: every operation is static. Names and GUIDs compare without regard to case,
// paths with regard to it. All callers run on the user-interface thread.
#pragma once

#include "FolderSynchronization/stRules.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <wx/string.h>

// What reading the rules file found, beyond the sets themselves.
struct RulesFileOutcome
{
    // The file exists but could not be read whole, or holds a bad or nameless record:
    // it must stay as it is for the whole run (never written over at exit).
    bool keepFile = false;
    wxString problem; // why, for the one message to the user
};

class CZD_RulesList
{
public:
    // Rules file.
    static void GetRulesFileName(wxString& path, const wchar_t* name);
    static int GetRulesSize(const stRules* rules);
    // Appends the sets of the file at path to list. defaultsNeeded becomes 1 when the
    // caller is to install (or renew) the built-in sets. ask: question an out-of-date
    // version. Returns 0.
    static int ReadRulesFile(RulesList& list, const wchar_t* path, int* defaultsNeeded, int ask,
                             RulesFileOutcome* outcome = nullptr);
    // The sets of the bytes of a rules file (the version not looked at); false when a
    // record was bad or cut, the sets before it appended.
    static bool ReadRulesBytes(RulesList& list, const std::string& bytes);
    // False, with the reason in *error, when the file could not be replaced; the old
    // file is then as it was.
    static bool WriteRulesFile(RulesList& list, const wchar_t* path, wxString* error = nullptr);
    // The bytes WriteRulesFile writes; empty for an empty list, and for a list of
    // deleted sets only (*allDeleted then true).
    static std::string RulesFileBytes(RulesList& list, bool* allDeleted = nullptr);
    static void WriteIntToRulesFile(unsigned char* buffer, unsigned long& position, int value);
    static int ReadIntFromRulesFile(const unsigned char* buffer, unsigned long& position);
    static void WriteRuleDataToRulesFile(unsigned char* buffer, unsigned long& position,
                                         unsigned char flags, unsigned char state,
                                         unsigned char left, unsigned char right);
    static void ReadRuleDataFromRulesFile(const unsigned char* buffer, unsigned long& position,
                                          unsigned char& flags, unsigned char& state,
                                          unsigned char& left, unsigned char& right);

    // Rules.
    static int AddRule(stRule*& last, stRule* rule);
    static void AddDefaultRule(stRules* rules, stRule*& last, unsigned char flags,
                               unsigned char state, unsigned char left, unsigned char right);
    static void ClearRule(stRule*& rule);
    static void ClearRules(stRule*& first);
    static void CopyRule(const stRule* source, stRule* target);
    static unsigned char TestStateAndAction(unsigned char state, unsigned char action);
    static stRule* FindRule(stRules* rules, unsigned char state, unsigned char left,
                            unsigned char right, const wchar_t* leftPath, const wchar_t* rightPath,
                            stRule** previous, int fallback, int* pathHit);
    static bool IsActionDefault(const stRules* rules, unsigned char state, unsigned char left,
                                unsigned char right);
    static bool UpdateChangedRule(stRules* rules, unsigned char state, unsigned char left,
                                  unsigned char right, const wchar_t* leftPath,
                                  const wchar_t* rightPath, stRule** copy);
    static bool HasNonDefaultRules(RulesList& list, const wchar_t* name);
    static void RemoveNonDefaultRules(RulesList& list, const wchar_t* name);

    // Sets and lists.
    static void SetRulesGUID(stRules* rules);
    static stRules* CreateNewRule(const wchar_t* name);
    static void GetNewRuleName(RulesList& list, wxString& name);
    static bool TestRulesName(RulesList& list, const wchar_t* name);
    static stRules* FindRulesByName(const RulesList& list, const wchar_t* name, __zdxNode& node);
    static stRules* FindRulesByGUID(const RulesList& list, const wchar_t* guid, __zdxNode& node);
    static void ClearRulesList(RulesList& list, const wchar_t* name, unsigned char kind,
                               wxString* guid);
    static void CopyList(RulesList& target, const RulesList& source);
    static void ResetDefaultRules(RulesList& list, unsigned char kind);
    static void ResetRulesToDefault(RulesList& list, unsigned char kind);
    static bool RemoveDeletedRules(RulesList& list);
    static void UpdateNewRules(RulesList& list, int accept);
    static void UpdateRulesList(RulesList& target, const RulesList& source, int removeMissing);

    // A deep copy of one set (GUID and flags included); frees with FreeRules.
    static stRules* CopyRules(const stRules* source);
    static void FreeRules(stRules*& rules);
};
