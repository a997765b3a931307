// Builds the setting controls of one panel from the page table: its group boxes, the
// panel's two-column grid, controls sharing a line, and labelled fields whose labels
// share a column.
#pragma once

#include "preferences/model/PreferenceRows.h"

#include <map>
#include <string>

class wxFlexGridSizer;
class wxSizer;
class wxStaticBoxSizer;
class wxWindow;

class PreferencePageBuilder
{
public:
    PreferencePageBuilder(wxWindow* panel, wxSizer* sizer) : m_panel(panel), m_sizer(sizer) {}

    // Rows in their order on the panel.
    void Add(const PreferenceRow& row);

private:
    wxSizer* ColumnOf(const PreferenceRow& row);
    wxStaticBoxSizer* GroupOf(const PreferenceRow& row, wxSizer* column);
    void AddControl(const PreferenceRow& row, wxWindow* parent, wxSizer* line);
    void AddRadioButtons(const PreferenceRow& row, wxWindow* parent, wxSizer* into);
    void AddField(const PreferenceRow& row, wxWindow* parent, wxSizer* into);

    wxWindow* m_panel;
    wxSizer* m_sizer;
    wxFlexGridSizer* m_grid = nullptr;
    wxSizer* m_columns[2] = {};
    std::map<std::string, wxStaticBoxSizer*> m_groups;
    wxSizer* m_line = nullptr;   // the last row's line, for a row beside it
    wxSizer* m_formIn = nullptr; // where the current run of labelled fields sits
    wxFlexGridSizer* m_form = nullptr;
};
