// SPDX-License-Identifier: MIT
// The results laid out for paper: the window whose image the Print command sends to the printer.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;

namespace Ui {
class frmPrint;
}

class frmPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);
    ~frmPrint() override;

    // The deathday and the three dates of the timeline, written in this order.
    void setTimeline(const QString& deathday, const QString& smallBirthday, const QString& today,
                     const QString& smallDeathday);
    // Years lived on the bar, out of 100; values outside [0, 100] fill it to the nearer end.
    void setYearsLived(float years);
    // The date line over the picture: "Printed On " and the date text.
    void setPrintedOn(const QString& dateText);
    // The seconds left and the four counter boxes, written in this order.
    void setCounters(const QString& seconds, const QString& beatsHad, const QString& beatsLeft,
                     const QString& breathsHad, const QString& breathsLeft);

private:
    std::unique_ptr<Ui::frmPrint> ui_;
};
