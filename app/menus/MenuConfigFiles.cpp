#include "menus/MenuConfigFiles.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "files/KeptOwnFiles.h"
#include "files/UserDirectories.h"
#include "menus/MenuTemplate.h"
#include "menus/MenuXml.h"
#include "platform/AtomicFile.h"
#include "platform/TreeRemoval.h"

#include <sys/stat.h>
#include <unistd.h>

wxString GetMenuConfigXmlPath()
{
    return OwnFileInUse(GetZdxUserDirectoryPath() + wxS("/MenuConfig.xml"));
}

wxString GetToolConfigXmlPath()
{
    return OwnFileInUse(GetZdxUserDirectoryPath() + wxS("/ToolConfig.xml"));
}

bool WriteMenuTemplateTo(const wxString& path)
{
    std::string text;
    for (const wxString& line : MenuTemplateLines()) {
        text += line.utf8_string();
        text += '\n';
    }
    return zdPlatform::ReplaceFileContents(Native(path), text);
}

bool WriteMenuConfigXml()
{
    return WriteMenuTemplateTo(GetMenuConfigXmlPath());
}

wxString WriteMenuConfigXmTempl()
{
    const wxString path = GetMenuConfigXmlPath() + wxS("~Temp");
    return WriteMenuTemplateTo(path) ? path : wxString();
}

bool CheckMenuConfigXMLStatus(const wxString& path)
{
    const std::string native = Native(path);
    if (::access(native.c_str(), F_OK) != 0)
        return false;
    const orvThemes::XmlDocument document = ReadMenuXmlFile(path);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root && xmlHasProp(root, BAD_CAST "version") && FirstChildElement(root, "MenuBar"))
        return true;
    ::unlink(native.c_str());
    return false;
}

bool UpdateMenuConfigXMLFile(zdConfig& settings)
{
    if (CheckMenuConfigXMLStatus(GetMenuConfigXmlPath()) &&
        settings.m_menuVersion == kMenuVersionStamp)
        return false;
    if (!WriteMenuConfigXml())
        return false;
    settings.m_menuVersion = kMenuVersionStamp;
    return true;
}

bool wxRemoveDirectory(const wxString& path, bool recursive)
{
    const std::string native = Native(path);
    struct stat status
    {
    };
    if (::lstat(native.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    if (!recursive)
        return ::rmdir(native.c_str()) == 0;
    return zdPlatform::RemoveTree(native);
}
