/*
 * Defines the one shared default parameter set: no buttons, options or labels.
 */
#include "Net/manager/NetShowFileDlgParams.h"

namespace orv {

const NET_SHOW_FILEDLG_PARAMS NET_SHOW_FILEDLG_DEFAULT;

} // namespace orv
