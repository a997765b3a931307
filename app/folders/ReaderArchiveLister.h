// The program's archive lister: lists an archive side through the archives module's
// reader, so a folder comparison sees exactly the entries an unpack would write.
#pragma once

#include "folders/ArchiveLister.h"

class ReaderArchiveLister : public ArchiveLister
{
public:
    ArchiveListing List(const wxString& path, uint64_t typeCode) override;
};
