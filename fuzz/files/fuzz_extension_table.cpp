// The file-extension table file over arbitrary bytes: whatever a file holds, the
// table read from it keeps only entries it can write, and writing them and reading
// the result back gives the same file again.
#include "files/FileExtensionTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void CheckExtensionTable(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The path is never touched: only the in-memory form is exercised.
    FileExtensionTable table("/nonexistent/ZDExts32.exf");
    table.ReadExtensionBytes(std::string(reinterpret_cast<const char*>(data), size));
    for (const stFilesExtensions& entry : table.Entries()) {
        CheckExtensionTable(entry.extension.length() >= 3);
        CheckExtensionTable(entry.type == 1 || entry.type == 2 || entry.type == 4 ||
                            entry.type == 5);
    }
    const std::string written = table.ExtensionFileBytes();
    FileExtensionTable again("/nonexistent/ZDExts32.exf");
    again.ReadExtensionBytes(written);
    CheckExtensionTable(again.Count() == table.Count());
    CheckExtensionTable(again.ExtensionFileBytes() == written);
    return 0;
}
