#pragma once

#include <cstddef>
#include <string>

// Text shaped like the service's answer: many JSON records with quoted names, escaped slashes,
// DownloadUrl and Url fields, and one "UrlKey" at the very end; about `size` bytes long.
inline std::string AnswerShapedText(std::size_t size)
{
    std::string text = R"({"state":true,"error":"","data":[)";
    text.reserve(size + 512);
    for (unsigned n = 0; text.size() < size; ++n) {
        const std::string id = std::to_string(100000 + n);
        text += R"({"file_name":"资料_)" + id + R"(.zip","file_size":")" + std::to_string(n * 7919u % 900000000u)
            + R"(","pick_code":"pc)" + id + R"(","is_dir":false,"DownloadUrl":[{"Url":"http:\/\/cdn)"
            + std::to_string(n % 16) + R"(.web.veskar.com\/dl\/)" + id + R"(\/file.zip?t=1285200000&u=)" + id
            + R"("},{"Url":"http:\/\/bak.web.veskar.com\/dl\/)" + id + R"(\/file.zip"}]},)";
    }
    text += R"(],"UrlKey":"k"})";
    return text;
}
