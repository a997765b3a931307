// The bundle of list controls. Contexts 1 to 4 (side panes) take the
// dockable-window background and text; any other context the text-control ones.
// The header and scroll-bar parts take the same context.
#pragma once

#include "ORVThemes/ThemePropertyHeader.h"
#include "ORVThemes/ThemePropertyScrollBar.h"

namespace orvThemes {

class ThemePropertyListCtrl : public ThemeProperty
{
public:
    explicit ThemePropertyListCtrl(int context = 0) : header_(context), scrollBar_(context)
    {
        LoadTheme(context);
    }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color background_;
    Color selectionBackground_;
    Color inactiveSelectionBackground_;
    Color text_;
    Color selectionText_;
    Color inactiveSelectionText_;
    Font font_;
    ThemePropertyHeader header_;
    ThemePropertyScrollBar scrollBar_;
};

} // namespace orvThemes
