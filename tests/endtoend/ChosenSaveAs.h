// Answers the Save As question with a path and, when one is given, a format; else
// the format offered (the pane's own) stands.
#pragma once

#include "comparewindow/zdxSaveAsChooser.h"

#include <optional>
#include <string>
#include <utility>

class ChosenSaveAs : public zdxSaveAsChooser
{
public:
    explicit ChosenSaveAs(std::string path, std::optional<stSaveFormat> format = std::nullopt)
        : m_path(std::move(path)), m_format(format)
    {
    }
    bool Choose(int, const wxString&, wxString& path, stSaveFormat* format) override
    {
        path = wxString::FromUTF8(m_path);
        if (format && m_format)
            *format = *m_format;
        return true;
    }

private:
    std::string m_path;
    std::optional<stSaveFormat> m_format;
};
