#include "app/window/ResultBoxAddresses.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>

#include "app/window/DownloadAddresses.h"

namespace veskar {
namespace {

const QString kCopyAll = QStringLiteral("复制全部下载地址");

class AddressActions : public QObject {
public:
    explicit AddressActions(QPlainTextEdit* box) : QObject(box), box_(box)
    {
        // A right click reaches the viewport, the menu key the box itself.
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        // The type first: the box itself is asked only for events it can be having, never
        // for the ones it gets while it is being destroyed.
        if (event->type() == QEvent::MouseButtonDblClick && watched == box_->viewport()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            return mouse->button() == Qt::LeftButton && SelectAddressAt(mouse->position().toPoint());
        }
        return false;
    }

private:
    // The box's own menu, as it would show it, with the entry added at the end.
    void ShowMenu(const QPoint& where)
    {
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction* copyAll = menu->addAction(kCopyAll);
        const QStringList addresses = DownloadAddresses(box_->toPlainText());
        copyAll->setEnabled(!addresses.isEmpty());
        connect(copyAll, &QAction::triggered, menu, [addresses] {
            QGuiApplication::clipboard()->setText(addresses.join(QLatin1Char('\n')));
        });
        menu->popup(where);
    }

    bool SelectAddressAt(const QPoint& point)
    {
        // The cursor lands between two characters; the one clicked is on the point's side.
        const QTextCursor nearest = box_->cursorForPosition(point);
        const qsizetype index = nearest.position() - (point.x() < box_->cursorRect(nearest).x() ? 1 : 0);
        const QString text = box_->toPlainText();
        const std::optional<AddressSpan> span = DownloadAddressAt(text, index);
        if (!span)
            return false;   // the box selects a word, as before
        QTextCursor selection(box_->document());
        selection.setPosition(int(span->start));
        selection.setPosition(int(span->start + span->length), QTextCursor::KeepAnchor);
        box_->setTextCursor(selection);
        // A selection made with the mouse is also X's primary selection (a middle click pastes it).
        if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard->supportsSelection())
            clipboard->setText(selection.selectedText(), QClipboard::Selection);
        return true;
    }

    QPlainTextEdit* box_;
};

} // namespace

void AddDownloadAddressActions(QPlainTextEdit* box)
{
    new AddressActions(box);
}

} // namespace veskar
