// The large-mode store's lines as in-place edits change them (zdxEditLines), through
// the store's own edited-line, line insert and line delete calls: a changed or
// inserted line lives in the pane's edited-line list until the pane is saved, and
// nothing is compared again. Lines are the store's logical lines. User-interface
// thread only.
#pragma once

#include "textcompare/zdxEditLines.h"

class CTextResultWrapperNew;

class LargeEditLines : public zdxEditLines
{
public:
    explicit LargeEditLines(CTextResultWrapperNew& store) : m_store(store) {}

    int LineCount(unsigned char slot) override;
    std::string StoredText(unsigned char slot, int line) override;
    unsigned char Flags(unsigned char slot, int line) override;
    bool IsEdited(unsigned char slot, int line) override;
    bool HoldsLFsAfterCRs(unsigned char slot) override;
    // The store marks the line edited and takes its line-end bits from the text.
    bool SetLine(unsigned char slot, int line, const std::string& stored, bool edited,
                 unsigned char flags) override;
    bool DeleteAfter(unsigned char slot, int line) override;
    bool InsertAfter(unsigned char slot, int line, const std::string& stored,
                     unsigned char flags) override;
    void Settle(unsigned char) override {}

private:
    bool HasLine(unsigned char slot, int line) const;
    CTextResultWrapperNew& m_store;
};
