#include "app/veskar-helper/FirstLoads.h"

#include <memory>

#include <QtWebEngineWidgets/QWebEngineView>

namespace veskar {

FirstLoads::FirstLoads(const QList<QWebEngineView*>& views, QObject* parent)
    : QObject(parent), waiting_(views.size())
{
    for (QWebEngineView* view : views) {
        Q_ASSERT(view);
        // Only the first finished load of each view counts; later ones find the flag down.
        auto first = std::make_shared<bool>(true);
        connect(view, &QWebEngineView::loadFinished, this, [this, first] {
            if (!*first)
                return;
            *first = false;
            if (--waiting_ == 0)
                emit Loaded();
        });
    }
}

} // namespace veskar
