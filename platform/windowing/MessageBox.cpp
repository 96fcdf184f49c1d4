/*
 * Keeps the installed message box service behind one pointer, which the caller owns; until one is
 * installed, CurrentMessageBox hands out a fallback service that drops every prompt.
 */
#include "platform/windowing/MessageBox.h"

namespace platform {

namespace {

class NoMessageBox final : public MessageBoxService {
public:
    void MsgBox(const QString&) override {}
};

NoMessageBox gNoMessageBox;
MessageBoxService* gInstalled = nullptr;   // UI thread only

} // namespace

MessageBoxService& CurrentMessageBox()
{
    return gInstalled ? *gInstalled : gNoMessageBox;
}

void InstallMessageBox(MessageBoxService* service)
{
    gInstalled = service;
}

bool MessageBoxInstalled()
{
    return gInstalled != nullptr;
}

} // namespace platform
