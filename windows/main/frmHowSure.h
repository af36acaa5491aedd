// SPDX-License-Identifier: MIT
// "How Sure Is This Day?": the latest Calculate's deathday beside the spread of deaths that the
// life tables give people of the user's sex and birth date, as a picture and in words; shown and
// printed.
#pragma once

#include <QWidget>
#include <memory>

class SpreadPicture;
namespace Ui {
class frmHowSure;
}
namespace mm {
struct DeathSpread;
struct Prediction;
}  // namespace mm

class frmHowSure : public QWidget {
    Q_OBJECT
public:
    explicit frmHowSure(QWidget* parent = nullptr);
    ~frmHowSure() override;

    // Shows this spread beside this prediction's deathday in place of the one before. Where the
    // tables cannot speak of the person, or the day is past, one sentence says so, without a
    // picture.
    void setSpread(const mm::DeathSpread& spread, const mm::Prediction& prediction);
    // Prints the picture and its words as one page on the default printer.
    void print();

private:
    std::unique_ptr<Ui::frmHowSure> ui_;
    // The page that goes to the printer: the same picture on paper with its words, never shown. A
    // window of its own, so that a screen reader never meets it among this window's controls.
    std::unique_ptr<SpreadPicture> page_;
};
