/*
 * Gives the gauge its runtime class information, for creation by name.
 */
#include "ORVThemes/wx/orvGauge.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvGauge, wxGauge);

} // namespace orvThemes
