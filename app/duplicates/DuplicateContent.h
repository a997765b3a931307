// The bytes of a found file, read for the content criterion: a local file (opened
// without following a link, and only while it is still the file the walk saw) or a
// member of a tar archive, read in place through the archive reader (a search never
// unpacks or rewrites an archive), or a remote file's private local copy.
#pragma once

#include "duplicates/stDupFileData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

class ContentStream
{
public:
    virtual ~ContentStream() = default;
    // Bytes read into buffer; 0 at the end, -1 on a failure.
    virtual ssize_t Read(char* buffer, size_t size) = 0;
    // Why the last Read failed: errno is no longer the failure's once others ran.
    virtual wxString Failure() const = 0;
};

// Null with reason when the file cannot be opened or is no longer the walk's file.
std::unique_ptr<ContentStream> OpenContent(const stDupFileData& file, wxString& reason);

using ContentDigest = std::array<unsigned char, 32>;

// The digest of the first `limit` bytes (all of them for limit 0); false with reason
// when the file cannot be read that far.
// stop, asked between blocks, ends a long read (false, reason empty).
bool DigestContent(const stDupFileData& file, std::uint64_t limit, ContentDigest& digest,
                   wxString& reason, const std::function<bool()>& stop = nullptr);
// The whole content, when it is at most limit bytes; false with reason otherwise.
bool ReadWholeContent(const stDupFileData& file, size_t limit, std::string& bytes,
                      wxString& reason);
// Byte for byte; readable false (with reason) when either cannot be read.
bool SameContent(const stDupFileData& a, const stDupFileData& b, bool& readable, wxString& reason,
                 const std::function<bool()>& stop = nullptr);
