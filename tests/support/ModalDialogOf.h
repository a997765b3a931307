// The open modal dialog of class T, found by its class: window ids repeat among the
// main window's children, so a search by id may find another window first.
#pragma once

#include <wx/dialog.h>
#include <wx/toplevel.h>

template <class T> T* ModalDialogOf()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}
