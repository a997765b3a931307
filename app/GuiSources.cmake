# Sources of app/common/ and of the top level of app/ that need the toolkit's GUI.
# Everything else in those folders builds against wx/base alone, so list a file
# here when it includes a GUI header.
set(ZD_COMMON_GUI_SOURCES
    orvDialog.cpp
    orvHtmlMessageDialog.cpp
)
set(ZD_APP_GUI_SOURCES
    BuiltInBitmaps.cpp
    CStatusToIndex.cpp
    FileDialogs.cpp
    MenuListHelpers.cpp
    WindowPrompts.cpp
)
list(TRANSFORM ZD_COMMON_GUI_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/common/)
list(TRANSFORM ZD_APP_GUI_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
