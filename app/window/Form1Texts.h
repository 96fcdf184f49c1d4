#pragma once

#include <QtCore/QString>

// The fixed texts of the main window, as the user reads them.
namespace veskar::Form1Texts {

QString Caption();
QString InitialPickCode(); // Text1's prompt, gone at the first click
QString Label2();
QString Label3();          // usage notes; runs of spaces push pieces onto new lines
QString Label4();          // notice about the service changing its addresses
QString Label6();
QString Label7();
QString LookupCaption();   // StylerButton1
QString ExtractCaption();  // StylerButton2

// Messages, each naming what went wrong and what was kept.
QString NoWebBrowser(const QString& address);               // the banner's page cannot be opened
QString AddressTooLong(qsizetype bytes, qsizetype limit);   // the lookup address is beyond the browser
QString PageDidNotAnswer(int seconds);                      // the extract action's wait ran out
QString ResultTooLong(qsizetype characters, qsizetype limit); // the cleaned text is beyond the result box
QString LookupFailed(const QString& address, const QString& cause); // the browser shows its own error page
QString NetworkCause(int code, const QString& engineReason);       // the network's reason, in words
QString PageGone();                                         // the lookup page's renderer has ended
QString SandboxUnavailable();                               // the browser cannot start sandboxed

// Notices inside a browser pane whose renderer has ended.
QString LookupPaneGone();
QString PaneReloading();

// Names for assistive technology where no label names a control.
QString ResultBoxName();
QString BannerName(const QString& address);

} // namespace veskar::Form1Texts
