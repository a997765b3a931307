// Whole-block reads and writes of temporary files for the line stores, the swap
// file name of the large-file line comparison, and the creation of private
// temporary files. Application-wide helpers.
//
// Temporary files live only in this run's private folder (zdConfig::TempPath, mode
// 0700) and are created new, never through a link, readable by the user alone.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <sys/types.h>

class wxFile;
class wxFFile;
class zdxTempFileSource;

// Reads exactly length bytes; with fromStart the file is read from offset 0 and
// left at offset 0 again. False for a short read or a failing seek.
bool ReadFromTempFile(wxFile* file, unsigned char* buffer, uint64_t length, int fromStart);
// True only when length > 0 and all length bytes were written; without data, true
// only for length 0.
bool WriteToTempFile(wxFile* file, const unsigned char* data, uint64_t length);
// The same for the buffered file type.
bool ReadFromTempFileBinary(wxFFile* file, unsigned char* buffer, uint64_t length, int fromStart);
bool WriteToTempFileBinary(wxFFile* file, const unsigned char* data, uint64_t length);

// Creates a new empty file "ZDX-<UUID>", followed by ending, in folder (this run's
// private temporary folder when folder is empty) with mode 0600 and returns its path;
// the empty text when there is no such folder or the file cannot be made.
wxString CreateEmptyTempFile(const wxString& folder = wxString(),
                             const wxString& ending = wxString());
// Creates a new folder "ZDX-<UUID>" (mode 0700) in this run's private temporary folder
// and returns its path; the empty text when there is none or it cannot be made.
wxString CreateTempFolder();

// Whether path lies in this run's private temporary folder: a copy of the run's own
// (a fetched page or server file, pasted text), whose private permission bits a file
// the user keeps should not take.
bool IsRunTempFile(const wxString& path);

// The permission bits a file downloaded to path (native bytes) takes: 0600 in this
// run's private temporary folder, whose copies only the program reads; elsewhere the
// server file's own bits (sourceMode, as a copy keeps them) where the server gave them,
// else the bits of the file it replaces, or those of a new file.
mode_t DownloadedFileMode(const std::string& path, int sourceMode = -1);

// Without a window: true and name is left alone. Otherwise name becomes the path of
// a new empty temporary file of the window, or empty with the answer false.
bool CreateSwapFileNameDadi(zdxTempFileSource* window, wxString& name);
