// The remote tree of accounts and remote folders, themed like the themed tree in
// every theme context. Its items come from a NetTreeSource.
#pragma once

#include "ORVThemes/wx/NetTreeSource.h"
#include "ORVThemes/wx/orvTreeCtrl.h"

namespace orvThemes {

class orvNetTreeControl : public orvTreeCtrl
{
public:
    orvNetTreeControl() = default;
    // manager may be null: the tree then shows that remote files are not available.
    orvNetTreeControl(int context, NetTreeSource* manager, wxWindow* parent, int id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTR_DEFAULT_STYLE);
    bool Create(int context, NetTreeSource* manager, wxWindow* parent, int id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTR_DEFAULT_STYLE);

    // The text of the one item shown when nothing fills the tree.
    static wxString NotAvailableText();

private:
    void ShowRemoteFiles();

    NetTreeSource* manager_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(orvNetTreeControl);
};

} // namespace orvThemes
