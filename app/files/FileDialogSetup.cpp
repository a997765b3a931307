/*
 * Works out the texts and start values of the open and save dialogs and completes the path chosen
 * for saving. A start comes from testing the given path on the local disk and splitting it at its
 * last slash; an empty or remote path is turned away before the disk is asked. For saving, both
 * the wildcard and the completed path are built from the label extension.
 */
#include "files/FileDialogSetup.h"

#include "files/RemotePathForms.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

// One less than the buffer, which leaves the last place for the terminator.
constexpr size_t k_pathChars = zdxFILE_DIALOG_BUFFER - 1;
constexpr size_t k_extensionChars = 257;

wxString Title(unsigned char which, const char* first, const char* second, const char* third)
{
    switch (which) {
    case 1:
        return wxGetTranslation(first);
    case 2:
        return wxGetTranslation(second);
    case 3:
        return wxGetTranslation(third);
    default:
        return wxString();
    }
}

bool IsLocal(const wxString& path)
{
    return !path.empty() && !IsFTPFile(path.wc_str());
}

zdxFileDialogStart SplitAtLastSeparator(const wxString& path)
{
    const int slash = path.Find('/', true);
    if (slash == wxNOT_FOUND)
        return {wxString(), path};
    // The slash goes to neither part: "/work/docs/a.txt" becomes "/work/docs" and "a.txt".
    return {path.Left(slash), path.Mid(slash + 1)};
}

} // namespace

wxString OpenDialogTitle(unsigned char which)
{
    return Title(which, "Open First File", "Open Second File", "Open Third File");
}

wxString SaveDialogTitle(unsigned char which)
{
    return Title(which, "Save First File", "Save Second File", "Save Third File");
}

wxString OpenDialogWildcard()
{
    return wxGetTranslation("All files (*.*)|*|Text files (*.txt)|*.txt");
}

zdxFileDialogStart OpenDialogStart(const wxString& path)
{
    if (!IsLocal(path))
        return {};
    if (wxFileExists(path))
        return SplitAtLastSeparator(path);
    if (!wxDirExists(path))
        return {};
    zdxFileDialogStart start{path, wxString()};
    // For "/work/docs" this is "docs", looked up without a folder and so in the current directory.
    // A path ending in a slash gives an empty name, which must not be looked up.
    const wxString bare = SplitAtLastSeparator(path).name;
    if (!bare.empty() && wxFileExists(bare))
        start.name = bare;
    return start;
}

zdxFileDialogStart SaveDialogStart(const wxString& path)
{
    if (!IsLocal(path) || !wxFileExists(path))
        return {};
    return SplitAtLastSeparator(path);
}

wxString SaveDialogLabelExtension(const wxString& bufferText)
{
    if (bufferText.empty())
        return wxString();
    wxString extension;
    wxFileName::SplitPath(bufferText, nullptr, nullptr, &extension, wxPATH_UNIX);
    return extension.Left(k_extensionChars).Upper();
}

wxString SaveDialogWildcard(const wxString& labelExtension)
{
    if (labelExtension.empty())
        return wxGetTranslation("All files (*.*)|*");
    return wxGetTranslation("Files (*.") + labelExtension + ")|*." + labelExtension.Lower();
}

wxString CompleteSavedPath(const wxString& chosen, const wxString& labelExtension)
{
    wxString path = chosen.Left(k_pathChars);
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension, wxPATH_UNIX);
    if (!extension.empty() || labelExtension.empty())
        return path;
    // The appended extension can pass the limit again: 780 characters and ".TXT" make 784, cut
    // here to 782.
    return (path + "." + labelExtension).Left(k_pathChars);
}

void CopyToPathBuffer(wchar_t* buffer, const wxString& text)
{
    if (!buffer)
        return;
    const std::wstring wide = text.ToStdWstring();
    // count is at most 782, so the terminator lands on index 782 at the latest, the last place of
    // the buffer.
    const size_t count = std::min(wide.size(), k_pathChars);
    std::copy_n(wide.c_str(), count, buffer);
    buffer[count] = L'\0';
}
