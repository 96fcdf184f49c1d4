#include "app/veskar-helper/Buttons.h"

#include <memory>

#include "platform/store/DesignFile.h"
#include "platform/text/Font.h"
#include "stylerbutton/widget/StylerButtonWidget.h"

namespace veskar {

ButtonFactory MakeCommandButtons()
{
    return MakeCommandButtons(QString::fromLatin1(kForm1DesignPath));
}

ButtonFactory MakeCommandButtons(const QString& designPath, const platform::WarningSink& sink)
{
    // Shared: the factory is copied with the window's services, the design is read once.
    auto design = std::make_shared<const platform::Design>(platform::DesignFile::Load(designPath, sink));
    return [design, designPath, sink](QWidget* parent, const QString& name, std::function<void()> onClick) -> QWidget* {
        auto* widget = new styler::StylerButtonWidget(name, parent);
        // The window's font, for whatever the saved state leaves to the host.
        widget->SetAmbientFont(platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134));
        if (const platform::DesignControl* control = design->Find(name)) {
            widget->LoadDesign(*control);
        } else {
            sink(QStringLiteral("%1: the design has no [%2]; it starts as a new button").arg(designPath, name));
            widget->InitNew();
        }
        QObject::connect(widget, &styler::StylerButtonWidget::clicked, widget, std::move(onClick));
        return widget;
    };
}

} // namespace veskar
