/*
 * Passes a detection request on to DetectFileType with the stored table and mode setting.
 */
#include "folders/FileKindDetector.h"

#include "files/FileTypeDetection.h"

void ExtensionTableKindDetector::Detect(const wxString& path, unsigned char& kind,
                                        unsigned char hint)
{
    DetectFileType(m_table, path, kind, hint, 0, m_rememberModes);
}
