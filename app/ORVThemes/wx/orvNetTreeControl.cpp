/*
 * Creates the tree and fills it once, from the source if there is one. Without a source, or when
 * the source reports failure, a single notice item stands under the root.
 */
#include "ORVThemes/wx/orvNetTreeControl.h"

#include <wx/intl.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvNetTreeControl, orvTreeCtrl);

orvNetTreeControl::orvNetTreeControl(int context, NetTreeSource* manager, wxWindow* parent, int id,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    Create(context, manager, parent, id, pos, size, style);
}

bool orvNetTreeControl::Create(int context, NetTreeSource* manager, wxWindow* parent, int id,
                               const wxPoint& pos, const wxSize& size, long style)
{
    // Stored before ShowRemoteFiles, which reads it during creation.
    manager_ = manager;
    UseThemeContext(context);
    const bool created =
        wxTreeCtrl::Create(parent, id, pos, size, style, wxDefaultValidator, "treeCtrl");
    if (created)
        ShowRemoteFiles();
    ApplyThemeLocal();
    return created;
}

wxString orvNetTreeControl::NotAvailableText()
{
    return _("Remote files are not available yet");
}

void orvNetTreeControl::ShowRemoteFiles()
{
    const wxTreeItemId root = AddRoot(_("Remote files"));
    // A true result means the source filled the tree, and the root is then left as the source set
    // it.
    if (manager_ && manager_->FillNetTree(*this, root))
        return;
    AppendItem(root, NotAvailableText());
    Expand(root);
}

} // namespace orvThemes
