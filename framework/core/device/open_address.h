#pragma once

#include "platform/engine/scene/popups.h"

namespace zemko {

/// Opens an address in the browser, the mail program or the store. Where nothing on the device
/// takes it, a sheet says so and offers to copy it. `then` runs once the address has been shown
/// (see Launcher::OpenUrl), or once that sheet has closed.
void OpenAddress(const QString& address, std::function<void()> then = {});

/// The sheet of an address that could not be opened.
class AddressNotOpenedPopup : public UIPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address MEMBER address NOTIFY changed)
    Q_PROPERTY(bool copied MEMBER copied NOTIFY changed)

public:
    static AddressNotOpenedPopup* Show(const QString& address);

    Q_INVOKABLE void Copy();

signals:
    void changed();

private:
    QString address;
    bool copied = false;
};

} // namespace zemko
