#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

// What the demo service says: answers in the shape of the storage service's file-information
// replies, and the maker's small pages. Pure data, no networking, so tests can read it too.
namespace veskar::demo {

// Pick codes the demo service knows. Any other code gets the error answer.
QStringList DemoCodes();

// The file-information answer for a pick code: JSON with quoted names and values and escaped
// slashes, a data object whose DownloadUrl array holds one address per line (tel, cnc, bak),
// ending with the UrlKey field. For an unknown code, the error answer.
QByteArray PickCodeAnswer(const QString& pickCode);

// The answer for a pick code the service does not know.
QByteArray UnknownCodeAnswer();

// The maker's pages, as UTF-8 HTML.
QByteArray HelpPage();
QByteArray VersionPage();
QByteArray HomePage();

} // namespace veskar::demo
