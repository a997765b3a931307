/*
 * Runs a modal save dialog for one pane and, if the caller passes a format, adds choices for
 * encoding and line ends. The format enters the hook as two list indexes, the toolkit has the hook
 * create the controls and later read them, and the indexes become a format again after OK. With a
 * null format the plain dialog is shown.
 */
#include "comparewindow/SaveAsDialog.h"

#include "comparewindow/model/SaveFormatChoices.h"

#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <vector>

namespace {

wxString TitleOf(int pane)
{
    return pane == 1   ? _("Save First File")
           : pane == 2 ? _("Save Second File")
                       : _("Save Third File");
}

// Keeps the order of the choices, since a selected position is later used as an index into the
// same list.
std::vector<wxString> Labels(const std::vector<stSaveChoice>& choices)
{
    std::vector<wxString> labels;
    for (const stSaveChoice& choice : choices)
        labels.push_back(wxGetTranslation(choice.label));
    return labels;
}

// The two choices under the file list; their selections are read as the dialog ends.
class FormatHook : public wxFileDialogCustomizeHook
{
public:
    explicit FormatHook(const stSaveFormat& format)
        : m_encodingIndex(SaveChoiceIndex(SaveEncodingChoices(), format.encoding)),
          m_lineEndIndex(SaveChoiceIndex(SaveLineEndChoices(), format.lineEnd))
    {
    }

    void AddCustomControls(wxFileDialogCustomize& customizer) override
    {
        const std::vector<wxString> encodings = Labels(SaveEncodingChoices());
        const std::vector<wxString> lineEnds = Labels(SaveLineEndChoices());
        customizer.AddStaticText(_("Encoding:"));
        m_encoding = customizer.AddChoice(encodings.size(), encodings.data());
        m_encoding->SetSelection(m_encodingIndex);
        customizer.AddStaticText(_("Line ends:"));
        m_lineEnd = customizer.AddChoice(lineEnds.size(), lineEnds.data());
        m_lineEnd->SetSelection(m_lineEndIndex);
    }
    void TransferDataFromCustomControls() override
    {
        // Copies the selections while the controls still exist, so that Format needs only the two
        // indexes once the dialog has ended.
        m_encodingIndex = m_encoding->GetSelection();
        m_lineEndIndex = m_lineEnd->GetSelection();
    }
    stSaveFormat Format() const { return SaveFormatOfChoices(m_encodingIndex, m_lineEndIndex); }

private:
    int m_encodingIndex;
    int m_lineEndIndex;
    wxFileDialogChoice* m_encoding = nullptr;
    wxFileDialogChoice* m_lineEnd = nullptr;
};

} // namespace

bool SaveAsDialog::Choose(int pane, const wxString& current, wxString& path, stSaveFormat* format)
{
    const wxFileName name(current);
    wxFileDialog dialog(m_parent, TitleOf(pane), name.GetPath(), name.GetFullName(),
                        _("All files (*.*)|*"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // Lives outside the condition because the dialog calls it during ShowModal and its result is
    // read afterwards.
    FormatHook hook(format ? *format : stSaveFormat());
    if (format)
        dialog.SetCustomizeHook(hook);
    // On cancel neither path nor format has been written, so the caller keeps its old values.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    if (format)
        *format = hook.Format();
    return true;
}
