// SPDX-License-Identifier: MIT
// The yardstick for the window figures: the least a Qt Widgets program can do to put something on
// the screen, one window holding one label. Built with the same toolchain and flags as Morrowmark
// and linked with the same probe, which times its first paint and then ends it.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Morrowmark"));
    label.show();
    return QApplication::exec();
}
