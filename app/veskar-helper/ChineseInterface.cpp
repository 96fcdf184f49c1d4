/*
 * Puts the interface in Simplified Chinese in two stages. PrepareChineseBrowser runs before the
 * application object and sets the default locale and the engine's --lang flag.
 * InstallChineseTranslations runs after it, loads Qt's catalogues and sets the browser's
 * Accept-Language.
 */
#include "app/veskar-helper/ChineseInterface.h"

#include <cstdio>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWebEngineCore/QWebEngineProfile>

namespace veskar {

namespace {

const QLocale kChinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);

} // namespace

void PrepareChineseBrowser()
{
    QLocale::setDefault(kChinese);
    // The engine's own pages and menus follow its --lang, not the process's locale
    // variables (LANG=C would give English error pages).
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // A --lang already present in the variable is kept. Otherwise the flag is appended and the
    // result trimmed, so an unset variable yields just "--lang=zh-CN".
    if (!flags.contains("--lang="))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --lang=zh-CN").trimmed());
}

void InstallChineseTranslations(QCoreApplication& app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase", "qtwebengine"}) {
        auto* translator = new QTranslator(&app);
        // load builds the file name from locale, catalogue and "_", e.g. qtbase_zh_CN.qm. A
        // translator that loaded stays owned by app; one that failed is deleted at once.
        if (translator->load(kChinese, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            std::fprintf(stderr, "veskar-helper: Qt's Chinese translation %s_zh_CN.qm is not in %s "
                                 "(Debian package qt6-translations-l10n): Qt's own texts stay English\n",
                         catalogue, qPrintable(folder));
            delete translator;
        }
    }
    QWebEngineProfile::defaultProfile()->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh;q=0.9"));
}

} // namespace veskar
