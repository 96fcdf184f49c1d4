/*
 * Draws every look of the button onto one sheet. Each row is a theme, shown once without and once
 * with the sample icon, and each column is one entry of kLooks. SpecOf turns a row and a column
 * into a ButtonSpec. RenderButton paints that spec and, through its callback, hands back the
 * button so its window region can be read. Each face is clipped to that region, drawn into its
 * cell, and the sheet is returned as 8-bit RGB.
 */
#include "tools/stylerbutton-render/Gallery.h"

#include <array>

#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include "tools/stylerbutton-render/Render.h"
#include "platform/base/Colour.h"
#include "platform/surface/Picture.h"

namespace render {

namespace {

constexpr int kButtonW = 113, kButtonH = 33;
constexpr int kLabelW = 118, kHeaderH = 26, kGap = 10;
// A cell is one button plus the gap to the next button, so button c starts at kLabelW + c *
// kCellW.
constexpr int kCellW = kButtonW + kGap, kCellH = kButtonH + kGap;

struct LookColumn {
    const char* label;
    bool enabled;
    styler::StylerButton::State flags;
};
// The order here is the order of the header labels and of the columns; adding an entry widens the
// sheet by kCellW.
constexpr std::array<LookColumn, 5> kLooks{{
    {"disabled", false, {}},
    {"base", true, {}},
    {"hover", true, {false, true, false}},
    {"focused", true, {false, false, true}},
    {"pressed", true, {true, false, true}},   // held with the focus, as a click leaves it
}};

QFont LabelFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Properties are applied in the order they are pushed into spec.sets. Theme comes first, so the
// later caption and colour sets are applied after it.
ButtonSpec SpecOf(int theme, bool withIcon, const LookColumn& look, const platform::PictureRef& icon)
{
    using styler::FindProperty;
    ButtonSpec spec{kButtonW, kButtonH, {}, look.flags};
    spec.sets.emplace_back(FindProperty(u"Theme"), std::int32_t(theme));
    spec.sets.emplace_back(FindProperty(u"Caption"), withIcon ? QStringLiteral("整理") : QStringLiteral("解析"));
    spec.sets.emplace_back(FindProperty(u"CaptionEffectColor"), platform::RGB(255, 255, 255));
    if (theme == 1)   // a dark face needs a light caption
        spec.sets.emplace_back(FindProperty(u"ForeColor"), platform::RGB(255, 255, 255));
    if (withIcon)
        spec.sets.emplace_back(FindProperty(u"Icon"), icon);
    // Disabling last: the Theme setter then also takes the theme's disable colours.
    spec.sets.emplace_back(FindProperty(u"Enabled"), look.enabled);
    // An enabled look gets Theme only once; only the disabled look needs the second set.
    if (!look.enabled)
        spec.sets.emplace_back(FindProperty(u"Theme"), std::int32_t(theme));
    return spec;
}

} // namespace

QImage SampleIcon()
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(QColor(255, 0, 255));
    QPainter p(&icon);   // no antialiasing: the key colour must stay exact around the disc
    p.setPen(QColor(20, 110, 40));
    p.setBrush(QColor(60, 180, 90));
    p.drawEllipse(QRect(1, 1, 13, 13));
    p.fillRect(QRect(6, 4, 3, 7), QColor(255, 255, 255));
    return icon;
}

QImage Gallery()
{
    const int rows = 6;
    // With five looks and six rows, the sheet is 118 + 5 × 123 + 10 = 743 pixels wide and 26 + 6 ×
    // 43 + 5 = 289 pixels high.
    QImage sheet(kLabelW + int(kLooks.size()) * kCellW + kGap, kHeaderH + rows * kCellH + kGap / 2,
                 QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    // The icon is built once, and the same reference goes into every spec that has an icon.
    const platform::PictureRef icon = platform::Picture::FromImage(SampleIcon());

    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setFont(LabelFont(13, true));
    for (int c = 0; c < int(kLooks.size()); ++c)
        p.drawText(QRect(kLabelW + c * kCellW, 0, kButtonW, kHeaderH), Qt::AlignCenter, kLooks[c].label);

    for (int row = 0; row < rows; ++row) {
        // Rows come in pairs per theme. For example, row 3 gives theme 3 / 2 + 1 = 2 with an icon,
        // at y = 26 + 3 × 43 = 155.
        const int theme = row / 2 + 1;
        const bool withIcon = row % 2 == 1;
        const int y = kHeaderH + row * kCellH;
        p.setFont(LabelFont(13, !withIcon));
        const QString label = withIcon ? QStringLiteral("  with icon") : QStringLiteral("Theme %1").arg(theme);
        p.drawText(QRect(8, y, kLabelW - 8, kButtonH), Qt::AlignVCenter | Qt::AlignLeft, label);
        for (int c = 0; c < int(kLooks.size()); ++c) {
            // Shown through its window region, as a live window shows it.
            QRegion region;
            // The region is read inside the callback, while the rendered button still exists;
            // region stays empty if the callback is not called.
            const QImage face = RenderButton(SpecOf(theme, withIcon, kLooks[c], icon),
                                             [&](const styler::StylerButton& b) { region = b.Surface().WindowRegion(); });
            const QPoint at(kLabelW + c * kCellW, y);
            p.setClipRegion(region.translated(at));
            p.drawImage(at, face);
            // Clipping is turned off again so that the next row's label text is not cut by this
            // button's region.
            p.setClipping(false);
        }
    }
    p.end();
    return sheet.convertToFormat(QImage::Format_RGB888);
}

} // namespace render
