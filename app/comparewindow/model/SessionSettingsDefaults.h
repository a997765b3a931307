// What a new compare session takes from the settings store before a session
// string or the command line says otherwise: its text switches and ignore
// options, the binary offsets and the folder options.
#pragma once

#include "sessions/stSessionSettings.h"

class zdConfig;

void ReadSessionDefaults(const zdConfig& config, stSessionSettings& session);
