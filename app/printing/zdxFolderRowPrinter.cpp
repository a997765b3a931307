#include "printing/zdxFolderRowPrinter.h"

#include <utility>

namespace {

zdxFolderRowPrinterFactory& Factory()
{
    static zdxFolderRowPrinterFactory factory;
    return factory;
}

} // namespace

void SetFolderRowPrinterFactory(zdxFolderRowPrinterFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<zdxFolderRowPrinter> MakeFolderRowPrinter(zdMDIChildFrame& window)
{
    return Factory() ? Factory()(window) : nullptr;
}
