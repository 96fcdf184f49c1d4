// A state look is drawn without the base recipe under it (see ThemeBlock.cpp).
#include <QtTest/QtTest>

#include "platform/surface/PictureHolder.h"
#include "platform/surface/Surface.h"
#include "stylerbutton/paint/Recipe.h"
#include "stylerbutton/paint/Theme1.h"
#include "stylerbutton/paint/Theme2.h"
#include "stylerbutton/paint/Theme3.h"

class StateRecipesTest : public QObject {
    Q_OBJECT

private slots:
    void stateRecipeReplacesBase_data();
    void stateRecipeReplacesBase();
};

// The block draws a state recipe without the base under it. That is only sound if
// the state recipe paints every pixel the base painted and leaves the same pen,
// background and work rectangle: compare both ways on a noisy surface, for sizes
// where steps fail or clip and for corner sizes up to larger than the button.
void StateRecipesTest::stateRecipeReplacesBase_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("state");   // 2 hover, 3 focused, 4 pressed
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rounded");
    const QSize sizes[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {7, 8}, {8, 9}, {20, 9}, {75, 25}, {77, 27}, {113, 33}};
    for (int theme = 1; theme <= 3; ++theme)
        for (int state = 2; state <= 4; ++state)
            for (QSize size : sizes)
                for (int rounded : {1, 5, 40})
                    QTest::addRow("theme %d, state %d, %dx%d, R %d", theme, state, size.width(), size.height(), rounded)
                        << theme << state << size << rounded;
}

void StateRecipesTest::stateRecipeReplacesBase()
{
    QFETCH(int, theme);
    QFETCH(int, state);
    QFETCH(QSize, size);
    QFETCH(int, rounded);
    const styler::paint::ThemeRecipes& recipes = theme == 1   ? styler::paint::Theme1::Recipes()
                                                 : theme == 2 ? styler::paint::Theme2::Recipes()
                                                              : styler::paint::Theme3::Recipes();
    auto* stateRecipe = state == 2 ? recipes.Hover : state == 3 ? recipes.Focused : recipes.Pressed;
    styler::paint::Look look;
    look.R = rounded;

    struct Side {
        platform::Surface surface;
        platform::Rect workRect;
        platform::PictureHolder icon{0}, dis{0};
        explicit Side(QSize s) : surface(s.width(), s.height())
        {
            surface.SetBackColor(platform::RGB(1, 2, 3));
            surface.SetForeColor(platform::RGB(4, 5, 6));
            QImage& image = surface.Image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256));
        }
    };
    Side full(size), alone(size);
    styler::paint::Recipe withBase(full.surface, full.workRect, full.icon, full.dis, look);
    recipes.Base(withBase);
    stateRecipe(withBase);
    styler::paint::Recipe withoutBase(alone.surface, alone.workRect, alone.icon, alone.dis, look);
    stateRecipe(withoutBase);

    QCOMPARE(alone.surface.Image(), full.surface.Image());
    QCOMPARE(alone.surface.BackColor(), full.surface.BackColor());
    QCOMPARE(alone.surface.ForeColor(), full.surface.ForeColor());
    QVERIFY(alone.workRect == full.workRect);
}

QTEST_MAIN(StateRecipesTest)
#include "tst_staterecipes.moc"
