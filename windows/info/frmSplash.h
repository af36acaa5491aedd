// SPDX-License-Identifier: MIT
// The window that opens the program: title, version and a prompt, until a key or a click.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;

namespace Ui {
class frmSplash;
}

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

signals:
    // The user asked to go on. Emitted once at most; whoever listens closes the splash and opens
    // the main window before returning.
    void continued();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyFixedColours();
    void goOn();

    std::unique_ptr<Ui::frmSplash> ui_;
    bool continued_ = false;
};
