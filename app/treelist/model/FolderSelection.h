// The colours of a selected folder row. The rows alternate between the theme's row
// background and its stripe, so the selection has to stand out from both: the
// theme's folder navigation pair when it does, else a fill blended from the rows'
// own background and text.
#pragma once

#include "ORVThemes/Compare.h"

struct FolderSelectionColours
{
    orvThemes::Color fill;
    orvThemes::Color text;
};

// The least brightness step between the selection fill and either row background.
constexpr int kFolderSelectionStep = 32;

// Perceived brightness, 0..255 (Rec. 601 weights).
int Brightness(const orvThemes::Color& colour);
int BrightnessStep(const orvThemes::Color& a, const orvThemes::Color& b);

FolderSelectionColours FolderSelection(const orvThemes::Compare& compare);
