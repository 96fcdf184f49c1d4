#pragma once

#include <functional>

#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

#include "platform/web/WebBrowser.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace veskar {

// Host names the window talks to; both may carry a port ("127.0.0.1:8080").
struct Form1Hosts {
    QString serviceHost; // the storage service: lookup address and Label1
    QString siteHost;    // the maker's site: help, version and home pages
    static Form1Hosts Default();
};

// Makes one of the window's two command buttons. The window places it and sets the tab
// order; the button only has to call onClick for each click. name is "StylerButton1" or
// "StylerButton2"; the button is expected to carry its own caption and look.
using ButtonFactory =
    std::function<QWidget*(QWidget* parent, const QString& name, std::function<void()> onClick)>;

// What the window reaches outside itself through, so tests can stand in for it.
struct Form1Services {
    ButtonFactory makeButton;                        // empty: plain push buttons
    std::function<bool(const QUrl&)> openUrl;        // empty: the desktop's web browser
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showMessage; // empty: a message box
};

// The tool's only window: pick-code input, the lookup and extract buttons, three browsers,
// the result box, a scratch box, fixed notes and the banner. Every control sits at a fixed
// place; controls are found by their design names (objectName "Text1", "WebBrowser1", ...).
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(Form1Hosts hosts = Form1Hosts::Default(), Form1Services services = {},
                   QWidget* parent = nullptr);
    ~Form1() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateBrowsers();
    void CreateControls(); // all but the browsers
    void SetTabOrder();

    // Handlers, named after their control and event.
    void Form_Load();
    void Text1_Click();
    void WebBrowser1_DownloadComplete();
    void WebBrowser3_DownloadComplete();
    void StylerButton1_Click(); // the lookup action
    void StylerButton2_Click(); // the extract action
    void Image1_Click();

    // M_Dom := document: the hooked page's context menu is cancelled, and only one page is
    // hooked at a time.
    void SetDom(platform::WebDocument document);

    void ShowMessage(const QString& text); // a message box over the window, titled with its caption
    QString HomePage() const;              // the maker's home page, which the banner opens

    Form1Hosts hosts_;
    Form1Services services_;

    QLineEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* StylerButton1 = nullptr;
    QWidget* StylerButton2 = nullptr;
    platform::WebBrowser* WebBrowser1 = nullptr;
    platform::WebBrowser* WebBrowser2 = nullptr;
    platform::WebBrowser* WebBrowser3 = nullptr;
    QTimer Timer1; // interval 0 and never started: it has no effect

    platform::WebDocument M_Dom;
};

} // namespace veskar
