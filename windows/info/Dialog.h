// SPDX-License-Identifier: MIT
// The Help window: one fixed text, the addresses for bugs and ideas, and the web address in a box
// it can be copied from.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class Dialog;
}

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // The whole help text, as Label1 shows it.
    static QString helpText();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::Dialog> ui_;
};
