// The merged-files list of one folder session: files changed in the local copies of
// remote sides that wait to be uploaded, with each side's account name. Paths are kept
// whole. Any thread: one mutex guards the records and the account names.
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <wx/string.h>

struct stDMSUndoRedo
{
    uint8_t reserved = 0;
    uint8_t side = 0;        // 1 to 3: the remote side the file belongs to
    uint8_t source_side = 0; // the side a merge copied it from, 0 for none
    wxString file_path;
    wxString source_path;
};

class CDMSUndoRedo
{
public:
    CDMSUndoRedo() = default;
    virtual ~CDMSUndoRedo() = default;
    CDMSUndoRedo(const CDMSUndoRedo&) = delete;
    CDMSUndoRedo& operator=(const CDMSUndoRedo&) = delete;

    void InitVariables(int clearAccounts);
    void DeleteDMSUndoRedo() { InitVariables(0); }
    int AddElement(const stDMSUndoRedo& record);
    int GetElementByNum(int index, stDMSUndoRedo& out) const;
    int Count() const;
    void SetAccounts(const wchar_t* side1, const wchar_t* side2, const wchar_t* side3);
    void GetAccounts(wxString& side1, wxString& side2, wxString& side3) const;
    int IsItemInDMSUndoRedo(const wchar_t* path, unsigned char side) const;
    // path null: every record of side.
    void RemoveItemFromDMSUndoRedo(const wchar_t* path, unsigned char side);

private:
    mutable std::mutex m_lock; // guards m_records and m_strAccount
    std::list<stDMSUndoRedo> m_records;
    wxString m_strAccount[3];
};
