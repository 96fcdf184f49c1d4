/*
 * Records into a shared QStringList everything a StylerButtonWidget does that a host can observe.
 * Record replaces each handler in the button's Events with a lambda that appends a formatted line,
 * and connects the repainting signal to append the flags being drawn. RecordingMessageBox appends
 * message-box prompts to the same list. FlagText and FlagsOf convert the three state flags to and
 * from text such as "P-F". The log must outlive the widget and the message box, since both keep
 * references to it.
 */
#pragma once

#include <QtCore/QStringList>

#include "platform/windowing/MessageBox.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/widget/StylerButtonWidget.h"

// One log per test of everything a button does that a host can see: its events
// with their arguments, its repaints with the flags they drew, message boxes.
namespace live {

using styler::StylerButton;

inline QString FlagText(const StylerButton::State& s)
{
    // The order is fixed as Pressed, Hovering, HasFocus, with '-' for a clear flag; pressed with
    // focus gives "P-F".
    return QString(s.Pressed ? u'P' : u'-') + QChar(s.Hovering ? u'H' : u'-') + QChar(s.HasFocus ? u'F' : u'-');
}

inline StylerButton::State FlagsOf(const QString& text)
{
    // Only the presence of each letter matters, so "P-F" and "PF" give the same state.
    return {text.contains(u'P'), text.contains(u'H'), text.contains(u'F')};
}

// Logs every event and every repaint of the widget's button into log.
inline void Record(styler::StylerButtonWidget& widget, QStringList& log, const QString& prefix = QString())
{
    StylerButton& b = widget.Button();
    auto& e = b.Events;
    // Every line gets the prefix, so two buttons recording into one log can be told apart.
    const auto add = [&log, prefix](const QString& line) { log << prefix + line; };
    e.Click = [add] { add("Click"); };
    e.DoubleClick = [add] { add("DoubleClick"); };
    e.KeyDown = [add](std::int16_t& k, std::int16_t& s) { add(QStringLiteral("KeyDown %1 %2").arg(k).arg(s)); };
    e.KeyPress = [add](std::int16_t& k) { add(QStringLiteral("KeyPress %1").arg(k)); };
    e.KeyUp = [add](std::int16_t& k, std::int16_t& s) { add(QStringLiteral("KeyUp %1 %2").arg(k).arg(s)); };
    const auto mouse = [add](const char* name) {
        return [add, name](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
            // x and y arrive as float and are formatted through QString::arg, so 10.0 prints as
            // "10", as the tests' expected lines show.
            add(QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(button).arg(shift).arg(x).arg(y));
        };
    };
    e.MouseDown = mouse("MouseDown");
    e.MouseMove = mouse("MouseMove");
    e.MouseUp = mouse("MouseUp");
    e.MouseEnters = [add](std::int32_t x, std::int32_t y) { add(QStringLiteral("MouseEnters %1 %2").arg(x).arg(y)); };
    e.MouseLeaves = [add](std::int32_t x, std::int32_t y) { add(QStringLiteral("MouseLeaves %1 %2").arg(x).arg(y)); };
    QObject::connect(&widget, &styler::StylerButtonWidget::repainting, &widget,
                     [add, &b] { add("repaint " + FlagText(b.Flags())); });
}

class RecordingMessageBox final : public platform::MessageBoxService {
public:
    explicit RecordingMessageBox(QStringList& log) : log_(log) {}
    void MsgBox(const QString& prompt) override { log_ << "MsgBox " + prompt; }

private:
    QStringList& log_;
};

} // namespace live
