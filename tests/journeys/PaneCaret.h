// The editing caret of a text pane as the screen shows it: a white bar two pixels wide
// and as high as a row in the pane's text area (the current row's frame has edges of
// one), looked for while it blinks, and what stands in the character cells on either
// side of it.
#pragma once

#include "journeys/ScreenPicture.h"
#include "journeys/TextPaneScreen.h"

#include <chrono>
#include <memory>

class PaneCaret
{
public:
    PaneCaret(DesktopProgram& desktop, const TextPaneScreen& screen, size_t pane)
        : m_screen(screen), m_left(screen.TextX(pane) - 36),
          // Panes stand side by side as wide as each other, a link strip between them.
          m_right(screen.PaneLeft(pane) + Pitch(screen) - 20)
    {
        DesktopProgram::WaitFor(
            [&] {
                m_seen = std::make_unique<ScreenPicture>(desktop);
                Find(pane);
                return m_row >= 0;
            },
            // Longer than the caret stays blinked out.
            std::chrono::seconds(3));
    }

    // The row (from 0) the caret is painted on; -1 when none shows.
    int Row() const { return m_row; }
    // Its left pixel column on the screen.
    int X() const { return m_x; }
    // Whether the character cell left of the caret, or right of it, shows a blank: one
    // colour all over, a glyph or a selection's text leaving none.
    bool BlankLeft() const { return Blank(m_x - m_screen.Advance(), m_x - 1); }
    bool BlankRight() const
    {
        return Blank(m_x + 2, std::min(m_x + m_screen.Advance() - 1, m_right - 3));
    }

private:
    static int Pitch(const TextPaneScreen& screen)
    {
        return screen.Panes() > 1 ? screen.PaneLeft(1) - screen.PaneLeft(0) : 440;
    }

    bool White(int x, int top) const
    {
        for (int y = top + 1; y < top + m_screen.Pitch() - 1; ++y)
            if (m_seen->At(x, y) != Rgb{255, 255, 255})
                return false;
        return true;
    }

    void Find(size_t pane)
    {
        const int pitch = m_screen.Pitch();
        m_row = -1;
        for (int row = 0; m_row < 0 && m_screen.RowY(row) + pitch / 2 <= m_screen.PaneBottom(pane);
             ++row) {
            const int top = m_screen.RowY(row) - pitch / 2;
            for (int x = m_left; m_row < 0 && x < m_right; ++x)
                if (White(x, top) && White(x + 1, top)) {
                    m_row = row;
                    m_x = x;
                }
        }
    }

    bool Blank(int from, int to) const
    {
        const int top = m_screen.RowY(m_row) - m_screen.Pitch() / 2;
        const Rgb colour = m_seen->At(from, top + 2);
        for (int y = top + 2; y < top + m_screen.Pitch() - 2; ++y)
            for (int x = from; x <= to; ++x)
                if (m_seen->At(x, y) != colour)
                    return false;
        return true;
    }

    const TextPaneScreen& m_screen;
    int m_left;
    int m_right;
    std::unique_ptr<ScreenPicture> m_seen;
    int m_row = -1;
    int m_x = -1;
};
