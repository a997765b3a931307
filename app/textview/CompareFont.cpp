/*
 * Looks the font up in the current theme at each call, so a font kept by the caller does not
 * follow a theme change.
 */
#include "textview/CompareFont.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"

wxFont TextCompareFont()
{
    const orvThemes::Font& themed =
        orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent())->textCompareFont_;
    return themed ? orvThemes::GetWxFont(themed)
                  : wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
}
