// Toolkit headers shared by the window libraries.
#pragma once
#include <wx/wxprec.h>
#include <wx/wx.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/aui/aui.h>

#include <string>
#include <vector>
#include <memory>
#include <map>
#include <functional>
