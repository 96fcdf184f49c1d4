/*
 * Supplies every fixed text of the main window as a fresh QString built from literals. Messages
 * fill their numbers, addresses and causes through arg. Some messages call LookupCaption or
 * ExtractCaption, so the button they name always reads as the button does. Label3 is the one text
 * assembled at run time, from pieces and runs of spaces.
 */
#include "app/window/Form1Texts.h"

namespace veskar::Form1Texts {

QString Caption()
{
    return QStringLiteral("Veskar下载助手v0.3.1 by Morlavin 最后更新于2010/9/23");
}

QString InitialPickCode()
{
    return QStringLiteral("填入提取码");
}

QString Label2()
{
    return QStringLiteral("请输入地址（只需填写最后的提取码）：");
}

QString Label3()
{
    // Each piece is followed by its run of spaces: in the wrapped label the runs fill out
    // the line, so the next piece starts on a line of its own.
    struct Piece {
        const char16_t* text;
        int spacesAfter;
    };
    // Counts are in spaces, each measured by LabelMetrics as half a Chinese character. So the 63
    // after the first piece take the room of about 31 characters, enough to fill out its line in
    // the label.
    static constexpr Piece kPieces[] = {
        {u"使用说明：", 63},
        {u"(http://)", 1},
        {u"到之后的第一个引号（\"）之间便为真实的下载地址", 5},
        {u"一定到带上key的值", 1},
        {u"不然会无法下载", 122},
        {u"<一共有三种地址>：", 53},
        {u"tel为电信线路", 9},
        {u"cnc为网通线路", 11},
        {u"bak为备份线路", 0},
    };
    QString text;
    for (const Piece& piece : kPieces)
        text += QString::fromUtf16(piece.text) + QString(piece.spacesAfter, QLatin1Char(' '));
    return text;
}

QString Label4()
{
    return QStringLiteral("因为Veskar的地址会经常更新 所以此工具不会永久有效 但他更新了 我也就更新 "
                          "如果发现无法解析了 请到我的博客下载最新的版本 我博客没有更新的话请留言告知... ");
}

QString Label6()
{
    return QStringLiteral("博客更新：");
}

QString Label7()
{
    return QStringLiteral("临时粘贴区：");
}

QString LookupCaption()
{
    return QStringLiteral("解析");
}

QString ExtractCaption()
{
    return QStringLiteral("整理");
}

QString NoWebBrowser(const QString& address)
{
    return QStringLiteral("无法启动网页浏览器。请手动打开：\n%1").arg(address);
}

QString AddressTooLong(qsizetype bytes, qsizetype limit)
{
    // The first arg fills %1 with the byte count and the second fills %2 with the limit.
    return QStringLiteral("提取码太长：查询地址有 %1 字节，浏览器最多只能打开 %2 字节的地址。\n"
                          "没有发出查询，提取码仍在输入框里。")
        .arg(bytes)
        .arg(limit);
}

QString PageDidNotAnswer(int seconds)
{
    // The button is named through ExtractCaption, so the message follows that caption if it
    // changes.
    return QStringLiteral("网页在 %1 秒内没有交出文字，可能还在加载，或者太大。\n结果框已清空，请稍后再点“%2”。")
        .arg(seconds)
        .arg(ExtractCaption());
}

QString ResultTooLong(qsizetype characters, qsizetype limit)
{
    return QStringLiteral("网页的文字整理后有 %1 个字符，超过结果框最多能放的 %2 个字符，不像是服务的回答。\n"
                          "结果框已清空。")
        .arg(characters)
        .arg(limit);
}

QString LookupFailed(const QString& address, const QString& cause)
{
    // The two-argument arg fills %1 and %2 in one pass. A "%2" inside the address therefore stays
    // as typed instead of being replaced by the cause.
    return QStringLiteral("没有取到服务的回答：%1\n原因：%2\n结果框保持原样。").arg(address, cause);
}

QString NetworkCause(int code, const QString& engineReason)
{
    // The engine's network error numbers for the usual ways a lookup fails.
    switch (code) {
    case -102: return QStringLiteral("服务拒绝了连接（服务没有运行，或端口不对）");
    case -105: return QStringLiteral("找不到服务的主机名");
    case -106: return QStringLiteral("网络已断开");
    case -7:
    case -118: return QStringLiteral("连接超时");
    case -100:
    case -101: return QStringLiteral("连接被服务关闭或重置");
    case -109: return QStringLiteral("服务的地址无法访问");
    // An unlisted code shows its number and the engine's own reason. For example, code -3 with
    // reason "aborted" gives "网络错误 -3（aborted）".
    default: return QStringLiteral("网络错误 %1（%2）").arg(code).arg(engineReason);
    }
}

QString PageGone()
{
    return QStringLiteral("显示查询结果的网页进程已经意外结束，页面已不存在。\n结果框保持原样，请再点“%1”重新查询。")
        .arg(LookupCaption());
}

QString LookupPaneGone()
{
    return QStringLiteral("网页进程意外结束。请再点“%1”重新查询。").arg(LookupCaption());
}

QString PaneReloading()
{
    return QStringLiteral("网页进程意外结束，正在重新载入……");
}

QString SandboxUnavailable()
{
    return QStringLiteral("浏览器的沙箱在这台电脑上无法启动（当前用户不能创建用户命名空间），"
                          "没有沙箱本工具不显示网页。\n请让管理员执行 sysctl -w kernel.unprivileged_userns_clone=1，"
                          "或者自担风险，以 QTWEBENGINE_DISABLE_SANDBOX=1 启动本工具。");
}

QString ResultBoxName()
{
    return QStringLiteral("整理结果");
}

QString BannerName(const QString& address)
{
    return QStringLiteral("打开作者主页 %1").arg(address);
}

} // namespace veskar::Form1Texts
