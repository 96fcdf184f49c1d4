/*
 * Runs the renderer from the command line. Options are read before Qt starts, so usage errors and
 * --version need no platform. Then a QGuiApplication is created (offscreen unless a platform was
 * chosen), and the tool prints help or the property list, draws the gallery, or renders one button
 * to a PNG. Every failure goes through Fail, which picks the exit status, and output goes through
 * Print or Save, so a full or closed destination is reported rather than lost.
 */
#include <optional>

#include <QtCore/QBuffer>
#include <QtGui/QGuiApplication>

#include "platform/process/PlatformStart.h"
#include "platform/process/QtOptions.h"
#include "platform/process/StandardStreams.h"
#include "tools/stylerbutton-render/Gallery.h"
#include "tools/stylerbutton-render/Options.h"
#include "tools/stylerbutton-render/OutputFile.h"
#include "tools/stylerbutton-render/PropertyList.h"
#include "tools/stylerbutton-render/Render.h"
#include "tools/stylerbutton-render/ValueText.h"
#include "veskar/Version.h"

namespace {

// Prefixes the program name, optionally appends the usage text, writes the message to standard
// error in the local encoding, and hands back status for main to return.
int Fail(int status, const QString& message, bool withUsage)
{
    QString text = QStringLiteral("stylerbutton-render: ") + message + QLatin1Char('\n');
    if (withUsage)
        text += render::UsageText();
    platform::WriteStandardError(text.toLocal8Bit().toStdString());
    return status;
}

// Text for standard output; one that cannot take it all (closed, full) is an error.
int Print(const QString& text)
{
    const std::string error = platform::WriteStandardOutput(text.toUtf8().toStdString());
    if (error.empty())
        return 0;
    return Fail(render::kCannotWrite, QStringLiteral("cannot write to standard output: %1").arg(QString::fromStdString(error)),
                false);
}

int Save(const QImage& image, const QString& option, const QString& path)
{
    // Encoded in memory first: the file is then written whole or not at all.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // An encoding failure stops here, before the output file is touched.
    if (!image.save(&buffer, "PNG"))
        return Fail(render::kCannotWrite, QStringLiteral("%1 \"%2\": the picture could not be encoded").arg(option, path),
                    false);
    if (const QString error = render::WriteOutputFile(path, png); !error.isEmpty())
        return Fail(render::kCannotWrite, QStringLiteral("%1 \"%2\": cannot write the PNG file: %3").arg(option, path, error),
                    false);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything opens a file: a closed standard stream must not be taken by one.
    platform::HoldClosedStandardStreams();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    // Parsed before any Qt object exists, so a bad command line is reported without starting a
    // platform.
    std::optional<render::Options> options = render::ReadCommandLine(arguments, &error);
    if (!options)
        return Fail(render::kUsageError, error, true);
    if (options->version)
        return Print(QStringLiteral("stylerbutton-render %1\n").arg(QLatin1String(veskar::kVersion.data(),
                                                                                    qsizetype(veskar::kVersion.size()))));

    // Drawing needs fonts, not a screen.
    if (!options->platformChosen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets its own options only, never one of ours.
    platform::QtArgv qtArgv(argv[0], options->qtArguments);
    // The guard is given the message and the kUsageError status for a platform that cannot start,
    // and lives only until the application below has been constructed.
    std::optional<platform::PlatformStartGuard> starting(
        std::in_place, QStringLiteral("stylerbutton-render"),
        QStringLiteral("-platform (or QT_QPA_PLATFORM) must name a platform Qt has and can start; without "
                       "either the tool draws offscreen, with no screen at all.\n")
            + render::UsageText(),
        render::kUsageError);
    QGuiApplication app(qtArgv.Argc(), qtArgv.Argv());
    starting.reset();

    // Help and the property list come only after the application exists, since the property list
    // takes its default font from the host.
    if (options->help)
        return Print(render::HelpText());
    if (options->listProperties)
        return Print(render::PropertyList());
    if (!render::ReadValues(*options, &error))
        return Fail(render::kUsageError, error, true);
    if (!options->gallery.isEmpty())
        return Save(render::Gallery(), QStringLiteral("--gallery"), options->gallery);

    // Refused before the work, as --print's result would have nowhere to go.
    if (options->print && platform::StandardStreamWasClosed(1))
        return Fail(render::kCannotWrite, QStringLiteral("--print: standard output is closed"), false);
    // The aggregate's order follows ButtonSpec: width, height, sets, flags, scale.
    render::ButtonSpec spec{options->width, options->height, options->sets, options->flags, options->scale};
    QString printed;
    // The callback runs after the paint, so --print reads the value the button holds once it has
    // been painted.
    const QImage image = render::RenderButton(spec, [&](const styler::StylerButton& button) {
        if (options->print)
            printed = render::FormatValue(*options->print, options->print->get(button));
    });
    // The PNG is written first; if saving fails, its status is returned and nothing is printed.
    if (const int status = Save(image, QStringLiteral("-o"), options->output))
        return status;
    if (options->print)
        return Print(printed + QLatin1Char('\n'));
    return 0;
}
