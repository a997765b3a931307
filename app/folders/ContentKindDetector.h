// A file's kind by its first 64 KiB: text or binary. What cannot be opened without
// following a link, or is no regular file, keeps the kind it had.
#pragma once

#include "folders/FileKindDetector.h"

class ContentKindDetector : public FileKindDetector
{
public:
    void Detect(const wxString& path, unsigned char& kind, unsigned char hint) override;
};
