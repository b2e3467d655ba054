#pragma once

#include <QPoint>
#include <QProcess>
#include <QSize>

struct xcb_connection_t;

namespace zemko::test {

/// A display server of its own, on the first free display number, where a test can press and type
/// in another program's window as a person would.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize screen = {1280, 1000});
    Q_DISABLE_COPY_MOVE(VirtualDisplay)
    ~VirtualDisplay();

    bool Ready() const { return name.size() > 1; }
    QString Name() const { return QString::fromLatin1(name); }

    /// The largest window that is shown; 0 while there is none.
    quint32 ShownWindow() const;
    QSize SizeOf(quint32 window) const;
    /// The window's WM_CLASS: its instance's name, and its class's.
    QStringList ClassOf(quint32 window) const;
    /// Presses and releases the left button at a place in the window.
    void Click(quint32 window, QPoint place);
    /// Types lower-case letters, digits and spaces, then presses Return.
    void TypeLine(quint32 window, const QString& text);
    /// Presses and releases the key of an X keysym, such as 0xff1b for Esc.
    void Press(quint32 window, quint32 keysym);
    /// Asks the window to close, as a window manager does for its close button.
    void Close(quint32 window);
    /// Stops the server, as a display that does not answer; a program that connects to it, or
    /// asks it something, waits until it goes on.
    void Stop();
    void GoOn();

private:
    void Key(quint32 window, quint32 keysym);

    QProcess server;
    QByteArray name;
    xcb_connection_t* connection = nullptr;
    quint32 root = 0;
    quint32 time = 1;
};

} // namespace zemko::test
