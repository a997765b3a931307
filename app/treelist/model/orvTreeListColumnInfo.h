// One column of the tree-list control: title, width, alignment of its cells and
// editor, title image, and whether it is shown and editable in place.
#pragma once

#include "treelist/model/TreeListStyle.h"

#include <wx/object.h>
#include <wx/string.h>

class orvTreeListColumnInfo : public wxObject
{
public:
    explicit orvTreeListColumnInfo(const wxString& text = wxEmptyString, int width = 100,
                                   int alignment = treelist::kAlignLeft, int image = -1,
                                   bool shown = true, bool editable = false)
        : m_text(text), m_width(width), m_alignment(alignment), m_image(image), m_shown(shown),
          m_editable(editable)
    {
    }
    orvTreeListColumnInfo(const orvTreeListColumnInfo& other) = default;
    orvTreeListColumnInfo& operator=(const orvTreeListColumnInfo& other) = default;
    ~orvTreeListColumnInfo() override = default;

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    int GetImage() const { return m_image; }
    void SetImage(int image) { m_image = image; }
    int GetSelectedImage() const { return m_selectedImage; }
    void SetSelectedImage(int image) { m_selectedImage = image; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }

private:
    wxString m_text;
    int m_width;
    int m_alignment;
    int m_image;
    int m_selectedImage = -1;
    bool m_shown;
    bool m_editable;
};

// What readers of a column outside the header's columns get: empty title, width
// 100, left, no image, shown, not editable.
extern const orvTreeListColumnInfo wxInvalidTreeListColumnInfo;
