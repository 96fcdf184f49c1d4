#include "app/demo/DemoAnswers.h"

#include "veskar/Version.h"

namespace veskar::demo {

namespace {

struct DemoFile {
    const char* pickCode;
    const char* fileName; // UTF-8
    const char* fileSize;
    const char* urlKey;
};

// Made-up files. The download hosts use the reserved .invalid domain: the demo shows the
// shape of an answer, it does not point anywhere real.
constexpr DemoFile kFiles[] = {
    {"demo01", "演示文件一.zip", "1048576", "3f9a1c07d2e84b6a"},
    {"demo02", "课程笔记.pdf", "245760", "b81e55d09c3a7f42"},
};

// The three kinds of line a file is offered on: telecom, netcom and backup.
constexpr const char* kLines[] = {"tel", "cnc", "bak"};

QByteArray EscapedSlashes(QByteArray text)
{
    return text.replace("/", "\\/");
}

QByteArray Answer(const DemoFile& file)
{
    QByteArray urls;
    for (const char* line : kLines) {
        if (!urls.isEmpty())
            urls += ',';
        const QByteArray address = QByteArray("http://") + line + ".demo.veskar.invalid/down/" + file.pickCode
            + "/file.dat?t=1285171200&key=" + file.urlKey;
        urls += "{\"Url\":\"" + EscapedSlashes(address) + "\"}";
    }
    return QByteArray("{\"state\":true,\"message\":\"\",\"data\":{\"PickCode\":\"") + file.pickCode
        + "\",\"FileName\":\"" + file.fileName + "\",\"FileSize\":\"" + file.fileSize + "\",\"DownloadUrl\":["
        + urls + "],\"UrlKey\":\"" + file.urlKey + "\"}}";
}

QByteArray Page(const char* title, const char* body)
{
    return QByteArray("<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>") + title
        + "</title><style>body{font-family:sans-serif;font-size:12px;margin:6px}</style></head><body>" + body
        + "</body></html>\n";
}

} // namespace

QStringList DemoCodes()
{
    QStringList codes;
    for (const DemoFile& file : kFiles)
        codes << QString::fromLatin1(file.pickCode);
    return codes;
}

QByteArray PickCodeAnswer(const QString& pickCode)
{
    for (const DemoFile& file : kFiles) {
        if (pickCode == QLatin1String(file.pickCode))
            return Answer(file);
    }
    return UnknownCodeAnswer();
}

QByteArray UnknownCodeAnswer()
{
    return QByteArray("{\"state\":false,\"message\":\"提取码不存在\"}");
}

QByteArray HelpPage()
{
    return Page("使用帮助",
                "<h3>使用帮助</h3>"
                "<p>1. 点击输入框，填入分享链接最后的提取码。</p>"
                "<p>2. 点击“解析”，等待下方浏览框显示结果。</p>"
                "<p>3. 点击“整理”，从结果框复制真实下载地址。</p>"
                "<p><a href=\"/\">返回博客首页</a></p>");
}

QByteArray VersionPage()
{
    // The version of this build: the demo's page says what the tool is, not a number typed here.
    const QByteArray body = "<p style=\"margin:0\">最新版本：v" + QByteArray(kVersion.data(), qsizetype(kVersion.size()))
        + "</p>";
    return Page("版本信息", body.constData());
}

QByteArray HomePage()
{
    return Page("Morlavin的博客",
                "<h2>Morlavin的博客</h2>"
                "<p>Veskar下载助手的发布页。这是本机的演示服务。</p>"
                "<p><a href=\"/Veskarhelp.html\">使用帮助</a> · <a href=\"/Veskarver.html\">版本信息</a></p>");
}

} // namespace veskar::demo
