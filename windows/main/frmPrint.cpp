// SPDX-License-Identifier: MIT
#include "windows/main/frmPrint.h"

#include <QLabel>
#include <QPalette>
#include <algorithm>

#include "platform/pictures.h"
#include "platform/window_helpers.h"
#include "ui_frmPrint.h"
#include "windows/main/paper.h"

frmPrint::frmPrint(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmPrint>()) {
    ui_->setupUi(this);
    platform::makeCompanionWindow(*this);
    setFixedSize(size());

    ui_->Image1->setPixmap(platform::takePixmap(QStringLiteral(":/pictures/headstone.jpg"), *this));
    // The window is the page that gets printed: dark words and a light bar on white.
    setPalette(PaperPalette());
    setAutoFillBackground(true);
    // The date stands over the foot of the photograph, where dark grass would swallow dark
    // words; a veil of paper behind it keeps it readable.
    ui_->lblDate->setStyleSheet(QStringLiteral(
        "QLabel { color: black; background-color: rgba(255, 255, 255, 215); padding: 0 2px; }"));

    platform::applyDesignMarks(*this);
}

frmPrint::~frmPrint() = default;

void frmPrint::setTimeline(const QString& deathday, const QString& smallBirthday,
                           const QString& today, const QString& smallDeathday) {
    platform::setCaption(*ui_->lblDOD, deathday);
    platform::setCaption(*ui_->lblsmallDOB, smallBirthday);
    platform::setCaption(*ui_->lblToday, today);
    platform::setCaption(*ui_->lblsmallDOD, smallDeathday);
}

void frmPrint::setYearsLived(float years) {
    ui_->LifeBar->setCurrentValue(std::clamp(years, 0.0f, ui_->LifeBar->maximumValue()));
}

void frmPrint::setPrintedOn(const QString& dateText) {
    //: Under the printed page's photograph; %1 is the date of printing.
    platform::setCaption(*ui_->lblDate, tr("Printed On %1").arg(dateText));
}

void frmPrint::setCounters(const QString& seconds, const QString& beatsHad,
                           const QString& beatsLeft, const QString& breathsHad,
                           const QString& breathsLeft) {
    platform::setCaption(*ui_->lblSeconds, seconds);
    platform::setCaption(*ui_->lblChange1b, beatsHad);
    platform::setCaption(*ui_->lblChange2b, beatsLeft);
    platform::setCaption(*ui_->lblair1, breathsHad);
    platform::setCaption(*ui_->lblair2, breathsLeft);
}
