/*
 * Shows each prompt in a modal QMessageBox over the active window, titled with the application's
 * display name, and returns once it is closed.
 */
#include "platform/windowing/QtMessageBox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace platform {

void QtMessageBox::MsgBox(const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), prompt, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace platform
