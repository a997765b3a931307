// The bundle of tree controls (the local and the remote tree). Only the scroll-bar
// part uses the context.
#pragma once

#include "ORVThemes/ThemePropertyScrollBar.h"

namespace orvThemes {

class ThemePropertyTreeCtrl : public ThemeProperty
{
public:
    explicit ThemePropertyTreeCtrl(int context = 0) : scrollBar_(context) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color selectionText_;
    Color inactiveSelectionText_;
    Color background_;
    Color selectionBackground_;
    Color inactiveSelectionBackground_;
    Font font_;
    ThemePropertyScrollBar scrollBar_;
};

} // namespace orvThemes
