#include "app/demo/DemoAnswers.h"

#include "veskar/Version.h"

namespace veskar::demo {

namespace {

struct FileRow {
    const char* pickCode;
    const char* fileName; // UTF-8
    qint64 size;
    const char* urlKey;
};

// Made-up files; their contents are made up too (DemoFileBytes.h) and served by the demo
// service itself, so a demo answer can really be downloaded.
constexpr FileRow kFiles[] = {
    {"demo01", "演示文件一.zip", 1048576, "3f9a1c07d2e84b6a"},
    {"demo02", "课程笔记.pdf", 245760, "b81e55d09c3a7f42"},
};

constexpr const char* kLines[] = {"tel", "cnc", "bak"};

// The time stamp the service puts in its addresses; fixed, so answers are reproducible.
constexpr const char* kIssued = "1285171200";

DemoFile ToFile(const FileRow& row)
{
    return {QString::fromLatin1(row.pickCode), QString::fromUtf8(row.fileName), row.size, row.urlKey};
}

QByteArray EscapedSlashes(QByteArray text)
{
    return text.replace("/", "\\/");
}

QByteArray Answer(const DemoFile& file, const QString& downloadHost)
{
    QByteArray urls;
    for (const QString& line : MirrorLines()) {
        if (!urls.isEmpty())
            urls += ',';
        const QByteArray address = "http://" + downloadHost.toUtf8() + DownloadTarget(file, line);
        urls += "{\"Url\":\"" + EscapedSlashes(address) + "\"}";
    }
    // The size is a string in the service's answers, as the name is.
    return "{\"state\":true,\"message\":\"\",\"data\":{\"PickCode\":\"" + file.pickCode.toUtf8() + "\",\"FileName\":\""
        + file.fileName.toUtf8() + "\",\"FileSize\":\"" + QByteArray::number(file.size) + "\",\"DownloadUrl\":[" + urls
        + "],\"UrlKey\":\"" + file.urlKey + "\"}}";
}

QByteArray Page(const char* title, const char* body)
{
    return QByteArray("<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>") + title
        + "</title><style>body{font-family:sans-serif;font-size:12px;margin:6px}</style></head><body>" + body
        + "</body></html>\n";
}

} // namespace

QList<DemoFile> DemoFiles()
{
    QList<DemoFile> files;
    for (const FileRow& row : kFiles)
        files << ToFile(row);
    return files;
}

QStringList DemoCodes()
{
    QStringList codes;
    for (const FileRow& row : kFiles)
        codes << QString::fromLatin1(row.pickCode);
    return codes;
}

QStringList MirrorLines()
{
    QStringList lines;
    for (const char* line : kLines)
        lines << QString::fromLatin1(line);
    return lines;
}

QByteArray DownloadTarget(const DemoFile& file, const QString& line)
{
    return "/down/" + line.toLatin1() + '/' + file.pickCode.toLatin1() + "/file.dat?t=" + kIssued + "&key=" + file.urlKey;
}

QByteArray PickCodeAnswer(const QString& pickCode, const QString& downloadHost)
{
    for (const FileRow& row : kFiles) {
        if (pickCode == QLatin1String(row.pickCode))
            return Answer(ToFile(row), downloadHost);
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
