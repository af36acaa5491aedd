// SPDX-License-Identifier: MIT
// The About window: title, version, credits, disclaimer, and a button that starts the operating
// system's system-information tool.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmAbout;
}

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

private:
    void load();
    void onSysInfo();

    std::unique_ptr<Ui::frmAbout> ui_;
};
