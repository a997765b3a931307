// What the one-line editor reads of the compare session it serves: whether blanks
// are drawn as marks, and the average character width of the compare font (the
// width of characters the editor's font cannot measure). Without a session the
// editor draws nothing and passes its mouse and key events on.
#pragma once

class zdxLineEditorSession
{
public:
    virtual ~zdxLineEditorSession() = default;
    virtual bool ShowsWhitespaceMarks() const = 0;
    virtual double AverageCharWidth() const = 0;
};
