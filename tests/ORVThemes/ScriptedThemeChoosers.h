// Answers the theme manager's choosers from a script; an unscripted chooser fails
// the test and is answered as cancelled, so no test waits on a modal dialog.
#pragma once

#include "ORVThemes/wx/manager/ThemeChoosers.h"

#include <gtest/gtest.h>
#include <wx/font.h>

#include <deque>
#include <optional>
#include <string>

class ScriptedThemeChoosers : public orvThemes::ThemeChoosers
{
public:
    ScriptedThemeChoosers() : previous_(Install(this)) {}
    ~ScriptedThemeChoosers() override { Install(previous_); }
    ScriptedThemeChoosers(const ScriptedThemeChoosers&) = delete;
    ScriptedThemeChoosers& operator=(const ScriptedThemeChoosers&) = delete;

    struct NewTheme
    {
        std::string name;
        const orvThemes::Theme* basis;
    };

    // nullopt answers Cancel.
    std::deque<std::optional<wxColour>> colours;
    std::deque<std::optional<wxFont>> fonts;
    std::deque<wxString> files;
    std::deque<std::optional<NewTheme>> newThemes;
    // What the choosers were opened with.
    std::vector<wxColour> initialColours;
    std::vector<wxString> fileMessages;
    bool ownerWasDisabled = false;

    bool ChooseColour(wxWindow* parent, wxColourData& data) override
    {
        ownerWasDisabled = parent && !parent->IsEnabled();
        initialColours.push_back(data.GetColour());
        const auto answer = Next(colours, "colour");
        if (answer && *answer)
            data.SetColour(**answer);
        return answer && answer->has_value();
    }
    bool ChooseFont(wxWindow*, wxFontData& data) override
    {
        const auto answer = Next(fonts, "font");
        if (answer && *answer)
            data.SetChosenFont(**answer);
        return answer && answer->has_value();
    }
    wxString ChooseThemeFile(wxWindow*, const wxString& message, bool) override
    {
        fileMessages.push_back(message);
        return Next(files, "file").value_or(wxString());
    }
    bool AskNewTheme(wxWindow*, std::string& name, const orvThemes::Theme*& basis) override
    {
        const auto answer = Next(newThemes, "new theme");
        if (!answer || !*answer)
            return false;
        name = (*answer)->name;
        basis = (*answer)->basis;
        return true;
    }

private:
    template <typename T> std::optional<T> Next(std::deque<T>& script, const char* what)
    {
        if (script.empty()) {
            ADD_FAILURE() << "unscripted " << what << " chooser";
            return std::nullopt;
        }
        T answer = script.front();
        script.pop_front();
        return answer;
    }

    orvThemes::ThemeChoosers* previous_;
};
