/*
 * Keeps one table of window builders, keyed by window kind, and one pointer to an installed
 * factory. A request goes to whatever window_factory() returns: the installed factory, or else the
 * program's own, which looks the kind up in the table. Both statics live inside functions that
 * return references, so they are built on first use and can be changed through the call.
 */
#include "mainwindow/window_factory.h"
#include "mainwindow/ventana_principal.h"
#include "viewers/pdf_viewer.h"
#include <QKeySequence>
#include <map>

namespace {
std::map<window_kind, window_builder> &builders()
{
    static std::map<window_kind, window_builder> registered;
    return registered;
}

class ProgramWindows : public WindowFactory {
public:
    QWidget *create_window(const window_request &request, VentanaPrincipal *main_window) override
    {
        // The table is searched first, so a builder registered for pdf_viewer takes the place of
        // the viewer built below.
        const auto it = builders().find(request.kind);
        if (it != builders().end())
            return it->second(request, main_window);
        if (request.kind != window_kind::pdf_viewer)
            return nullptr;
        return new PdfViewer(request.result_file, QStringLiteral("Tools/Pdf"), QStringLiteral("Tools/Ghostscript"),
                             QStringLiteral("Tools/LP"), QKeySequence(QStringLiteral("CTRL+SPACE")),
                             QStringLiteral("es"), 1, main_window);
    }
};

WindowFactory *&installed()
{
    static WindowFactory *factory = nullptr;
    return factory;
}
}  // namespace

WindowFactory *default_window_factory()
{
    static ProgramWindows program;
    return &program;
}

// Chosen anew at each call, so callers that don't keep the pointer follow a later installation.
WindowFactory *window_factory() { return installed() ? installed() : default_window_factory(); }

void set_window_factory(WindowFactory *factory) { installed() = factory; }

void register_window_builder(window_kind kind, window_builder builder) { builders()[kind] = std::move(builder); }
