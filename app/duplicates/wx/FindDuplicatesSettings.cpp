// The Find Duplicates window's inputs kept between runs in the settings' group
// "FindDuplicate": read when the window is made, saved at close after a search.
#include "Config/zdConfig.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace {

// UnitChoice puts KB at 0 and MB at 1, so a stored "MB" selects 1. A text that matches neither,
// such as "GB", falls back to KB instead of leaving the choice without a selection.
void SelectUnit(wxChoice* unit, const wxString& stored)
{
    const int at = unit->FindString(stored);
    unit->SetSelection(at == wxNOT_FOUND ? 0 : at);
}

std::vector<wxString> Entries(const wxArrayString& stored)
{
    return std::vector<wxString>(stored.begin(), stored.end());
}

wxArrayString Stored(const std::vector<wxString>& entries)
{
    wxArrayString stored;
    for (const wxString& entry : entries)
        stored.Add(entry);
    return stored;
}

} // namespace

// Needs the controls and the criteria rows to exist, so the constructor calls it after
// CreateControls and InitSearchCriteriaList.
void zdxFindDuplicatesDlg::ReadFDSettingsFromConfig()
{
    const zdConfig& settings = *zdConfig::Instance();
    for (const wxString& folder : settings.m_searchFolder)
        m_folders.Append(folder);
    // The constructor has already appended the start paths, so a path that was also stored is in
    // the list twice at this point.
    m_folders.RemoveDuplicates();
    LoadFTPAccountsList(m_remoteFolders, settings.m_fdFtpAccountsList);
    m_filters.Set(FDFilterLists::kInclude, Entries(settings.m_ignoreList));
    m_filters.Set(FDFilterLists::kExclude, Entries(settings.m_excludeList));
    m_filters.Set(FDFilterLists::kExcludedFolders, Entries(settings.m_excludeFolderList));
    // The order must match the criteria rows Name, Size, Dates, Content, because the row number is
    // the index here.
    const bool checks[] = {settings.m_fileNameChecked, settings.m_fileSizeChecked,
                           settings.m_fileDateChecked, settings.m_fileContentChecked};
    for (int row = kName; row <= kContent; ++row)
        SetChecked(m_criteria, row, checks[row]);
    m_ignoreCase->SetValue(settings.m_fileNameIgnoreCaseChecked);
    m_ignoreExtensions->SetValue(settings.m_fileNameIgnoreExtensionChecked);
    m_minSizeOn->SetValue(settings.m_fileMinSizeChecked);
    // ChangeValue sends no text event. SetValue would run OnSizeTextChanged while the unit is
    // still the default KB, and a value stored for MB would be checked against the wrong limit.
    m_minSize->ChangeValue(settings.m_fileMinSizeValue);
    // OnSizeTextChanged puts this text back when an edit is refused, so it has to start as the
    // value shown.
    m_lastMinSize = settings.m_fileMinSizeValue;
    SelectUnit(m_minUnit, settings.m_fileMinSizeType);
    m_maxSizeOn->SetValue(settings.m_fileMaxSizeChecked);
    m_maxSize->ChangeValue(settings.m_fileMaxSizeValue);
    m_lastMaxSize = settings.m_fileMaxSizeValue;
    SelectUnit(m_maxUnit, settings.m_fileMaxSizeType);
    m_dateCreated->SetValue(settings.m_fileDateCreated);
    m_dateModified->SetValue(settings.m_fileDateModified);
    m_ignoreZero->SetValue(settings.m_ignoreZeroBytes);
    m_ignoreSystem->SetValue(settings.m_ignoreSystemFiles);
    m_ignoreHidden->SetValue(settings.m_ignoreHiddenFiles);
    m_ignoreTrash->SetValue(settings.m_ignoreRecyclebinFiles);
    m_ignoreSubfolders->SetValue(settings.m_ignoreSubFolders);
    // Run last: it takes the Start button and the enabled state of the panels from the ticks just
    // set.
    ShowCriterion(kName);
}

// Copies the inputs into the shared settings object. The visible result columns are not among
// them, as OnColumnCommand stores those when they change.
void zdxFindDuplicatesDlg::SaveFDSettingsToConfig()
{
    zdConfig& settings = *zdConfig::Instance();
    settings.m_searchFolder = Stored(m_folders.Folders());
    wxArrayString remote;
    // The account list goes through a separate array so that a failed conversion keeps the stored
    // list as it was.
    if (SaveFTPAccountsList(m_remoteFolders, remote))
        settings.m_fdFtpAccountsList = remote;
    settings.m_ignoreList = Stored(m_filters.List(FDFilterLists::kInclude));
    settings.m_excludeList = Stored(m_filters.List(FDFilterLists::kExclude));
    settings.m_excludeFolderList = Stored(m_filters.List(FDFilterLists::kExcludedFolders));
    settings.m_fileNameChecked = IsCriterionChecked(kName);
    settings.m_fileSizeChecked = IsCriterionChecked(kSize);
    settings.m_fileDateChecked = IsCriterionChecked(kDates);
    settings.m_fileContentChecked = IsCriterionChecked(kContent);
    settings.m_fileNameIgnoreCaseChecked = m_ignoreCase->GetValue();
    settings.m_fileNameIgnoreExtensionChecked = m_ignoreExtensions->GetValue();
    settings.m_fileMinSizeChecked = m_minSizeOn->GetValue();
    // The size is kept as typed text and the unit as its label; SelectUnit looks that label up
    // again at the next reading.
    settings.m_fileMinSizeValue = m_minSize->GetValue();
    settings.m_fileMinSizeType = m_minUnit->GetStringSelection();
    settings.m_fileMaxSizeChecked = m_maxSizeOn->GetValue();
    settings.m_fileMaxSizeValue = m_maxSize->GetValue();
    settings.m_fileMaxSizeType = m_maxUnit->GetStringSelection();
    settings.m_fileDateCreated = m_dateCreated->GetValue();
    settings.m_fileDateModified = m_dateModified->GetValue();
    settings.m_ignoreZeroBytes = m_ignoreZero->GetValue();
    settings.m_ignoreSystemFiles = m_ignoreSystem->GetValue();
    settings.m_ignoreHiddenFiles = m_ignoreHidden->GetValue();
    settings.m_ignoreRecyclebinFiles = m_ignoreTrash->GetValue();
    settings.m_ignoreSubFolders = m_ignoreSubfolders->GetValue();
}
