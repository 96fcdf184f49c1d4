#pragma once

#include <QtCore/QStringList>

#include "platform/MessageBox.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/widget/StylerButtonWidget.h"

// One log per test of everything a button does that a host can see: its events
// with their arguments, its repaints with the flags they drew, message boxes.
namespace live {

using styler::StylerButton;

inline QString FlagText(const StylerButton::State& s)
{
    return QString(s.Pressed ? u'P' : u'-') + QChar(s.Hovering ? u'H' : u'-') + QChar(s.HasFocus ? u'F' : u'-');
}

inline StylerButton::State FlagsOf(const QString& text)
{
    return {text.contains(u'P'), text.contains(u'H'), text.contains(u'F')};
}

inline QString Number(double value)
{
    return QString::number(value);
}

// Logs every event and every repaint of the widget's button into log.
inline void Record(styler::StylerButtonWidget& widget, QStringList& log, const QString& prefix = QString())
{
    StylerButton& b = widget.Button();
    auto& e = b.Events;
    e.Click = [&log, prefix] { log << prefix + "Click"; };
    e.DoubleClick = [&log, prefix] { log << prefix + "DoubleClick"; };
    e.KeyDown = [&log, prefix](std::int16_t& k, std::int16_t& s) { log << prefix + QStringLiteral("KeyDown %1 %2").arg(k).arg(s); };
    e.KeyPress = [&log, prefix](std::int16_t& k) { log << prefix + QStringLiteral("KeyPress %1").arg(k); };
    e.KeyUp = [&log, prefix](std::int16_t& k, std::int16_t& s) { log << prefix + QStringLiteral("KeyUp %1 %2").arg(k).arg(s); };
    const auto mouse = [&log, prefix](const char* name) {
        return [&log, prefix, name](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
            log << prefix + QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(button).arg(shift).arg(Number(x), Number(y));
        };
    };
    e.MouseDown = mouse("MouseDown");
    e.MouseMove = mouse("MouseMove");
    e.MouseUp = mouse("MouseUp");
    e.MouseEnters = [&log, prefix](std::int32_t x, std::int32_t y) { log << prefix + QStringLiteral("MouseEnters %1 %2").arg(x).arg(y); };
    e.MouseLeaves = [&log, prefix](std::int32_t x, std::int32_t y) { log << prefix + QStringLiteral("MouseLeaves %1 %2").arg(x).arg(y); };
    QObject::connect(&widget, &styler::StylerButtonWidget::repainting, &widget,
                     [&log, &b, prefix] { log << prefix + "repaint " + FlagText(b.Flags()); });
}

class RecordingMessageBox final : public platform::MessageBoxService {
public:
    explicit RecordingMessageBox(QStringList& log) : log_(log) {}
    void MsgBox(const QString& prompt) override { log_ << "MsgBox " + prompt; }

private:
    QStringList& log_;
};

} // namespace live
