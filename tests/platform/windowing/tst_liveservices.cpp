// Which windowing service a live program gets, from the platform it runs on.
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "platform/windowing/EnterLeaveWindowing.h"
#include "platform/windowing/LiveServices.h"
#include "platform/windowing/LiveWindowing.h"
#include "platform/windowing/ScriptedWindowing.h"

using platform::PointerSource;

Q_DECLARE_METATYPE(PointerSource)

class LiveServicesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { platform::InstallWindowing(nullptr); }
    void sourceOfPlatform_data();
    void sourceOfPlatform();
    void installsTheServiceOfThisPlatform();
    void keepsAServiceInstalledFirst();
};

void LiveServicesTest::sourceOfPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<PointerSource>("source");

    // A wrong answer for X would leave X on a service that never hears the pointer outside
    // our windows; one for Wayland, on a query Wayland does not answer.
    QTest::newRow("X") << "xcb" << PointerSource::ScreenQuery;
    QTest::newRow("Windows") << "windows" << PointerSource::ScreenQuery;
    QTest::newRow("macOS") << "cocoa" << PointerSource::ScreenQuery;
    QTest::newRow("Wayland") << "wayland" << PointerSource::EnterLeaveReports;
    QTest::newRow("Wayland over EGL") << "wayland-egl" << PointerSource::EnterLeaveReports;
    QTest::newRow("offscreen: no pointer to ask after") << "offscreen" << PointerSource::EnterLeaveReports;
    QTest::newRow("a platform not known") << "someday" << PointerSource::EnterLeaveReports;
    QTest::newRow("a name that only starts like X's") << "xcb-gl" << PointerSource::EnterLeaveReports;
    QTest::newRow("no name") << "" << PointerSource::EnterLeaveReports;
}

void LiveServicesTest::sourceOfPlatform()
{
    QFETCH(QString, platform);
    QFETCH(PointerSource, source);
    QCOMPARE(platform::PointerSourceOf(platform), source);
}

void LiveServicesTest::installsTheServiceOfThisPlatform()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    platform::InstallLiveServicesIfNone();
    auto* installed = dynamic_cast<platform::EnterLeaveWindowing*>(&platform::CurrentWindowing());
    QVERIFY(installed);
    // Listening already, so a window shown from now on is heard entered.
    QVERIFY(installed->ParkUntilChange([] {}));
}

void LiveServicesTest::keepsAServiceInstalledFirst()
{
    platform::ScriptedWindowing scripted;
    platform::InstallWindowing(&scripted);
    platform::InstallLiveServicesIfNone();
    QCOMPARE(&platform::CurrentWindowing(), &scripted);
}

QTEST_MAIN(LiveServicesTest)
#include "tst_liveservices.moc"
