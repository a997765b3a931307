#include "mainframe/zdxSessionTree.h"

#include "services/PromptService.h"

#include <wx/intl.h>

namespace {

// No saved-session tree exists yet: requests that need one say so, and a renamed
// session has no saved node to follow it.
class UnavailableSessionTree : public zdxSessionTree
{
public:
    void AddNewSession(const wxString&) override { Tell(); }
    bool SaveActiveSession(const wxString&, wxString&) override
    {
        Tell();
        return false;
    }
    void AddAllSessionsToNewGroup(const std::vector<stSessionProp_Instances>&) override { Tell(); }
    void OpenSessionPropertiesDialog(zdMDIChildFrame&, bool) override { Tell(); }
    void UpdateTreeItemText(const wxString&) override {}

private:
    static void Tell()
    {
        ZDxMessageBox(_("Saved sessions are not available yet.").wc_str(),
                      zdxBoxStyle::kOkInformation);
    }
};

zdxSessionTree* g_tree = nullptr;

} // namespace

zdxSessionTree& SessionTree()
{
    static UnavailableSessionTree unavailable;
    return g_tree ? *g_tree : unavailable;
}

void SetSessionTree(zdxSessionTree* tree)
{
    g_tree = tree;
}
