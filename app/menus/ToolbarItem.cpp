#include "menus/ToolbarItem.h"

#include "Generated/Commands.h"
#include "menus/CommandImageTable.h"

CToolbarItem::CToolbarItem(const CommandObject& command) : m_command(command)
{
    Initialize();
}

CToolbarItem CToolbarItem::Separator()
{
    CToolbarItem item;
    item.m_label = wxS("Separator");
    item.m_separator = true;
    return item;
}

void CToolbarItem::Initialize()
{
    m_label = m_command.Label;
    const std::size_t ampersand = m_label.find(wxS('&'));
    if (ampersand != wxString::npos)
        m_label.erase(ampersand, 1);
    if (m_label == wxS("Separator"))
        m_separator = true;
    m_commandId = m_command.CommandId();
    const std::int64_t bitmapId = CommandNumber(m_command.bitmap.wc_str());
    if (bitmapId != 0 && !m_separator) {
        m_imageIndex = wxCmd2ImgList(static_cast<int>(bitmapId));
    } else {
        m_imageIndex = static_cast<std::uint64_t>(bitmapId);
        m_noImage = true;
    }
}
