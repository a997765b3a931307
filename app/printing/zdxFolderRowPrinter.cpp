/*
 * One factory, shared by the whole program and replaceable, builds a new row printer at each
 * request; it starts out as the one for folder sessions.
 */
#include "printing/zdxFolderRowPrinter.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "printing/zdxFolderSessionRowPrinter.h"

#include <utility>

namespace {

zdxFolderRowPrinterFactory& Factory()
{
    static zdxFolderRowPrinterFactory factory = [](zdMDIChildFrame& window) {
        return window.FolderSession() ? std::make_unique<zdxFolderSessionRowPrinter>(window)
                                      : nullptr;
    };
    return factory;
}

} // namespace

void SetFolderRowPrinterFactory(zdxFolderRowPrinterFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<zdxFolderRowPrinter> MakeFolderRowPrinter(zdMDIChildFrame& window)
{
    // Calling an empty std::function would throw, hence the test first.
    return Factory() ? Factory()(window) : nullptr;
}
