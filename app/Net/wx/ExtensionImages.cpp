#include "Net/wx/ExtensionImages.h"

#include "Net/wx/NetTreeImages.h"

#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/imaglist.h>

namespace orv {
namespace {

constexpr int kPlainFileImage = 7;

} // namespace

ExtensionImages::ExtensionImages() : m_list(MakeNetTreeImages()) {}

ExtensionImages::~ExtensionImages() = default;

int ExtensionImages::ForFileName(const wxString& name)
{
    const wxString extension = wxFileName(name).GetExt();
    if (extension.empty())
        return kPlainFileImage;
    return m_ids.GetImageId(extension, [this](const wxString& ext) {
        // The desktop's icon for the type, or the toolkit's plain file icon.
        const int icon = wxTheFileIconsTable->GetIconID(ext);
        return m_list->Add(wxTheFileIconsTable->GetSmallImageList()->GetBitmap(icon));
    });
}

} // namespace orv
