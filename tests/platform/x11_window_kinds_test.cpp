// SPDX-License-Identifier: MIT
// What Qt tells X11 window managers about the program's windows, which the splash's and the
// information windows' kinds and platform::keepOutOfTaskBar rely on. Run under an X server of its
// own (on_own_xvfb.sh): the offscreen platform has no window manager to tell.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/taskbar.h"

namespace {

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    const auto length = static_cast<uint16_t>(std::strlen(name));
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, length, name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms a window's property holds, as the window manager reads them.
QList<xcb_atom_t> atoms(const QWidget& window, const char* property) {
    xcb_flush(connection());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection(),
            xcb_get_property(connection(), 0, static_cast<xcb_window_t>(window.winId()),
                             atom(property), XCB_ATOM_ATOM, 0, 64),
            nullptr),
        &std::free);
    QList<xcb_atom_t> held;
    if (reply) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i) {
            held << values[i];
        }
    }
    return held;
}

}  // namespace

class X11WindowKindsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (connection() == nullptr) {
            QSKIP("not on X11");
        }
    }

    // The splash and the information windows are dialogs, not tool or splash-screen windows,
    // which some window managers never give the keyboard (platform::makeInformationWindow,
    // frmSplash). That choice means something only while Qt names the kinds apart.
    void qtNamesEachWindowKindToTheWindowManager_data() {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("a dialog") << Qt::WindowFlags(Qt::Dialog)
                                  << QByteArray("_NET_WM_WINDOW_TYPE_DIALOG");
        QTest::newRow("a frameless dialog")
            << (Qt::Dialog | Qt::FramelessWindowHint) << QByteArray("_NET_WM_WINDOW_TYPE_DIALOG");
        QTest::newRow("a tool window")
            << Qt::WindowFlags(Qt::Tool) << QByteArray("_NET_WM_WINDOW_TYPE_UTILITY");
        QTest::newRow("a splash screen")
            << Qt::WindowFlags(Qt::SplashScreen) << QByteArray("_NET_WM_WINDOW_TYPE_SPLASH");
    }
    void qtNamesEachWindowKindToTheWindowManager() {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(QByteArray, type);
        QWidget window(nullptr, flags);
        window.winId();
        QVERIFY(atoms(window, "_NET_WM_WINDOW_TYPE").contains(atom(type.constData())));
    }

    // A dialog gets no task bar request from Qt, which is why platform::keepOutOfTaskBar makes
    // one; that request is set before the window is mapped, and Qt, mapping it, adds its own
    // states to those it finds rather than replacing them.
    void qtAddsItsWindowStatesToThoseAlreadySet() {
        QWidget plain(nullptr, Qt::Dialog);
        plain.setWindowModality(Qt::ApplicationModal);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QVERIFY(atoms(plain, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_MODAL")));
        QVERIFY(!atoms(plain, "_NET_WM_STATE").contains(atom("_NET_WM_STATE_SKIP_TASKBAR")));
        plain.hide();

        QWidget keptOut(nullptr, Qt::Dialog);
        keptOut.setWindowModality(Qt::ApplicationModal);
        platform::keepOutOfTaskBar(keptOut);
        keptOut.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keptOut));
        const QList<xcb_atom_t> states = atoms(keptOut, "_NET_WM_STATE");
        QVERIFY(states.contains(atom("_NET_WM_STATE_MODAL")));
        QVERIFY(states.contains(atom("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(states.contains(atom("_NET_WM_STATE_SKIP_PAGER")));
    }
};

QTEST_MAIN(X11WindowKindsTest)
#include "x11_window_kinds_test.moc"
