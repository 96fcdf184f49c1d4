#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// What the demo service says: answers in the shape of the storage service's file-information
// replies, the files those answers point at, and the maker's small pages. Pure data, no
// networking, so tests can read it too.
namespace veskar::demo {

// One file the demo shares.
struct DemoFile {
    QString pickCode;
    QString fileName;
    qint64 size = 0;
    QByteArray urlKey;   // the "key" every download address of the file carries
};

// The files behind the demo pick codes, in a fixed order.
QList<DemoFile> DemoFiles();

// Pick codes the demo service knows. Any other code gets the error answer.
QStringList DemoCodes();

// The kinds of line a file is offered on, one mirror address each: telecom, netcom, backup.
QStringList MirrorLines();

// The file-information answer for a pick code: JSON with quoted names and values and escaped
// slashes, a data object with the file's name and size and a DownloadUrl array of one address
// per line (tel, cnc, bak), ending with the UrlKey field. The addresses are on downloadHost
// ("127.0.0.1:PORT"), the demo service itself. For an unknown code, the error answer.
QByteArray PickCodeAnswer(const QString& pickCode, const QString& downloadHost);

// Path and query of one mirror address of a file, e.g. "/down/tel/demo01/file.dat?t=...&key=...".
QByteArray DownloadTarget(const DemoFile& file, const QString& line);

// The answer for a pick code the service does not know.
QByteArray UnknownCodeAnswer();

// The maker's pages, as UTF-8 HTML.
QByteArray HelpPage();
QByteArray VersionPage();
QByteArray HomePage();

} // namespace veskar::demo
