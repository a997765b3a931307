/*
 * Copies, clears and compares path values. The constructors and the assignment go through the same
 * two member functions, so a new member has to be added to CopyPathObjectData and
 * ResetPathObjectData alike, or copies silently lose it. The date-times are left out of both.
 */
#include "newsessions/model/PathObject.h"

#include "files/RemoteItemCopy.h"

PathObject::PathObject()
{
    ResetPathObjectData(true);
}

PathObject::PathObject(const PathObject& other)
{
    CopyPathObjectData(other);
}

PathObject& PathObject::operator=(const PathObject& other)
{
    CopyPathObjectData(other);
    return *this;
}

void PathObject::CopyPathObjectData(const PathObject& other)
{
    // On self-assignment the reset below would destroy the remote items before they were copied.
    if (this == &other)
        return;
    m_path = other.m_path;
    m_displayPath = other.m_displayPath;
    m_userValue = other.m_userValue;
    m_valid = other.m_valid;
    m_aux1 = other.m_aux1;
    m_aux2 = other.m_aux2;
    m_noPath = other.m_noPath;
    m_pathFlag = other.m_pathFlag;
    m_ftpItems.reset();
    if (other.m_ftpItems) {
        // A list that is present but empty stays present, so null keeps its own meaning in the
        // copy.
        m_ftpItems = std::make_unique<std::vector<RemoteFileItem>>();
        for (const RemoteFileItem& item : *other.m_ftpItems)
            CopyFTPItem(item, m_ftpItems->emplace_back());
    }
    m_info1 = other.m_info1;
    m_accountName = other.m_accountName;
    m_info3 = other.m_info3;
    m_info4 = other.m_info4;
    m_info5 = other.m_info5;
    m_infoFlag = other.m_infoFlag;
    m_info6 = other.m_info6;
}

void PathObject::ResetPathObjectData(bool /*initial*/)
{
    m_path.clear();
    m_displayPath.clear();
    m_userValue = 0;
    m_valid = false;
    m_aux1.clear();
    m_aux2.clear();
    m_noPath = false;
    m_pathFlag = false;
    m_ftpItems.reset();
    m_info1.clear();
    m_accountName.clear();
    m_info3.clear();
    m_info4.clear();
    m_info5.clear();
    m_infoFlag = false;
    m_info6.clear();
}

bool PathObject::IsPathEqual(const PathObject& other) const
{
    return m_displayPath == other.m_displayPath && m_path == other.m_path &&
           m_pathFlag == other.m_pathFlag;
}
