#pragma once

#include <string>
#include <string_view>

// The cleaning chain written the slow, obvious way: ten separate passes, one per step. The
// fused single pass of the library must agree with it on every input.
namespace reference {

inline std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t hit; (hit = text.find(what, from)) != std::string_view::npos; from = hit + what.size())
        out.append(text.substr(from, hit - from)).append(with);
    out.append(text.substr(from));
    return out;
}

inline std::string CleanLookupText(std::string_view page)
{
    std::string text(page);
    text.erase(0, text.find_first_not_of(' '));                          // 1
    text.erase(text.find_last_not_of(' ') + 1);
    text = ReplaceAll(text, "\\", "");                                   // 2
    if (const std::size_t cut = text.find("UrlKey"); cut != std::string::npos)  // 3
        text.resize(cut);
    text = ReplaceAll(text, "DownloadUrl", "");                          // 4
    text = ReplaceAll(text, ",", "");                                    // 5
    text = ReplaceAll(text, "[", "");                                    // 6
    text = ReplaceAll(text, "{", "");                                    // 7
    text = ReplaceAll(text, "}", "");                                    // 8
    text = ReplaceAll(text, "Url", "");                                  // 9
    return ReplaceAll(text, "http://", "真实下载地址：http://");          // 10
}

} // namespace reference
