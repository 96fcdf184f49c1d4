#pragma once

#include <QtCore/QString>

namespace platform {

// A modal message box with an OK button and the application's title.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void MsgBox(const QString& prompt) = 0;
};

// The service controls use: the one installed last. Until one is installed (a tool
// without windows) a message box is dropped: there is nobody to show it to.
MessageBoxService& CurrentMessageBox();
void InstallMessageBox(MessageBoxService* service);   // nullptr: back to dropping; caller owns
bool MessageBoxInstalled();

} // namespace platform
