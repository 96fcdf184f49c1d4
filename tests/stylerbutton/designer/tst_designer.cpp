/*
 * Loads the Designer plugin by path and checks what it tells Designer, then checks that the widget
 * it creates is in design mode and repaints when a property is edited. It then builds a two-button
 * form through QUiLoader, using the same plugin directory, and compares each button against a new
 * one. ChangedProperties walks only the properties StylerButtonWidget itself declares, so each
 * form button must differ from a new button in exactly the properties its XML sets. The plugin is
 * loaded once in initTestCase, and every later test uses that instance.
 */
#include <QtCore/QBuffer>
#include <QtCore/QMetaProperty>
#include <QtCore/QPluginLoader>
#include <QtTest/QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtUiTools/QUiLoader>
#include <QtWidgets/QApplication>

#include "stylerbutton/widget/StylerButtonWidget.h"

using styler::StylerButtonWidget;

// The button in Qt's form tools: the Designer plugin as Designer loads it, and a form
// as QUiLoader builds it (through the same plugin). Links the shared library only, as
// Designer and a program using the package do.
class DesignerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pluginDescribesTheButton();
    void pluginWidgetIsInDesignMode();
    void formLoadsWithOnlyItsChangedProperties();

private:
    // Set once in initTestCase; QPluginLoader does not unload a plugin when the loader object is
    // destroyed, so the instance outlives the local loader.
    QDesignerCustomWidgetInterface* plugin_ = nullptr;
};

namespace {

// Geometry is set on both buttons but is QWidget's property, so it never shows in
// ChangedProperties; "enabled" here is the button's own property.
const char* const kForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <widget class="styler::StylerButtonWidget" name="first">
   <property name="geometry"><rect><x>0</x><y>0</y><width>113</width><height>33</height></rect></property>
   <property name="caption"><string>解析</string></property>
   <property name="theme"><enum>styler::StylerButtonWidget::Theme3</enum></property>
  </widget>
  <widget class="styler::StylerButtonWidget" name="second">
   <property name="geometry"><rect><x>0</x><y>40</y><width>75</width><height>25</height></rect></property>
   <property name="caption"><string>Go</string></property>
   <property name="captionEffect"><enum>styler::StylerButtonWidget::Shadow</enum></property>
   <property name="enabled"><bool>false</bool></property>
  </widget>
 </widget>
</ui>
)";

// The properties of a button that differ from a new one's.
QStringList ChangedProperties(const QObject& button)
{
    // The new button carries the inspected one's object name before its caption is reset, so the
    // caption it is compared with is the reset value under that name.
    StylerButtonWidget fresh;
    fresh.setObjectName(button.objectName());
    fresh.resetCaption();
    QStringList changed;
    const QMetaObject* meta = &StylerButtonWidget::staticMetaObject;
    // Starting at propertyOffset skips the QObject and QWidget properties, such as geometry,
    // leaving only those StylerButtonWidget declares.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant a = property.read(&button), b = property.read(&fresh);
        // Pixmap properties are compared through their images, that is by pixels; every other type
        // uses QVariant equality.
        const bool same = property.metaType() == QMetaType::fromType<QPixmap>()
                              ? a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage()
                              : a == b;
        if (!same)
            changed << QString::fromLatin1(property.name());
    }
    return changed;
}

} // namespace

void DesignerTest::initTestCase()
{
    // The macro must hold the plugin's file path when this test is compiled; a failed load reports
    // the loader's own error text.
    QPluginLoader loader(QStringLiteral(STYLERBUTTON_DESIGNER_PLUGIN));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    plugin_ = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    QVERIFY(plugin_);
}

void DesignerTest::pluginDescribesTheButton()
{
    QCOMPARE(plugin_->name(), QStringLiteral("styler::StylerButtonWidget"));
    QCOMPARE(plugin_->group(), QStringLiteral("Styler Buttons"));
    QCOMPARE(plugin_->includeFile(), QStringLiteral("StylerButton/StylerButtonWidget.h"));
    QVERIFY(!plugin_->toolTip().isEmpty());
    QVERIFY(!plugin_->icon().isNull());
    QVERIFY(!plugin_->isContainer());
    const QString xml = plugin_->domXml();
    // The default widget Designer drops is named stylerButton and is 113 wide, the same width as
    // the first button in kForm.
    QVERIFY(xml.contains(QStringLiteral("<widget class=\"styler::StylerButtonWidget\" name=\"stylerButton\">")));
    QVERIFY(xml.contains(QStringLiteral("<width>113</width>")));
}

void DesignerTest::pluginWidgetIsInDesignMode()
{
    QWidget form;
    auto* button = qobject_cast<StylerButtonWidget*>(plugin_->createWidget(&form));
    QVERIFY(button);
    QVERIFY(!button->userMode());
    // A designer widget must neither run nor arm the hover poll.
    QVERIFY(!button->Button().tmrCheck().Enabled());   // no hover poll in a designer
    QVERIFY(!button->Button().tmrCheck().Armed());
    // It repaints as a property is edited.
    QSignalSpy repaints(button, &StylerButtonWidget::repainting);
    // Goes through the meta-object, as Designer's property editor does; exactly one repainting
    // signal must follow.
    button->setProperty("theme", QVariant::fromValue(StylerButtonWidget::Theme2));
    QCOMPARE(repaints.size(), 1);
}

void DesignerTest::formLoadsWithOnlyItsChangedProperties()
{
    QUiLoader loader;
    // Only the plugin directory named at compile time is searched, so the widget comes from the
    // plugin under test.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(STYLERBUTTON_DESIGNER_PLUGIN_DIR));
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("styler::StylerButtonWidget")));
    QByteArray xml(kForm);
    QBuffer buffer(&xml);
    // QUiLoader hands the caller ownership of the top-level form, and its children are destroyed
    // with it.
    std::unique_ptr<QWidget> form(loader.load(&buffer));
    QVERIFY2(form, qPrintable(loader.errorString()));

    auto* first = form->findChild<StylerButtonWidget*>(QStringLiteral("first"));
    auto* second = form->findChild<StylerButtonWidget*>(QStringLiteral("second"));
    QVERIFY(first && second);
    QCOMPARE(ChangedProperties(*first), (QStringList{"caption", "theme"}));
    QCOMPARE(ChangedProperties(*second), (QStringList{"caption", "captionEffect", "enabled"}));
    QCOMPARE(first->theme(), StylerButtonWidget::Theme3);
    QCOMPARE(second->captionEffect(), StylerButtonWidget::Shadow);
    QVERIFY(!second->isEnabled());
    // Setting the button's enabled property to false leaves the QWidget itself enabled.
    QVERIFY(second->QWidget::isEnabled());   // the window of a disabled button stays enabled
    QCOMPARE(first->size(), QSize(113, 33));

    // The same face as a button given the same properties in code.
    StylerButtonWidget inCode;
    // Matches the 113×33 geometry of "first" in kForm, so the two surfaces have the same size and
    // can be compared pixel for pixel.
    inCode.resize(113, 33);
    inCode.setCaption(QStringLiteral("解析"));
    inCode.setTheme(StylerButtonWidget::Theme3);
    QCOMPARE(first->Button().Surface().Image(), inCode.Button().Surface().Image());
}

QTEST_MAIN(DesignerTest)
#include "tst_designer.moc"
