#include "stylerbutton/designer/StylerButtonDesignerPlugin.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <StylerButton/StylerButtonWidget.h>

namespace styler {

namespace {

// The widget box's icon: the button's own face, Theme 3, at 32 × 32.
QIcon FaceIcon()
{
    StylerButtonWidget button;
    button.setUserMode(false);
    button.setTheme(StylerButtonWidget::Theme3);
    button.setCaption(QString());
    button.resize(32, 32);
    return QIcon(button.grab());
}

} // namespace

StylerButtonDesignerPlugin::StylerButtonDesignerPlugin(QObject* parent)
    : QObject(parent)
{
}

QString StylerButtonDesignerPlugin::name() const
{
    return QStringLiteral("styler::StylerButtonWidget");
}

QString StylerButtonDesignerPlugin::group() const
{
    return QStringLiteral("Styler Buttons");
}

QString StylerButtonDesignerPlugin::toolTip() const
{
    return QStringLiteral("A themed push button in three themes and five looks");
}

QString StylerButtonDesignerPlugin::whatsThis() const
{
    return QStringLiteral("StylerButtonWidget: an owner-drawn push button with a rounded outline, an optional icon "
                          "and a caption in nine positions with five text effects.");
}

QString StylerButtonDesignerPlugin::includeFile() const
{
    return QStringLiteral("StylerButton/StylerButtonWidget.h");
}

QIcon StylerButtonDesignerPlugin::icon() const
{
    return FaceIcon();
}

// A new button on a form: the size of the tool's own buttons and a caption to
// replace; every other property at its default, so the form stores none of them.
QString StylerButtonDesignerPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="styler::StylerButtonWidget" name="stylerButton">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>113</width><height>33</height></rect>
  </property>
  <property name="caption">
   <string>StylerButton</string>
  </property>
 </widget>
</ui>
)");
}

QWidget* StylerButtonDesignerPlugin::createWidget(QWidget* parent)
{
    auto* button = new StylerButtonWidget(parent);
    button->setUserMode(false);
    return button;
}

} // namespace styler
