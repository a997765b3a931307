/*
 * Registers the pane class so the toolkit can create it by name.
 */
#include "newsessions/BinaryCompareFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(BinaryCompareFrame, PlaceholderControl);
