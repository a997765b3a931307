// The rules file as it may be found on disk: any bytes. What is read must write back
// to bytes that read again to the same sets.
#include "FolderSynchronization/CZD_RulesList.h"
#include "driver/FuzzInput.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RulesList list;
    CZD_RulesList::ReadRulesBytes(list, bytes);
    const std::string written = CZD_RulesList::RulesFileBytes(list);
    RulesList again;
    FUZZ_CHECK(CZD_RulesList::ReadRulesBytes(again, written));
    FUZZ_CHECK(again.Count() == list.Count());
    FUZZ_CHECK(CZD_RulesList::RulesFileBytes(again) == written);
    CZD_RulesList::ClearRulesList(list, nullptr, 0, nullptr);
    CZD_RulesList::ClearRulesList(again, nullptr, 0, nullptr);
    return 0;
}
