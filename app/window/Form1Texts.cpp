#include "window/Form1Texts.h"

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

} // namespace veskar::Form1Texts
