// The fixed names of the main window's panes. Panes are found and remembered in the
// perspective by these names; their captions are translated and shown only.
#pragma once

namespace zdAui {

constexpr const char* paneOutputWindow = "OutputWindow";
constexpr const char* paneFilePreview = "FilePreview";
constexpr const char* paneLegendFilters = "LegendFilters";
constexpr const char* panePlacesSessions = "PlacesSessions";
// The session notebook of a document-parent frame, named by the toolkit.
constexpr const char* paneDocumentClient = "mdiclient";

} // namespace zdAui
