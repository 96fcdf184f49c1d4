/*
 * Drives StylerButtonWidget only through Qt's meta-object system and its signals, and reaches into
 * the model with Button() only to inspect flags, font and the face image. Each test builds its own
 * widget, sometimes inside a parent window, and counts emissions with QSignalSpy. The tests cover
 * the order and flags of the properties, writing, reading and resetting them, and the extra NOTIFY
 * signals for values that setters change as side effects. They also cover how the button's own
 * enabled and font properties sit alongside QWidget's, and when clicked fires for mouse and
 * keyboard input.
 */
#include <QtCore/QMetaProperty>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "stylerbutton/widget/StylerButtonWidget.h"

using styler::StylerButtonWidget;

// The button as a Qt developer reaches it: through the property system alone.
class QtPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void propertiesInTheDesignOrder();
    void roundTripAndReset_data();
    void roundTripAndReset();
    void sideEffectsSignalTheirProperties();
    void enabledKeepsFocusAndFollowsTheParent();
    void disabledParentDisablesTheLook();
    void fontStaysInStep();
    void clickedOncePerClick();
    void referenceArgumentsComeBack();
    void outOfRangeOffsetsAreClamped();
};

namespace {

// A small, solid green, non-null pixmap, used as an icon value that differs from the empty
// default.
QPixmap Icon()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    return QPixmap::fromImage(image);
}

// An unknown name makes indexOfProperty return -1, which yields an invalid QMetaProperty.
QMetaProperty PropertyOf(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    return meta->property(meta->indexOfProperty(name));
}

// Pixmaps are compared through QImage's pixel equality; other types use QVariant's ==. Only a's
// type is checked, so a pixmap should be passed as a.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.metaType() == QMetaType::fromType<QPixmap>())
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

} // namespace

void QtPropertiesTest::propertiesInTheDesignOrder()
{
    StylerButtonWidget button;
    const QMetaObject* meta = button.metaObject();
    QStringList names;
    // Starting at propertyOffset() skips the properties inherited from QObject and QWidget,
    // leaving only the 19 the button declares.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(names, (QStringList{"captionAlignment", "iconAlignment", "caption", "foreColor", "captionDisableColor",
                                 "captionEffectColor", "captionEffect", "captionOffsetX", "captionOffsetY",
                                 "shadowOffsetX", "shadowOffsetY", "iconDisableColor", "theme", "focusDottedRect",
                                 "enabled", "font", "iconTransparentColour", "icon", "roundedValue"}));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The property's name is printed when it lacks RESET, NOTIFY or WRITE.
        QVERIFY2(property.isResettable() && property.hasNotifySignal() && property.isWritable(), property.name());
    }
    // "enabled" and "font" are the button's own, found before QWidget's.
    QCOMPARE(meta->indexOfProperty("enabled"), meta->propertyOffset() + 14);
    // 14 and 15 are the positions of enabled and font in the list above. indexOfProperty searches
    // from the most derived class upward, so QWidget's properties of the same names are never
    // reached.
    QCOMPARE(meta->indexOfProperty("font"), meta->propertyOffset() + 15);
}

void QtPropertiesTest::roundTripAndReset_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("defaultValue");

    using W = StylerButtonWidget;
    QTest::newRow("captionAlignment") << QByteArray("captionAlignment") << QVariant::fromValue(W::AlignRightBottom)
                                      << QVariant::fromValue(W::AlignCenter);
    QTest::newRow("iconAlignment") << QByteArray("iconAlignment") << QVariant::fromValue(W::IconRight)
                                   << QVariant::fromValue(W::IconLeft);
    // The reset value "b1" is the object name the test sets before reading the property, so a
    // reset caption follows objectName.
    QTest::newRow("caption") << QByteArray("caption") << QVariant(QStringLiteral("解析")) << QVariant(QStringLiteral("b1"));
    QTest::newRow("foreColor") << QByteArray("foreColor") << QVariant(QColor(1, 2, 3)) << QVariant(QColor(0, 0, 0));
    QTest::newRow("captionDisableColor") << QByteArray("captionDisableColor") << QVariant(QColor(183, 182, 186))
                                         << QVariant(QColor(212, 212, 212));
    QTest::newRow("captionEffectColor") << QByteArray("captionEffectColor") << QVariant(QColor(200, 200, 200))
                                        << QVariant(QColor(255, 255, 255));
    QTest::newRow("captionEffect") << QByteArray("captionEffect") << QVariant::fromValue(W::Shadow)
                                   << QVariant::fromValue(W::Plain);
    QTest::newRow("captionOffsetX") << QByteArray("captionOffsetX") << QVariant(-7) << QVariant(0);
    QTest::newRow("captionOffsetY") << QByteArray("captionOffsetY") << QVariant(9) << QVariant(0);
    QTest::newRow("shadowOffsetX") << QByteArray("shadowOffsetX") << QVariant(4) << QVariant(2);
    QTest::newRow("shadowOffsetY") << QByteArray("shadowOffsetY") << QVariant(-1) << QVariant(2);
    QTest::newRow("iconDisableColor") << QByteArray("iconDisableColor") << QVariant(QColor(178, 178, 178))
                                      << QVariant(QColor(212, 212, 212));
    QTest::newRow("theme") << QByteArray("theme") << QVariant::fromValue(W::Theme3) << QVariant::fromValue(W::Theme1);
    // A theme value beyond the named ones is stored and read back unchanged.
    QTest::newRow("theme beyond the three") << QByteArray("theme") << QVariant::fromValue(W::Theme(4))
                                            << QVariant::fromValue(W::Theme1);
    QTest::newRow("focusDottedRect") << QByteArray("focusDottedRect") << QVariant(false) << QVariant(true);
    QTest::newRow("enabled") << QByteArray("enabled") << QVariant(false) << QVariant(true);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSizeF(12);
    font.setBold(true);
    // An invalid default means reset must return the value read before the first write. See the
    // check after reset below.
    QTest::newRow("font") << QByteArray("font") << QVariant(font) << QVariant();   // the ambient font
    QTest::newRow("iconTransparentColour") << QByteArray("iconTransparentColour") << QVariant(QColor(0, 255, 0))
                                           << QVariant(QColor(255, 0, 255));
    // Resetting the icon gives a null QPixmap.
    QTest::newRow("icon") << QByteArray("icon") << QVariant(Icon()) << QVariant(QPixmap());
    QTest::newRow("roundedValue") << QByteArray("roundedValue") << QVariant(12) << QVariant(5);
}

// Each property: written and read back through QObject, one NOTIFY and one repaint per
// write (also of an unchanged value), and RESET gives a new button's value.
void QtPropertiesTest::roundTripAndReset()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, defaultValue);

    StylerButtonWidget button;
    // Set before initial is read, so a caption reset to "b1" has something to match.
    button.setObjectName(QStringLiteral("b1"));
    const QVariant initial = button.property(name);
    const QMetaProperty property = PropertyOf(button, name);
    // Each row spies on the NOTIFY signal of its own property, found through the meta-object.
    QSignalSpy notified(&button, property.notifySignal());
    QSignalSpy repaints(&button, &StylerButtonWidget::repainting);
    QSignalSpy changed(&button, &StylerButtonWidget::propertyChanged);

    QVERIFY(button.setProperty(name, value));
    QVERIFY2(SameValue(button.property(name), value), qPrintable(button.property(name).toString()));
    QCOMPARE(notified.size(), 1);
    QCOMPARE(repaints.size(), 1);
    QCOMPARE(changed.size(), 1);
    // The model's names are PascalCase and the Qt names camelCase ("CaptionAlignment" against
    // "captionAlignment"), so both are lowered before comparing.
    QCOMPARE(changed[0][0].toString().toLower(), QString::fromLatin1(name).toLower());

    QVERIFY(button.setProperty(name, value));   // unchanged: the same beats again
    QCOMPARE(notified.size(), 2);
    QCOMPARE(repaints.size(), 2);

    QVERIFY(property.reset(&button));
    // A reset also repaints once, making three repaints in all.
    QVERIFY(SameValue(button.property(name), defaultValue.isValid() ? defaultValue : initial));
    QCOMPARE(repaints.size(), 3);
}

// Setting the alignment resets the offsets, and a theme on a disabled button sets its
// disable colours: Qt is told of those too.
void QtPropertiesTest::sideEffectsSignalTheirProperties()
{
    StylerButtonWidget button;
    // Set before the spy exists, so only the change caused by the alignment is counted.
    button.setProperty("captionOffsetX", 5);
    QSignalSpy offsetX(&button, &StylerButtonWidget::captionOffsetXChanged);
    button.setProperty("captionAlignment", QVariant::fromValue(StylerButtonWidget::AlignLeftTop));
    QCOMPARE(button.property("captionOffsetX").toInt(), 0);
    QCOMPARE(offsetX.size(), 1);

    // Disabled first, because a theme writes its disable colours only on a disabled button.
    // 154,182,200 and 161,189,207 are the theme 2 values the model tests expect.
    button.setProperty("enabled", false);
    QSignalSpy disable(&button, &StylerButtonWidget::captionDisableColorChanged);
    button.setProperty("theme", QVariant::fromValue(StylerButtonWidget::Theme2));
    QCOMPARE(button.property("captionDisableColor").value<QColor>(), QColor(154, 182, 200));
    QCOMPARE(button.property("iconDisableColor").value<QColor>(), QColor(161, 189, 207));
    // Exactly one captionDisableColorChanged for a theme that changed it as a side effect.
    QCOMPARE(disable.size(), 1);
}

void QtPropertiesTest::enabledKeepsFocusAndFollowsTheParent()
{
    QWidget window;
    auto* button = new StylerButtonWidget(&window);
    auto* other = new QWidget(&window);
    // A second focusable widget in the window, so focus has somewhere else it could be. The window
    // is shown so that focus can actually move.
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    button->setProperty("enabled", false);
    // The enabled property does not disable the QWidget, so the button still takes focus and
    // receives input.
    QVERIFY(button->QWidget::isEnabled());   // its window stays enabled
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    // The model's HasFocus flag follows Qt's focus.
    QVERIFY(button->Button().Flags().HasFocus);
    QSignalSpy clicks(button, &StylerButtonWidget::clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.size(), 0);   // a disabled button ignores clicks

}

// Disabled from outside: the look is the disabled one, the property unchanged, and
// the button's own value comes back when Qt enables it again.
void QtPropertiesTest::disabledParentDisablesTheLook()
{
    QWidget window;
    auto* button = new StylerButtonWidget(&window);
    // Copies are needed because the surface image is redrawn in place on each repaint.
    const QImage enabledFace = button->Button().Surface().Image().copy();
    button->setProperty("enabled", false);
    const QImage disabledFace = button->Button().Surface().Image().copy();
    QVERIFY(disabledFace != enabledFace);
    button->setProperty("enabled", true);

    // Disabling the parent disables the child in Qt. The button then shows the disabled face while
    // its own property stays true, and the enabled face returns with the parent.
    window.setEnabled(false);
    QCOMPARE(button->property("enabled").toBool(), true);
    QCOMPARE(button->Button().Surface().Image(), disabledFace);
    window.setEnabled(true);
    QCOMPARE(button->Button().Surface().Image(), enabledFace);
}

void QtPropertiesTest::fontStaysInStep()
{
    QWidget parent;
    StylerButtonWidget* button = new StylerButtonWidget(&parent);
    QSignalSpy repaints(button, &StylerButtonWidget::repainting);

    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPointSizeF(11);
    // QWidget::setFont is not virtual, so this call bypasses the widget's own setter; the model
    // still takes the new name and point size.
    button->QWidget::setFont(font);   // through a QWidget pointer
    QCOMPARE(repaints.size(), 1);
    QCOMPARE(button->Button().Font()->Name, QStringLiteral("Noto Serif CJK SC"));
    QCOMPARE(button->Button().Font()->Size, 11.0);

    font.setPointSizeF(13);
    // A write through the property also updates QWidget::font, so the two stay equal in both
    // directions.
    button->setProperty("font", font);   // through the property
    QCOMPARE(repaints.size(), 2);
    QCOMPARE(button->QWidget::font().pointSizeF(), 13.0);

    // A parent's font no longer reaches a button whose font was set.
    parent.setFont(QFont(QStringLiteral("Tahoma"), 20));
    QCOMPARE(button->Button().Font()->Size, 13.0);
    // No repaint either, since the font did not change.
    QCOMPARE(repaints.size(), 2);
}

void QtPropertiesTest::clickedOncePerClick()
{
    StylerButtonWidget button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &StylerButtonWidget::clicked);
    // Only the left button clicks; the right click below leaves the count at 1.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.size(), 1);
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.size(), 1);
    // Key events reach the focus widget only in the active window, so the window is activated and
    // waited for first.
    QApplication::setActiveWindow(&button);
    QVERIFY(QTest::qWaitForWindowActive(&button));
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);   // the pressed look while held, no click
    QCOMPARE(clicks.size(), 1);
    // Return clicks at once, unlike Space.
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(clicks.size(), 2);
}

// A handler connected directly changes the arguments the button reads again: Enter's
// character set to 0 by keyPress is no click.
void QtPropertiesTest::referenceArgumentsComeBack()
{
    StylerButtonWidget button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.setFocus();
    QSignalSpy clicks(&button, &StylerButtonWidget::clicked);
    // A baseline: without a handler, Return gives one click.
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);
    // A direct connection runs the lambda inside the emit, so its write to the qint16 reference is
    // what the button reads afterwards. The character is zeroed, and the second Return gives no
    // click.
    connect(&button, &StylerButtonWidget::keyPress, &button, [](qint16& keyAscii) { keyAscii = 0; },
            Qt::DirectConnection);
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);
}

void QtPropertiesTest::outOfRangeOffsetsAreClamped()
{
    StylerButtonWidget button;
    // 40000 is beyond the 16-bit range and is clamped to 32767, and -40000 to -32768. The render
    // tool rejects such values instead.
    button.setProperty("captionOffsetX", 40000);
    QCOMPARE(button.property("captionOffsetX").toInt(), 32767);
    button.setProperty("shadowOffsetY", -40000);
    QCOMPARE(button.property("shadowOffsetY").toInt(), -32768);
}

// QTEST_MAIN creates a QApplication here, as the tests show widgets.
QTEST_MAIN(QtPropertiesTest)
#include "tst_qtproperties.moc"
