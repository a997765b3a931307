/*
 * Registers DividePane with wxWidgets' run-time class information as a PlaceholderControl.
 */
#include "newsessions/DividePane.h"

wxIMPLEMENT_DYNAMIC_CLASS(DividePane, PlaceholderControl);
