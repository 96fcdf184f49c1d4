#include "app/window/Form1.h"

#include <limits>

#include <QtCore/QEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "app/assets/Assets.h"
#include "app/lookup/CleanLookupText.h"
#include "app/lookup/LookupUrl.h"
#include "app/lookup/WireUrl.h"
#include "platform/text/Font.h"
#include "app/window/BannerLink.h"
#include "app/window/DesignLabel.h"
#include "app/window/FrameAccessible.h"
#include "app/window/Form1Texts.h"
#include "app/window/ResultBoxAddresses.h"

namespace veskar {

namespace {

// The maker's site: help, version and home pages.
constexpr auto kSiteHost = "www.morlavin.com";

constexpr QSize kClientSize(911, 559);

// The result box lays its text out whole, in the window's thread: up to this many
// characters that takes a fraction of a second. A real answer is a few thousand.
constexpr qsizetype kMaxResultLength = qsizetype{1} << 20;

// Longer results wrap anywhere instead of at word boundaries (see the extract action).
constexpr qsizetype kWordWrapLimit = qsizetype{1} << 16;

QFont DesignFont(const char16_t* face, double points)
{
    // Weight 400, character set 134 (GB2312) for every font of the window.
    return platform::ToQFont(*platform::MakeFont(QString::fromUtf16(face), points, 400, 134));
}

// Labels wrap their text to their width, left-aligned, from the top.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font)
{
    auto* label = new DesignLabel(text, parent);
    label->setFont(font);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QWidget* MakePlainButton(QWidget* parent, const QString& name, std::function<void()> onClick)
{
    const QString caption = name == QLatin1String("StylerButton1") ? Form1Texts::LookupCaption()
                                                                    : Form1Texts::ExtractCaption();
    auto* button = new QPushButton(caption, parent);
    QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

// An address in a message: at most 160 bytes of it, and its size when it is longer.
QString ShortenedAddress(const QString& address)
{
    constexpr qsizetype kShown = 160;
    const QByteArray bytes = address.toUtf8();
    if (bytes.size() <= kShown)
        return address;
    qsizetype cut = kShown;
    while (cut > 0 && (quint8(bytes[cut]) & 0xC0) == 0x80)
        --cut;   // never half a character
    return QString::fromUtf8(bytes.left(cut)) + QStringLiteral("...（共 %1 字节）").arg(bytes.size());
}

bool IsClick(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A click is a left press and release inside the control.
    return mouse->button() == Qt::LeftButton && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
}

} // namespace

Form1Hosts Form1Hosts::Default()
{
    return {QString::fromUtf8(kServiceHost.data(), qsizetype(kServiceHost.size())), QString::fromLatin1(kSiteHost)};
}

Form1::Form1(Form1Hosts hosts, Form1Services services, QWidget* parent)
    : QWidget(parent), hosts_(std::move(hosts)), services_(std::move(services))
{
    if (!services_.makeButton)
        services_.makeButton = MakePlainButton;
    if (!services_.openUrl)
        services_.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    if (!services_.showMessage)
        services_.showMessage = [](QWidget* parent, const QString& title, const QString& text) {
            QMessageBox::warning(parent, title, text);
        };

    setObjectName(QStringLiteral("Form1"));
    InstallFrameAccessibility();
    InstallBannerAccessibility();
    setWindowTitle(Form1Texts::Caption());
    setWindowIcon(assets::WindowIcon());
    setFont(DesignFont(u"微软雅黑", 9));
    resize(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kClientSize.width() / 2, kClientSize.height() / 2));

    // The pages are asked for before the rest of the window is built, and load in the
    // browsers' own processes meanwhile; Form_Load reaches no other control.
    CreateBrowsers();
    Form_Load();
    CreateControls();
    SetTabOrder();
    Timer1.setInterval(0);
    Text1->setFocus();
}

Form1::~Form1() = default;

void Form1::CreateBrowsers()
{
    // Pixels at 15 twips each; nothing is laid out, so nothing moves when the window resizes.
    WebBrowser1 = new platform::WebBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(16, 136, 665, 129);

    WebBrowser2 = new platform::WebBrowser(this);
    WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
    WebBrowser2->setGeometry(704, 32, 193, 457);

    WebBrowser3 = new platform::WebBrowser(this);
    WebBrowser3->setObjectName(QStringLiteral("WebBrowser3"));
    WebBrowser3->setGeometry(704, 496, 193, 57);

    for (QWidget* browser : {WebBrowser1, WebBrowser2, WebBrowser3})
        browser->installEventFilter(this);
    connect(WebBrowser1, &platform::WebBrowser::DownloadComplete, this, &Form1::WebBrowser1_DownloadComplete);
    connect(WebBrowser3, &platform::WebBrowser::DownloadComplete, this, &Form1::WebBrowser3_DownloadComplete);

    // A renderer that dies leaves a grey pane: say so in it. The side pages come back at
    // once; the lookup page comes back with the next lookup, which the user starts.
    connect(WebBrowser1, &platform::WebBrowser::RendererGone, this,
            [this] { WebBrowser1->ShowNotice(Form1Texts::LookupPaneGone()); });
    for (platform::WebBrowser* pane : {WebBrowser2, WebBrowser3}) {
        connect(pane, &platform::WebBrowser::RendererGone, this, [pane] {
            pane->ShowNotice(Form1Texts::PaneReloading());
            QTimer::singleShot(0, pane, [pane] { pane->reload(); });
        });
    }
}

void Form1::CreateControls()
{
    // Placed as the browsers are.
    Text1 = new QLineEdit(Form1Texts::InitialPickCode(), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(200, 48, 105, 25);
    // The code goes out unchecked, whatever its length; a line edit would cut it at 32767.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text1->installEventFilter(this);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(16, 280, 668, 137);
    Text2->setFont(DesignFont(u"宋体", 9));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setTabChangesFocus(true);
    AddDownloadAddressActions(Text2);

    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QString::fromStdString(FilePagePrefix(hosts_.serviceHost.toStdString())), {32, 48, 169, 25},
                       DesignFont(u"微软雅黑", 12));
    Label2 = MakeLabel(this, QStringLiteral("Label2"), Form1Texts::Label2(), {32, 16, 289, 25},
                       DesignFont(u"微软雅黑", 10.5));
    Label3 = MakeLabel(this, QStringLiteral("Label3"), Form1Texts::Label3(), {320, 16, 345, 113}, font());
    Label4 = MakeLabel(this, QStringLiteral("Label4"), Form1Texts::Label4(), {456, 464, 233, 73}, font());

    Label6 = MakeLabel(this, QStringLiteral("Label6"), Form1Texts::Label6(), {712, 8, 81, 17}, font());

    StylerButton1 = services_.makeButton(this, QStringLiteral("StylerButton1"), [this] { StylerButton1_Click(); });
    StylerButton1->setObjectName(QStringLiteral("StylerButton1"));
    StylerButton1->setGeometry(48, 88, 113, 33);
    StylerButton2 = services_.makeButton(this, QStringLiteral("StylerButton2"), [this] { StylerButton2_Click(); });
    StylerButton2->setObjectName(QStringLiteral("StylerButton2"));
    StylerButton2->setGeometry(176, 88, 113, 33);

    // A single-line box, only taller: its text sits at the top like the others'.
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(240, 456, 201, 89);
    Text3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label7 = MakeLabel(this, QStringLiteral("Label7"), Form1Texts::Label7(), {240, 432, 81, 17}, font());

    auto* banner = new BannerLink(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setPixmap(assets::Banner());
    banner->setGeometry(16, 432, 200, 112);
    banner->SetDescription(Form1Texts::BannerName(HomePage()));
    connect(banner, &BannerLink::activated, this, &Form1::Image1_Click);
    Image1 = banner;

    // Names for assistive technology: each text box by the label that describes it, the
    // result box (which has none) by what it holds.
    Label2->setBuddy(Text1);
    Text1->setAccessibleName(Label2->text().chopped(1));   // without the closing colon
    Label7->setBuddy(Text3);
    Text3->setAccessibleName(Label7->text().chopped(1));
    Text2->setAccessibleName(Form1Texts::ResultBoxName());
}

void Form1::SetTabOrder()
{
    // Labels take no focus; the rest in the order of the design, then the banner, so
    // that the keyboard reaches everything the mouse does.
    QWidget* const order[] = {Text1, Text2, WebBrowser2, StylerButton1, StylerButton2, Text3, WebBrowser3, WebBrowser1,
                              Image1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // A browser makes the view that takes its focus only when its page loads, and that view
    // joins the focus chain at the end: put the tab order back once it is in place.
    if (event->type() == QEvent::ChildAdded && qobject_cast<platform::WebBrowser*>(watched))
        QTimer::singleShot(0, this, &Form1::SetTabOrder);
    if (watched == Text1 && IsClick(watched, event))
        Text1_Click();
    return QWidget::eventFilter(watched, event);
}

void Form1::Form_Load()
{
    WebBrowser2->Navigate(QStringLiteral("http://") + hosts_.siteHost + QStringLiteral("/Veskarhelp.html"));
    WebBrowser3->Navigate(QStringLiteral("http://") + hosts_.siteHost + QStringLiteral("/Veskarver.html"));
}

void Form1::Text1_Click()
{
    // Every click empties the box: the first removes the prompt, later ones a typed code.
    Text1->clear();
}

void Form1::WebBrowser1_DownloadComplete()
{
    SetDom(WebBrowser1->Document());
}

void Form1::WebBrowser3_DownloadComplete()
{
    SetDom(WebBrowser3->Document());
}

void Form1::SetDom(platform::WebDocument document)
{
    M_Dom.UnhookContextMenu();
    M_Dom = std::move(document);
    M_Dom.HookContextMenu();
}

void Form1::StylerButton1_Click()
{
    const std::string address = BuildLookupUrl(Text1->text().toStdString(), hosts_.serviceHost.toStdString());
    // Encoded as a browser's address bar would send it, except that a "#" in the code stays
    // part of the query instead of cutting off the checksum and version behind it.
    const QString wire = QString::fromStdString(EncodeForRequestLine(address));
    if (!WebBrowser1->Navigate(wire))
        ShowMessage(Form1Texts::AddressTooLong(wire.size(), platform::WebBrowser::kMaxAddressLength));
}

void Form1::StylerButton2_Click()
{
    // A page whose renderer has ended answers nothing, whatever it showed last.
    if (WebBrowser1->PageGone()) {
        ShowMessage(Form1Texts::PageGone());
        return;
    }
    // The browser's own error page for a failed load is no answer of the service: its
    // text cleaned would pass for a result and replace a good one. An HTTP error answer
    // of the service is cleaned as any other.
    if (const std::optional<platform::WebLoadFailure>& failure = WebBrowser1->LastLoadFailure()) {
        ShowMessage(Form1Texts::LookupFailed(ShortenedAddress(failure->address),
                                             Form1Texts::NetworkCause(failure->code, failure->reason)));
        return;
    }
    // No page or no body: there is nothing to clean, and the result box ends up empty, as
    // for a blank page. A page that does not answer in time leaves it empty too, and says so.
    const platform::WebBodyRead read = WebBrowser1->Document().ReadBody();
    if (read.outcome == platform::WebBodyRead::Outcome::PageGone) {
        ShowMessage(Form1Texts::PageGone());
        return;
    }
    if (read.outcome == platform::WebBodyRead::Outcome::NoAnswer) {
        Text2->clear();
        ShowMessage(Form1Texts::PageDidNotAnswer((WebBrowser1->ScriptWait() + 999) / 1000));
        return;
    }
    const QString result = QString::fromStdString(CleanLookupText(read.innerText.toStdString()));
    if (result.size() > kMaxResultLength) {
        Text2->clear();
        ShowMessage(Form1Texts::ResultTooLong(result.size(), kMaxResultLength));
        return;
    }
    // Wrapping at word boundaries costs time that grows with the square of the longest
    // word, and a big page may be one word; its look is worth less than a window that
    // answers. Any real answer stays far below the limit.
    Text2->setWordWrapMode(result.size() > kWordWrapLimit ? QTextOption::WrapAnywhere
                                                          : QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text2->setPlainText(result);
}

void Form1::ShowMessage(const QString& text)
{
    services_.showMessage(this, Form1Texts::Caption(), text);
}

QString Form1::HomePage() const
{
    return QStringLiteral("http://") + hosts_.siteHost;
}

void Form1::Image1_Click()
{
    const QString address = HomePage();
    if (!services_.openUrl(QUrl(address, QUrl::TolerantMode)))
        ShowMessage(Form1Texts::NoWebBrowser(address));
}

} // namespace veskar
