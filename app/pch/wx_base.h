// Toolkit headers shared by the model libraries, which build without GUI headers.
#pragma once
#include <wx/wxprec.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/filefn.h>
#include <wx/fileconf.h>
#include <wx/wfstream.h>
#include <wx/datetime.h>
#include <wx/thread.h>
#include <wx/event.h>
#include <wx/utils.h>
#include <wx/gdicmn.h>

#include <string>
#include <vector>
#include <memory>
#include <map>
#include <functional>
