// A row's own font, kept in its attribute record.
#pragma once

#include "treelist/model/TreeListRowFont.h"

#include <wx/font.h>

class orvTreeListRowFont : public TreeListRowFont
{
public:
    explicit orvTreeListRowFont(const wxFont& font) : font_(font) {}
    bool IsOk() const override { return font_.IsOk(); }
    const wxFont& GetFont() const { return font_; }

private:
    wxFont font_;
};
