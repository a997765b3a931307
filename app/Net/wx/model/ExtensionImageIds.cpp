#include "Net/wx/model/ExtensionImageIds.h"

namespace orv {

int ExtensionImageIds::GetImageId(const wxString& extension,
                                  const std::function<int(const wxString& extension)>& addImage)
{
    const auto known = m_ids.find(extension);
    if (known != m_ids.end())
        return known->second;
    const int id = addImage(extension);
    m_ids.emplace(extension, id);
    return id;
}

} // namespace orv
