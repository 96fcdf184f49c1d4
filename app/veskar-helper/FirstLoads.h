#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

class QWebEngineView;

namespace veskar {

// Tells once when every one of a set of views has finished its first load, successful or
// not. Made before the event loop runs, it sees loads that the views began already.
class FirstLoads : public QObject {
    Q_OBJECT

public:
    FirstLoads(const QList<QWebEngineView*>& views, QObject* parent = nullptr);

    bool AllLoaded() const { return waiting_ == 0; }

signals:
    void Loaded();

private:
    qsizetype waiting_;
};

} // namespace veskar
