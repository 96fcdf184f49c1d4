#include <cstdio>

#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>

#include "tools/stylerbutton-render/Gallery.h"
#include "tools/stylerbutton-render/Options.h"
#include "tools/stylerbutton-render/Render.h"
#include "tools/stylerbutton-render/ValueText.h"

namespace {

constexpr int kCannotWrite = 73;   // EX_CANTCREAT

int Fail(int status, const QString& message, bool withUsage)
{
    QTextStream err(stderr);
    err << "stylerbutton-render: " << message << '\n';
    if (withUsage)
        err << render::UsageText();
    return status;
}

int Save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        return Fail(kCannotWrite, QStringLiteral("-o \"%1\": cannot write the PNG file").arg(path), false);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets none of our arguments: it would take options such as "-reverse" silently and
    // abort on "-platform nope"; here every argument is ours, and a wrong one is a usage error.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    QString error;
    const auto options = render::ParseArguments(arguments, &error);
    if (!options)
        return Fail(render::kUsageError, error, true);
    if (options->help) {
        QTextStream(stdout) << render::UsageText();
        return 0;
    }

    if (!options->gallery.isEmpty())
        return Save(render::Gallery(), options->gallery);

    render::ButtonSpec spec{options->width, options->height, options->sets, options->flags, options->scale};
    QString printed;
    const QImage image = render::RenderButton(spec, [&](const styler::StylerButton& button) {
        if (options->print)
            printed = render::FormatValue(*options->print, options->print->get(button));
    });
    if (const int status = Save(image, options->output))
        return status;
    if (options->print)
        QTextStream(stdout) << printed << '\n';
    return 0;
}
