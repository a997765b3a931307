// The connection settings of this program: time-outs and a certificate-authority
// file from the settings' "Remote" group, and the known hosts in the program's
// data folder. Reads the settings store: call where it may be read (the thread
// that makes the workers).
#pragma once

#include "Net/protocols/NetConnectionSettings.h"

namespace orv {

NetConnectionSettings ProgramConnectionSettings();

} // namespace orv
