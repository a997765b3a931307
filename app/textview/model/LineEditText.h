// The text of the one-line editor with its caret, selection and undo steps, as
// character indices. Every change stores the whole previous text as an undo step
// (no limit, no redo); setting the text from outside stores none. A negative anchor
// or selection means no caret has been placed: typing, deleting and pasting then do
// nothing. Display-free.
#pragma once

#include <string>
#include <vector>

namespace textview {

struct LineEditSelection
{
    bool active = false; // the record holds a selection GetSel reports
    int start = -1;      // start <= end; equal when nothing is selected
    int end = -1;
    int anchor = -1; // the fixed end of a selection being extended
    int caret = -1;  // -1 hides the caret
};

class LineEditText
{
public:
    const std::u32string& Text() const { return m_text; }
    int Length() const { return static_cast<int>(m_text.size()); }
    const LineEditSelection& Selection() const { return m_sel; }

    // Replaces the text without an undo step; caret and selection stay.
    void SetText(const std::u32string& text) { m_text = text; }

    // No caret, no selection, nothing reported.
    void Reset() { m_sel = LineEditSelection(); }
    // Both negative: no caret. Otherwise caret and anchor at start, the selection
    // extended to end; an end that is negative or not below the length is the end.
    void SetSel(int start, int end);
    // The selection while the record is active; false (arguments untouched) otherwise.
    bool GetSel(int& start, int& end) const;
    void SetActive(bool active) { m_sel.active = active; }

    // A new start: caret and anchor at index, nothing selected, the record active.
    void StartAt(int index);
    // The caret to index and the selection between anchor and caret; nothing without
    // an anchor.
    void ExtendTo(int index);
    // The caret to index with nothing selected; nothing without an anchor.
    void MoveTo(int index);
    // The caret alone to index (the drop position while the selection is dragged).
    void PlaceCaret(int index) { m_sel.caret = Clamp(index); }

    // Types ch over the selection; nothing for Return or 0 or without a caret.
    bool InsertChar(char32_t ch);
    // Backspace and Delete: the selection, else the character before or after the
    // caret.
    bool RemoveBackward();
    bool RemoveForward();
    // Deletes the selected characters.
    bool DeleteSelection(bool backward);
    // Replaces the selection with text; nothing for an empty text or without a caret.
    bool Paste(const std::u32string& text);
    // The selected characters (what Copy puts on the clipboard).
    std::u32string SelectedText() const;
    bool HasSelection() const;

    bool CanUndo() const { return !m_undo.empty(); }
    // Takes back the last change; false when there is none.
    bool Undo();

private:
    struct UndoStep
    {
        int position; // the caret to restore: the selection end before the change
        std::u32string text;
    };
    enum class Change
    {
        kDeleteForward,
        kDeleteBackward,
        kInsert
    };

    int Clamp(int index) const;
    void Replace(std::u32string text, Change change, int insertedLength);

    std::u32string m_text;
    LineEditSelection m_sel;
    std::vector<UndoStep> m_undo; // oldest first
};

} // namespace textview
