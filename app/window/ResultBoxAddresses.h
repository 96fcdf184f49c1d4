#pragma once

class QPlainTextEdit;

namespace veskar {

// Gives the result box (Text2) two ways to take the download addresses out of the cleaned
// text without reading them off character by character:
//  - its context menu gains "复制全部下载地址", which puts every address on the clipboard, one
//    a line (DownloadAddresses.h says what an address is);
//  - a double click on an address selects exactly that address, and nothing around it, where
//    a double click would otherwise select a "word" that stops at the address's dots and
//    slashes or runs on into the label before it.
// Everything else about the box stays as it is.
void AddDownloadAddressActions(QPlainTextEdit* box);

} // namespace veskar
