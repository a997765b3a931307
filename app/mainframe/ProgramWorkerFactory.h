// The workers of the program's remote-files managers, made with the program's
// connection settings as they are when the manager is made.
#pragma once

#include "Net/NetManager.h"

orv::NetManager::WorkerFactory ProgramWorkerFactory();
