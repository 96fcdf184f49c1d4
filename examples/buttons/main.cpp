// A window of StylerButtons: three from a Designer form (ExampleWindow.ui, compiled by
// uic), one made in code with an icon drawn here.
//
//   stylerbutton-example                     shows the window
//   stylerbutton-example --grab NAME FILE    saves the face of the button NAME as a PNG
#include <cstdio>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <StylerButton/StylerButtonVersion.h>
#include <StylerButton/StylerButtonWidget.h>

#include "ui_ExampleWindow.h"

namespace {

QPixmap DotIcon()
{
    QPixmap icon(16, 16);
    icon.fill(QColor(255, 0, 255));   // the button's default transparent colour
    QPainter painter(&icon);
    painter.setBrush(QColor(30, 120, 220));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    Ui::ExampleWindow ui;
    ui.setupUi(&window);
    window.resize(400, 110);

    auto* fromCode = new styler::StylerButtonWidget(&window);
    fromCode->setObjectName(QStringLiteral("fromCode"));
    fromCode->setGeometry(10, 60, 153, 40);
    fromCode->setCaption(QStringLiteral("In code"));
    fromCode->setTheme(styler::StylerButtonWidget::Theme1);
    fromCode->setIcon(DotIcon());
    auto* status = new QLabel(QStringLiteral("StylerButton %1").arg(styler::libraryVersion()), &window);
    status->setGeometry(180, 70, 210, 20);
    QObject::connect(fromCode, &styler::StylerButtonWidget::clicked, status,
                     [status] { status->setText(QStringLiteral("clicked")); });

    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--grab")) {
        auto* button = window.findChild<styler::StylerButtonWidget*>(args[2]);
        if (!button) {
            std::fprintf(stderr, "stylerbutton-example: no button named %s\n", qPrintable(args[2]));
            return 64;
        }
        window.show();
        return button->grab().save(args[3]) ? 0 : 1;
    }
    window.show();
    return app.exec();
}
