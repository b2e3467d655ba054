/*
 * Hands an address to the launcher and falls back to a popup that shows it for copying.
 */
#include "framework/core/device/open_address.h"

#include "framework/core/device/application_ext.h"
#include "platform/ports/device/launcher.h"

namespace zemko {

void OpenAddress(const QString& address, std::function<void()> then) {
    // `then` is passed as a copy, because the fallback below still needs it.
    if (Launcher::Ins().OpenUrl(address, then))
        return;
    AddressNotOpenedPopup* sheet = AddressNotOpenedPopup::Show(address);
    // Tied to the sheet's destruction, so it runs however the sheet is closed.
    if (then)
        QObject::connect(sheet, &QObject::destroyed, std::move(then));
}

AddressNotOpenedPopup* AddressNotOpenedPopup::Show(const QString& address) {
    auto* sheet = qobject_cast<AddressNotOpenedPopup*>(Popups::Ins().Create("AddressNotOpened"));
    if (!sheet)
        throw Error("The layout AddressNotOpenedPopup is missing");
    sheet->address = address;
    // Setting the member directly does not notify QML bindings.
    emit sheet->changed();
    Popups::Ins().Show(sheet, false);
    return sheet;
}

void AddressNotOpenedPopup::Copy() {
    Guarded([this] {
        Clipboard::Copy(address);
        copied = true;
        emit changed();
    });
}

} // namespace zemko
