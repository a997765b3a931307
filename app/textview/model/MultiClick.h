// Double and triple clicks of a text pane counted the pane's own way: presses less
// than 900 ms apart, the third on the row of the first two, make a triple click; a
// quick press starts the count again, so that a fourth press is a single one.
// Display-free.
#pragma once

namespace textview {

class MultiClick
{
public:
    // The longest gap between the presses of a multiple click.
    static constexpr long long kInterval = 900;

    struct Press
    {
        bool quick = false;   // the third quick press in a row
        bool sameRow = false; // on the row of the presses before (or the first row seen)
    };

    // A press (or the toolkit's double click) at now, in milliseconds, on row.
    Press Pressed(long long now, int row);

private:
    long long m_last = 0;
    long long m_previous = 0;
    int m_lastRow = -1;
};

} // namespace textview
