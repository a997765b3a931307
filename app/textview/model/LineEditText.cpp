#include "textview/model/LineEditText.h"

#include <algorithm>

namespace textview {

int LineEditText::Clamp(int index) const
{
    return std::clamp(index, 0, Length());
}

void LineEditText::SetSel(int start, int end)
{
    Reset();
    if (start < 0 && end < 0)
        return;
    StartAt(start);
    ExtendTo(end < 0 || end >= Length() ? Length() : end);
}

bool LineEditText::GetSel(int& start, int& end) const
{
    if (!m_sel.active)
        return false;
    start = m_sel.start;
    end = m_sel.end;
    return true;
}

void LineEditText::StartAt(int index)
{
    m_sel.active = true;
    m_sel.caret = m_sel.anchor = m_sel.start = m_sel.end = Clamp(index);
}

void LineEditText::ExtendTo(int index)
{
    if (m_sel.anchor < 0)
        return;
    m_sel.caret = Clamp(index);
    m_sel.start = std::min(m_sel.anchor, m_sel.caret);
    m_sel.end = std::min(std::max(m_sel.anchor, m_sel.caret), Length());
}

void LineEditText::MoveTo(int index)
{
    if (m_sel.anchor < 0)
        return;
    m_sel.caret = m_sel.anchor = m_sel.start = m_sel.end = Clamp(index);
}

bool LineEditText::InsertChar(char32_t ch)
{
    if (m_sel.anchor < 0 || ch == U'\r' || ch == 0)
        return false;
    return Paste(std::u32string(1, ch));
}

bool LineEditText::RemoveBackward()
{
    if (m_sel.start == m_sel.end)
        ExtendTo(m_sel.caret - 1);
    return DeleteSelection(true);
}

bool LineEditText::RemoveForward()
{
    if (m_sel.start == m_sel.end)
        ExtendTo(m_sel.caret + 1);
    return DeleteSelection(false);
}

bool LineEditText::HasSelection() const
{
    return m_sel.start >= 0 && m_sel.start < std::min(m_sel.end, Length());
}

bool LineEditText::DeleteSelection(bool backward)
{
    if (!HasSelection())
        return false;
    const int end = std::min(m_sel.end, Length());
    std::u32string text = m_text.substr(0, m_sel.start) + m_text.substr(end);
    Replace(std::move(text), backward ? Change::kDeleteBackward : Change::kDeleteForward, 0);
    return true;
}

bool LineEditText::Paste(const std::u32string& inserted)
{
    if (m_sel.start < 0 || m_sel.end < 0 || inserted.empty())
        return false;
    // Text set from outside may have left the selection beyond its end.
    m_sel.end = Clamp(m_sel.end);
    m_sel.start = std::min(m_sel.start, m_sel.end);
    std::u32string text = m_text.substr(0, m_sel.start) + inserted + m_text.substr(m_sel.end);
    Replace(std::move(text), Change::kInsert, static_cast<int>(inserted.size()));
    return true;
}

std::u32string LineEditText::SelectedText() const
{
    if (!HasSelection())
        return std::u32string();
    return m_text.substr(m_sel.start, std::min(m_sel.end, Length()) - m_sel.start);
}

void LineEditText::Replace(std::u32string text, Change change, int insertedLength)
{
    m_undo.push_back({m_sel.end, m_text});
    if (change == Change::kInsert)
        m_sel.start += insertedLength;
    m_sel.end = m_sel.anchor = m_sel.caret = m_sel.start;
    m_text = std::move(text);
}

bool LineEditText::Undo()
{
    if (m_undo.empty())
        return false;
    UndoStep step = std::move(m_undo.back());
    m_undo.pop_back();
    m_text = std::move(step.text);
    if (step.position >= 0)
        m_sel.start = m_sel.end = m_sel.anchor = m_sel.caret = Clamp(step.position);
    return true;
}

} // namespace textview
