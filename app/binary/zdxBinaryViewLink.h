// What the controller and the difference navigator need of a hex view: its
// rows on screen, the selected row, and moving to a row. The view implements
// it; tests use a fake.
#pragma once

class zdxBinaryViewLink
{
public:
    virtual ~zdxBinaryViewLink() = default;
    virtual int GetBinCtrlTopIndex() const = 0;
    virtual int GetBinCtrlCountPerPage() const = 0;
    // The row the user clicked last (-1 none).
    virtual int GetSelectedItem() const = 0;
    virtual void SelectLine(int row) = 0;
    // Brings row to about the middle of the page; false when nothing moved.
    virtual bool EnsureVisibleCenter(int row) = 0;
    virtual void RefreshView() = 0;
};
