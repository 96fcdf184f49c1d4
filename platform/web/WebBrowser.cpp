#include "platform/web/WebBrowser.h"

#include <memory>

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QLabel>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWebEngineCore/QWebEngineScript>

namespace platform {

namespace {

// Hooks are told apart by a token kept on the document itself, so that unhooking an old
// page never touches the page that has replaced it in the same browser.
quint64 NextHookToken()
{
    static quint64 last = 0;
    return ++last;
}

QString HookScript(quint64 token)
{
    return QStringLiteral("(function () {"
                          "  document.__veskarHook = %1;"
                          "  document.oncontextmenu = function () { return false; };"
                          "})();")
        .arg(token);
}

QString UnhookScript(quint64 token)
{
    return QStringLiteral("(function () {"
                          "  if (document.__veskarHook !== %1) return;"
                          "  document.oncontextmenu = null;"
                          "  delete document.__veskarHook;"
                          "})();")
        .arg(token);
}

const QString kBodyTextScript = QStringLiteral("document.body ? document.body.innerText : null");

const QString kContextMenuProbeScript = QStringLiteral(
    "(function () {"
    "  var target = document.body || document.documentElement;"
    "  if (!target) return null;"
    "  var probe = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });"
    "  target.dispatchEvent(probe);"
    "  return probe.defaultPrevented;"
    "})()");

} // namespace

std::optional<WebBody> WebDocument::body() const
{
    WebBodyRead read = ReadBody();
    if (read.outcome != WebBodyRead::Outcome::Text)
        return std::nullopt;
    return WebBody{std::move(read.innerText)};
}

WebBodyRead WebDocument::ReadBody() const
{
    using Outcome = WebBodyRead::Outcome;
    if (browser_.isNull())
        return {Outcome::NoBody, {}};
    if (browser_->PageGone())
        return {Outcome::PageGone, {}};   // a script would only wait in vain
    const std::optional<QVariant> text = browser_->RunScriptAndWait(kBodyTextScript);
    if (!text)
        return {Outcome::NoAnswer, {}};
    // A page without a body answers null; anything but a string counts as no body.
    if (text->typeId() != QMetaType::QString)
        return {Outcome::NoBody, {}};
    return {Outcome::Text, text->toString()};
}

void WebDocument::HookContextMenu()
{
    if (browser_.isNull() || hookToken_ != 0)
        return;
    hookToken_ = NextHookToken();
    browser_->RunScript(HookScript(hookToken_));
}

void WebDocument::UnhookContextMenu()
{
    if (hookToken_ == 0)
        return;
    if (!browser_.isNull())
        browser_->RunScript(UnhookScript(hookToken_));
    hookToken_ = 0;
}

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent)
{
    // The page's own view is made later, when it loads; taking the focus from the start lets
    // the window put the browser in its tab order now. The page's view then follows it.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool) { emit DownloadComplete(); });
    connect(page(), &QWebEnginePage::loadingChanged, this, &WebBrowser::LoadingChanged);
    connect(page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                pageGone_ = true;
                emit RendererGone();
            });
}

void WebBrowser::LoadingChanged(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        pageGone_ = false;
        ShowNotice(QString());
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (!info.isErrorPage())
            lastFailure_.reset();
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // An HTTP error status comes with the server's own page: an answer like any other.
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            lastFailure_.reset();
        else
            lastFailure_ = WebLoadFailure{info.url().toString(), info.errorCode(), info.errorString()};
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
}

void WebBrowser::ShowNotice(const QString& text)
{
    if (text.isEmpty()) {
        if (notice_)
            notice_->hide();
        return;
    }
    if (!notice_) {
        notice_ = new QLabel(this);
        notice_->setObjectName(QStringLiteral("notice"));
        notice_->setWordWrap(true);
        notice_->setAlignment(Qt::AlignCenter);
        notice_->setAutoFillBackground(true);
        notice_->setMargin(8);
    }
    notice_->setText(text);
    notice_->setGeometry(rect());
    notice_->show();
    notice_->raise();
}

bool WebBrowser::Navigate(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (url.toEncoded().size() > kMaxAddressLength)
        return false;
    navigated_ = true;
    load(url);
    return true;
}

WebDocument WebBrowser::Document()
{
    // Before the first navigation there is no page, and asking one would only wait in vain.
    return navigated_ ? WebDocument(this) : WebDocument();
}

std::optional<bool> WebBrowser::IsContextMenuCancelled()
{
    const std::optional<QVariant> cancelled = RunScriptAndWait(kContextMenuProbeScript);
    if (!cancelled || cancelled->typeId() != QMetaType::Bool)
        return std::nullopt;
    return cancelled->toBool();
}

void WebBrowser::RunScript(const QString& script)
{
    if (navigated_)
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

std::optional<QVariant> WebBrowser::RunScriptAndWait(const QString& script)
{
    if (!navigated_)
        return std::nullopt;

    // The answer comes later, from the page's process. The callback may also come after we
    // have given up, so its state outlives this call and the loop is reached through a guard.
    struct Answer {
        bool arrived = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [answer, waiting](const QVariant& value) {
        answer->arrived = true;
        answer->value = value;
        if (waiting)
            waiting->quit();
    });
    if (!answer->arrived) {
        QTimer::singleShot(scriptWaitMs_, &loop, &QEventLoop::quit);
        // Painting goes on while we wait; clicks and keys wait until the answer is in.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!answer->arrived)
        return std::nullopt;
    return answer->value;
}

} // namespace platform
