// The in-memory line store's lines as in-place edits change them (zdxEditLines): the
// items of the slot's table, their edited text and flags. User-interface thread only.
#pragma once

#include "textcompare/zdxEditLines.h"

class CText3ModeResultWrapper;

class MemoryEditLines : public zdxEditLines
{
public:
    explicit MemoryEditLines(CText3ModeResultWrapper& store) : m_store(store) {}

    int LineCount(unsigned char slot) override;
    std::string StoredText(unsigned char slot, int line) override;
    unsigned char Flags(unsigned char slot, int line) override;
    bool IsEdited(unsigned char slot, int line) override;
    bool HoldsLFsAfterCRs(unsigned char slot) override;
    bool SetLine(unsigned char slot, int line, const std::string& stored, bool edited,
                 unsigned char flags) override;
    bool DeleteAfter(unsigned char slot, int line) override;
    bool InsertAfter(unsigned char slot, int line, const std::string& stored,
                     unsigned char flags) override;
    void Settle(unsigned char slot) override;

private:
    CText3ModeResultWrapper& m_store;
};
