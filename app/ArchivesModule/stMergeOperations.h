// One pending operation on the contents of an archive side: the compare window keeps
// them in a zdxList, in the order they were recorded; its folder operations classify
// them and both repacks read them. Declared once here.
//
// Field names, and what the tar repack calls them:
//
// | field        | tar repack's word     | after classification                           |
// |--------------|-----------------------|------------------------------------------------|
// | `path`       | archive path          | the archive file the operation changes         |
// | `other_path` | source path           | where an item comes from; empty for a deletion |
// | `name`       | item path             | the item's "/"-separated path in the archive   |
// | `other_name` | sub-path              | the item's name relative to `other_path`       |
// | `size`       | size                  | bytes involved (64 bits: sizes pass 4 GiB)     |
// | `kind`       | kind                  | see the kinds below                            |
//
// `name` has no leading "/".
//
// Archive paths are compared exactly (Linux file names are case-sensitive).
#pragma once

#include <wx/string.h>

#include <cstdint>

enum : std::uint8_t
{
    ZD_MERGE_OP_DELETE = 0,        // the item leaves the archive (a folder with all below it)
    ZD_MERGE_OP_COPY_IN = 1,       // the archive receives an item; nothing is removed
    ZD_MERGE_OP_COPY_OUT = 2,      // out of the archive into a folder (repacks ignore it)
    ZD_MERGE_OP_BETWEEN = 3,       // between archives (repacks ignore it)
    ZD_MERGE_OP_INTO_PACKED = 4,   // between archives into the one being packed (ignored)
    ZD_MERGE_OP_UNCLASSIFIED = 255 // recorded, not yet classified (ignored)
};

struct stMergeOperations
{
    wxString path;
    wxString other_path;
    wxString name;
    wxString other_name;
    std::uint64_t size = 0;
    std::uint8_t kind = ZD_MERGE_OP_UNCLASSIFIED;
};
