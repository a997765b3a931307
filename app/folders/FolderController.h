// What the folder compare engine asks of the session's folder controller (CDirModes,
// which stands above this folder): the hide lists, the synchronisation flag, a row's
// classification, and the controller's steps at the end of a validation. Called on
// the thread that runs the engine operation in question.
#pragma once

#include <cstdint>
#include <string>

struct directory_result_file_data;

// The key the hide lists keep for an entry: a file is its folder path, "/" and its name;
// a folder (no name) its own path without the trailing "/".
inline std::wstring ZdHideListKey(const wchar_t* folderPath, const wchar_t* name)
{
    std::wstring key = folderPath ? folderPath : L"";
    if (name) {
        if (key.empty() || key.back() != L'/')
            key += L'/';
        key += name;
    } else if (!key.empty() && key.back() == L'/') {
        key.pop_back();
    }
    return key;
}

class FolderController
{
public:
    virtual ~FolderController() = default;

    // side 1-3; name null for a folder, whose own path is folderPath.
    virtual bool IsFileHidden(int side, const wchar_t* folderPath, const wchar_t* name) = 0;
    // True when the hide lists hold marked-only entries (wantMarked) or hidden ones.
    virtual bool AreMarkedHiddenFiles(bool wantMarked) = 0;
    // A comparison left entries out because the hide lists name them.
    virtual void NoteHiddenLeftOut() = 0;
    virtual int GetSyncMode() = 0;
    // Decodes the row's display codes and answers its summary class (ZD_ROW_* bits);
    // with store it is kept in the row's row_flags.
    virtual int GetDirResultStatusData(directory_result_file_data* row, int store) = 0;
    // After ValidateResult: show or hide the checksum columns.
    virtual void ShowCRCColumns(bool show) = 0;
    // After ValidateResult: the controller resets its displays and numbers, sorts and
    // refills the views. wholeRun: a whole comparison (not one folder's contents).
    virtual void OnResultValidated(bool wholeRun, directory_result_file_data* runRow) = 0;
};
