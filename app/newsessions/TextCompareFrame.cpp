/*
 * Registers TextCompareFrame with wxWidgets' run-time class information as a PlaceholderControl.
 */
#include "newsessions/TextCompareFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(TextCompareFrame, PlaceholderControl);
