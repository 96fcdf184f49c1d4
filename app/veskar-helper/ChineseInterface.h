#pragma once

class QCoreApplication;

namespace veskar {

// The whole interface in Simplified Chinese, whatever the user's locale: Qt's own texts
// (the message boxes' buttons, the browser's context menu) from Qt's translations, and
// the browser's own pages (error pages) in the browser's interface language.
//
// Before the application object exists: the browser engine reads its interface
// language when it starts, from the default locale and its command-line flags.
void PrepareChineseBrowser();

// After it exists: Qt's translations for Qt's own widgets and the browser, and the
// language the browser asks pages in. Says on standard error when a translation is
// missing (the interface then shows Qt's English texts), and goes on.
void InstallChineseTranslations(QCoreApplication& app);

} // namespace veskar
