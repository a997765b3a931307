// A row's own font, held by its attribute record. The rows are display-free, so the
// font itself lives with the window, which derives from this.
#pragma once

class TreeListRowFont
{
public:
    virtual ~TreeListRowFont() = default;
    // False for the invalid font a record starts with.
    virtual bool IsOk() const = 0;
};
