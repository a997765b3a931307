// The main window as the commands of the maker's other products see it: whether a
// compare window is active, the two information pages and the hand-over of paths.
#pragma once

#include "mainframe/CZDx_OrvIntegration.h"
#include "services/SiblingApplications.h"

#include <functional>

class FrameSiblingApps : public zdxSiblingAppsHost
{
public:
    using SecureStore = std::function<bool(int operation)>;

    explicit FrameSiblingApps(std::function<bool()> hasActiveCompareWindow,
                              SecureStore secureStore = {})
        : m_hasActiveCompareWindow(std::move(hasActiveCompareWindow)),
          m_secureStore(std::move(secureStore))
    {
    }

    bool HasActiveCompareWindow() const override { return m_hasActiveCompareWindow(); }
    void ShowIPM_TL() override
    {
        CZDx_OrvIntegration::ShowInformationPage(CZDx_OrvIntegration::kPageFileFinder);
    }
    void ShowIPM_MR() override
    {
        CZDx_OrvIntegration::ShowInformationPage(CZDx_OrvIntegration::kPageSecureDelete);
    }
    void ZD_SendFilesToOrvApp(int kind, const wxArrayString& paths, int variant) override
    {
        CZDx_OrvIntegration::ZD_SendFilesToOrvApp(&paths, kind, variant);
    }
    bool SecureStoreActiveFile(int operation) override
    {
        return m_secureStore && m_secureStore(operation);
    }

    // The feature of the secure-delete tool a command asks for: 0 secure deletion (Secure
    // Delete), 1 encryption (Encrypt item(s)), 3 the tool itself (Launch Morbeck); -1 for
    // another command.
    static int SecureDeleteVariant(int commandId)
    {
        return commandId == 30225 ? 0 : commandId == 30267 ? 1 : commandId == 30262 ? 3 : -1;
    }

private:
    std::function<bool()> m_hasActiveCompareWindow;
    SecureStore m_secureStore;
};
