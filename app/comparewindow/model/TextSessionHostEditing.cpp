// The session's in-place editing, merged-block marks and backups.
#include "comparewindow/model/TextSessionHost.h"

#include "Config/zdConfig.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CPaneEditor.h"
#include "textcompare/CTextModes.h"
#include "textcompare/FileBackup.h"

TextSessionHost::~TextSessionHost() = default;

void TextSessionHost::SetTextController(CTextModes* controller)
{
    if (controller == m_controller)
        return;
    m_editor.reset();
    m_editUndo.ClearUndoLines();
    m_mergedBlocks.ResetMergedBlocks();
    m_controller = controller;
}

CPaneEditor* TextSessionHost::PaneEditor()
{
    if (!m_controller || m_compareRunning || !m_controller->m_pTextWrapper)
        return nullptr;
    if (!m_editor)
        m_editor = std::make_unique<CPaneEditor>(*m_controller->m_pTextWrapper, m_editUndo);
    return m_editor.get();
}

void TextSessionHost::RemoveFileFromUndo(int slot)
{
    if (slot >= 0 && slot <= 3)
        m_editUndo.RemoveFileFromUndo(static_cast<unsigned char>(slot));
}

bool TextSessionHost::UndoItemFromList()
{
    CPaneEditor* editor = m_editUndo.Count() > 0 ? PaneEditor() : nullptr;
    if (!editor || !editor->Undo())
        return false;
    m_controller->InitAll(nullptr);
    return true;
}

void TextSessionHost::SetMergedBlock(int pair, std::int64_t leftLower, std::int64_t rightLower,
                                     std::int64_t leftUpper, std::int64_t rightUpper,
                                     int leftToRight, int count, int kind)
{
    if (pair != 1 && pair != 2)
        return;
    m_mergedBlocks.SetMergedBlock(static_cast<unsigned char>(pair), static_cast<int>(leftLower),
                                  static_cast<int>(rightLower), static_cast<int>(leftUpper),
                                  static_cast<int>(rightUpper), leftToRight, count,
                                  static_cast<unsigned char>(kind));
}

void TextSessionHost::ChopMergedBlock(int pair)
{
    if (pair == 1 || pair == 2)
        m_mergedBlocks.UndoMerge(static_cast<unsigned char>(pair));
}

int TextSessionHost::GetMergedBlock(int pair, int pane, int row)
{
    const zdConfig* settings = zdConfig::Instance();
    const bool mark = !settings || settings->m_markMergedBlocks;
    return m_mergedBlocks.GetMergedBlock(static_cast<unsigned char>(pair),
                                         static_cast<unsigned char>(pane), row, mark);
}

void TextSessionHost::CreateBackUp(const wxString& path)
{
    const zdConfig* settings = zdConfig::Instance();
    stBackupSettings backup;
    if (settings) {
        backup.enabled = settings->m_createABackupCopyOfFile;
        backup.folder = settings->m_mergeBackupPath;
    }
    // A file of the run's own (an archive's entry unpacked to be edited) is written back
    // with everything beside it: a backup there would become an entry of the archive.
    // The archive's own backup setting keeps the archive as it was. A run without a
    // temporary folder has no files of its own.
    const wxString own = zdConfig::TempPath(false);
    if (!own.empty() && BackupName(path, backup).StartsWith(own + "/"))
        return;
    ::CreateBackUp(path, backup);
}
