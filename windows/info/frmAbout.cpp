// SPDX-License-Identifier: MIT
#include "windows/info/frmAbout.h"

#include <QPushButton>

#include "platform/make_room.h"
#include "platform/pictures.h"
#include "platform/texts.h"
#include "platform/window_helpers.h"
#include "ui_frmAbout.h"
#include "windows/info/publisher.h"
#include "windows/info/sysinfo.h"

namespace {
// Where the window opens on the screen, in pixels (2340 and 1935 twips).
constexpr QPoint kPlace(156, 129);
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmAbout>()) {
    ui_->setupUi(this);
    platform::makeInformationWindow(*this, kPlace);

    ui_->picIcon->setPixmap(
        platform::takePixmap(QStringLiteral(":/icons/morrowmark-32.png"), *this));
    ui_->picIcon->setToolTip(info::pictureCredit());
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAbout::close);
    connect(ui_->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::onSysInfo);
    load();
    platform::makeRoom(*this);
    ui_->cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::load() {
    //: The window's title; %1 is the program's name.
    setWindowTitle(tr("About %1").arg(platform::programTitle()));
    ui_->lblVersion->setText(platform::versionText());
    ui_->lblTitle->setText(platform::programTitle());
    // One line each; the label shows them as the lines they are.
    const QString newLine = QStringLiteral("\r\n");
    ui_->lblDescription->setText(info::creationCredit() + newLine +
                                 //: %1 is an e-mail address.
                                 tr("Contact: %1").arg(QString::fromLatin1(info::kContactEmail)) +
                                 newLine +
                                 //: %1 is the web site where new versions are found.
                                 tr("Updates: %1").arg(QString::fromLatin1(info::kUpdatesAddress)));
    // The life tables are not ours: their source and licence travel with the program.
    ui_->lblSource->setText(
        //: Where the death rates behind How Sure Is This Day? come from: the yearly report of
        //: the US Social Security trustees. A work of the US government, free for anyone to use.
        tr("Life tables: US Social Security Administration, 2020 Trustees Report (public "
           "domain)."));
    ui_->lblDisclaimer->setText(
        tr("The information for this program is based on the average person. Make sure your "
           "computer's clock is set to the correct date!"));
}

void frmAbout::onSysInfo() {
    info::StartSysInfo(this);
}
