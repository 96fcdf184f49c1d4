#pragma once

#include <optional>

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWebEngineCore/QWebEngineLoadingInfo>
#include <QtWebEngineWidgets/QWebEngineView>

class QLabel;

namespace platform {

class WebBrowser;

// The body element of a page: only its text is read.
struct WebBody {
    QString innerText;
};

// What asking a page for its body text came to.
struct WebBodyRead {
    enum class Outcome {
        Text,     // the page answered with its body's text (which may be empty)
        NoBody,   // there is no document, or it has no body
        NoAnswer, // the page did not answer within the browser's wait: busy or still arriving
        PageGone, // the page's renderer process has ended; nothing will answer until a new load
    };
    Outcome outcome = Outcome::NoBody;
    QString innerText; // empty unless outcome is Text
};

// The document of the page a browser holds. A light handle: reading it asks the page the
// browser shows at that moment, hooking marks the page shown when the hook runs.
class WebDocument {
public:
    WebDocument() = default; // no document

    bool IsNull() const { return browser_.isNull(); }

    // The page's body, or nothing when there is no document, no body, or the page does
    // not answer within the browser's wait.
    std::optional<WebBody> body() const;

    // The same read, telling a page without a body from one that did not answer in time.
    WebBodyRead ReadBody() const;

    // While hooked, the document's oncontextmenu answers false, so no context menu opens.
    // Unhooking reaches only the document that was hooked: once the browser has moved on
    // to another page, unhooking leaves that page alone.
    void HookContextMenu();
    void UnhookContextMenu();
    bool IsHooked() const { return hookToken_ != 0; }

private:
    friend class WebBrowser;
    explicit WebDocument(WebBrowser* browser) : browser_(browser) {}

    QPointer<WebBrowser> browser_;
    quint64 hookToken_ = 0; // marks the hooked page; 0 while not hooked
};

// Why the last load of a browser showed the engine's own error page instead of an answer:
// the address asked for and the network's reason (connection refused, name not resolved,
// time-out, ...). An HTTP error status is an answer, not a failed load.
struct WebLoadFailure {
    QString address;
    int code = 0;       // the engine's network error number (negative), 0 if none was given
    QString reason;     // the engine's own wording
};

// An embedded browser with the few members the window relies on: Navigate, Document and
// DownloadComplete. Page scripts of our own run in an isolated world, out of the page's reach.
class WebBrowser : public QWebEngineView {
    Q_OBJECT

public:
    explicit WebBrowser(QWidget* parent = nullptr);

    // The longest address, in bytes once encoded, that the engine will load. It drops a
    // longer one without a word: no request, no finished load.
    static constexpr qsizetype kMaxAddressLength = 2 * 1024 * 1024;

    // Starts an ordinary GET of the address and returns at once. The string is taken as a
    // browser's address bar takes it (tolerant parsing), so what it holds reaches the wire
    // the way a browser would send it. An address longer than kMaxAddressLength is not
    // loaded and false is returned; the page shown stays.
    bool Navigate(const QString& address);

    // The document of the page shown now; a null document before the first Navigate.
    WebDocument Document();

    // Whether a contextmenu event on the page shown now is cancelled: a synthetic event is
    // dispatched on the body and its defaultPrevented read back. Nothing when the page
    // does not answer in time.
    std::optional<bool> IsContextMenuCancelled();

    // How long a read of the page waits for its answer before giving up.
    void SetScriptWait(int milliseconds) { scriptWaitMs_ = milliseconds; }
    int ScriptWait() const { return scriptWaitMs_; }

    // Runs a script in our isolated world and waits (bounded, painting continues, user
    // input is held back) for its value. Nothing on timeout or when no page was loaded.
    std::optional<QVariant> RunScriptAndWait(const QString& script);

    // Runs a script in our isolated world without waiting for it.
    void RunScript(const QString& script);

    // The failure of the last load, while the browser shows its own error page for it.
    const std::optional<WebLoadFailure>& LastLoadFailure() const { return lastFailure_; }

    // Whether the page's renderer process has ended abnormally since the last load began.
    bool PageGone() const { return pageGone_; }

    // A line of text over the pane (an empty text takes it away); a new load takes it away.
    void ShowNotice(const QString& text);

signals:
    // Each finished load, successful or not; one page may report more than once.
    void DownloadComplete();
    // The renderer process of the page ended abnormally: the pane shows nothing now.
    void RendererGone();

private:
    void LoadingChanged(const QWebEngineLoadingInfo& info);

    bool navigated_ = false;
    bool pageGone_ = false;
    int scriptWaitMs_ = 3000;
    std::optional<WebLoadFailure> lastFailure_;
    QPointer<QLabel> notice_;
};

} // namespace platform
