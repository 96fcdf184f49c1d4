#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtGui/QFontDatabase>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcFonts, "veskar.platform.fonts")

constexpr auto kSans = u"Noto Sans CJK SC";
constexpr auto kSerif = u"Noto Serif CJK SC";

// Design faces and the installed faces that stand in for them. Tahoma has Latin
// glyphs only; captions are Chinese, so it maps to a face that has both.
struct Substitute {
    const char16_t* design;
    const char16_t* installed;
};
constexpr Substitute kSubstitutes[] = {
    {u"微软雅黑", kSans},
    {u"Microsoft YaHei", kSans},
    {u"宋体", kSerif},
    {u"SimSun", kSerif},
    {u"Tahoma", kSans},
};

bool HasChineseGlyphs(const QString& family)
{
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    return families.contains(family, Qt::CaseInsensitive);
}

// The sans face if it is installed, else any installed face with Chinese glyphs.
QString ChineseFallback()
{
    const QString sans = QString::fromUtf16(kSans);
    if (HasChineseGlyphs(sans))
        return sans;
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (!families.isEmpty()) {
        qCWarning(lcFonts) << "font" << sans << "is not installed; using" << families.first();
        return families.first();
    }
    qCWarning(lcFonts) << "no installed font has Chinese glyphs; captions will show boxes";
    return sans;
}

QString Resolve(const QString& designFace)
{
    for (const Substitute& s : kSubstitutes) {
        if (designFace.compare(QString::fromUtf16(s.design), Qt::CaseInsensitive) == 0) {
            const QString installed = QString::fromUtf16(s.installed);
            return HasChineseGlyphs(installed) ? installed : ChineseFallback();
        }
    }
    if (HasChineseGlyphs(designFace)) {
        // The database's own spelling of the family name.
        const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        const auto it = std::find_if(families.begin(), families.end(), [&](const QString& f) {
            return f.compare(designFace, Qt::CaseInsensitive) == 0;
        });
        return *it;
    }
    return ChineseFallback();
}

// Pixel sizes are capped so that a wild stored size cannot ask for giant glyphs.
constexpr int kMaxPixelSize = 1024;

} // namespace

QString InstalledFace(const QString& designFace)
{
    // The font database is slow to ask, and the answer does not change while we run.
    static QHash<QString, QString> resolved;   // UI thread only
    const auto it = resolved.constFind(designFace);
    if (it != resolved.constEnd())
        return *it;
    const QString face = Resolve(designFace);
    resolved.insert(designFace, face);
    return face;
}

QFont ToQFont(const StdFont& font, int density)
{
    QFont q(InstalledFace(font.Name));
    // 96 dots per inch: 9 pt is 12 px, 8.25 pt 11 px, 10.5 pt 14 px. A denser font
    // multiplies the rounded size, so that its glyphs line up with the pixel font's.
    const double px = std::isfinite(font.Size) ? std::round(font.Size * 96.0 / 72.0) : 1.0;
    q.setPixelSize(int(std::clamp(px, 1.0, double(kMaxPixelSize))) * std::max(density, 1));
    q.setWeight(QFont::Weight(std::clamp(font.Weight, 1, 1000)));
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.Strikethrough);
    // Grey-scale antialiasing only: colour-fringed subpixel text would depend on the
    // screen and differ between runs of the tests. Full hinting snaps stems and
    // advances to whole pixels, so small CJK captions stay crisp and text extents are
    // whole numbers, as the layout code expects of a pixel surface.
    q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

} // namespace platform
