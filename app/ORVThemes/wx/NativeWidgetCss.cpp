#include "ORVThemes/wx/NativeWidgetCss.h"

#include <wx/scrolbar.h>

#include <cstdio>

// The few GTK entry points this file needs; the widgets come from the toolkit's
// windows (GetHandle), so no GTK headers are needed beyond these opaque types.
extern "C" {
struct _GtkWidget;
struct _GtkCssProvider;
struct _GtkStyleContext;
struct _GTypeInstance;
typedef unsigned long GType;
struct GError
{
    unsigned int domain;
    int code;
    char* message;
};
GType gtk_scrolled_window_get_type();
GType gtk_container_get_type();
void gtk_container_forall(_GtkWidget* container, void (*callback)(_GtkWidget*, void*), void* data);
int g_type_check_instance_is_a(_GTypeInstance* instance, GType type);
_GtkWidget* gtk_scrolled_window_get_vscrollbar(_GtkWidget* window);
_GtkWidget* gtk_scrolled_window_get_hscrollbar(_GtkWidget* window);
_GtkStyleContext* gtk_widget_get_style_context(_GtkWidget* widget);
_GtkCssProvider* gtk_css_provider_new();
int gtk_css_provider_load_from_data(_GtkCssProvider* provider, const char* data, long length,
                                    GError** error);
void gtk_style_context_add_provider(_GtkStyleContext* context, _GtkCssProvider* provider,
                                    unsigned int priority);
void gtk_style_context_remove_provider(_GtkStyleContext* context, _GtkCssProvider* provider);
void gtk_widget_queue_draw(_GtkWidget* widget);
void* g_object_get_data(void* object, const char* key);
void g_object_set_data_full(void* object, const char* key, void* data, void (*destroy)(void*));
void g_object_unref(void* object);
void g_error_free(GError* error);
}

namespace orvThemes {
namespace {

// Above the user's own style sheets (GTK_STYLE_PROVIDER_PRIORITY_USER is 800), so
// the theme wins over a desktop theme's rules for the same parts.
const unsigned int kPriority = 900;
const char* const kProviderKey = "orv-theme-css";

void RemoveSheet(_GtkWidget* widget)
{
    auto* provider = static_cast<_GtkCssProvider*>(g_object_get_data(widget, kProviderKey));
    if (!provider)
        return;
    gtk_style_context_remove_provider(gtk_widget_get_style_context(widget), provider);
    // Dropping the data releases the widget's reference to the sheet.
    g_object_set_data_full(widget, kProviderKey, nullptr, nullptr);
}

bool SetWidgetCss(_GtkWidget* widget, const std::string& css)
{
    if (!widget)
        return false;
    RemoveSheet(widget);
    if (css.empty())
        return true;
    _GtkCssProvider* provider = gtk_css_provider_new();
    GError* error = nullptr;
    if (!gtk_css_provider_load_from_data(provider, css.c_str(), static_cast<long>(css.size()),
                                         &error)) {
        if (error)
            g_error_free(error);
        g_object_unref(provider);
        return false;
    }
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), provider, kPriority);
    g_object_set_data_full(widget, kProviderKey, provider, g_object_unref);
    gtk_widget_queue_draw(widget);
    return true;
}

bool IsA(_GtkWidget* widget, GType type)
{
    return g_type_check_instance_is_a(reinterpret_cast<_GTypeInstance*>(widget), type) != 0;
}

void SetTreeCss(_GtkWidget* widget, void* css)
{
    SetWidgetCss(widget, *static_cast<const std::string*>(css));
    if (IsA(widget, gtk_container_get_type()))
        gtk_container_forall(widget, SetTreeCss, css);
}

_GtkWidget* NativeWidget(wxWindow& window)
{
    return reinterpret_cast<_GtkWidget*>(window.GetHandle());
}

} // namespace

std::string CssColor(const wxColour& colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
    return text;
}

bool SetWindowCss(wxWindow& window, const std::string& css)
{
    return SetWidgetCss(NativeWidget(window), css);
}

void SetWindowTreeCss(wxWindow& window, const std::string& css)
{
    if (_GtkWidget* widget = NativeWidget(window)) {
        std::string sheet = css;
        SetTreeCss(widget, &sheet);
    }
}

std::string GradientFaceCss(const std::string& selector, const wxColour& start,
                            const wxColour& finish, const wxColour& border, const wxColour& text)
{
    return selector + " { background-image: linear-gradient(to top, " + CssColor(start) + ", " +
           CssColor(finish) + "); background-color: " + CssColor(start) + "; border: 1px solid " +
           CssColor(border) + "; border-radius: 0; color: " + CssColor(text) +
           "; box-shadow: none; text-shadow: none; transition: none; }\n";
}

std::string MarkControlCss(const std::string& node, const std::string& markNode,
                           const wxColour& text, const wxColour& mark)
{
    return node + " label { color: " + CssColor(text) + "; }\n" + node + " " + markNode +
           " { color: " + CssColor(mark) + "; border: 1px solid " + CssColor(mark) +
           "; background-image: none; background-color: transparent; box-shadow: none; "
           "-gtk-icon-shadow: none; transition: none; }\n";
}

void SetScrollBarsCss(wxWindow& window, const std::string& css)
{
    _GtkWidget* widget = NativeWidget(window);
    if (!widget)
        return;
    if (dynamic_cast<wxScrollBar*>(&window)) {
        SetWidgetCss(widget, css);
        return;
    }
    if (!IsA(widget, gtk_scrolled_window_get_type()))
        return;
    SetWidgetCss(gtk_scrolled_window_get_vscrollbar(widget), css);
    SetWidgetCss(gtk_scrolled_window_get_hscrollbar(widget), css);
}

} // namespace orvThemes
