#pragma once

#include "platform/windowing/MessageBox.h"

namespace platform {

// The message box of a live program: QMessageBox, modal over the active window,
// titled with the application's name, one OK button.
class QtMessageBox final : public MessageBoxService {
public:
    void MsgBox(const QString& prompt) override;
};

} // namespace platform
