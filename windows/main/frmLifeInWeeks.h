// SPDX-License-Identifier: MIT
// "Life in Weeks": the latest Calculate's life as one picture of weeks, lived and left, with the
// weeks the best single change would add; shown and printed.
#pragma once

#include <QWidget>
#include <memory>

class LifeWeeksPicture;
namespace Ui {
class frmLifeInWeeks;
}
namespace mm {
struct LifeWeeks;
}

class frmLifeInWeeks : public QWidget {
    Q_OBJECT
public:
    explicit frmLifeInWeeks(QWidget* parent = nullptr);
    ~frmLifeInWeeks() override;

    // Shows this life in place of the one before.
    void setLifeWeeks(const mm::LifeWeeks& weeks);
    // Prints the picture as one page on the default printer.
    void print();

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Ui::frmLifeInWeeks> ui_;
    // The page that goes to the printer: the same picture on paper, never shown. A window of its
    // own, so that a screen reader never meets it among this window's controls.
    std::unique_ptr<LifeWeeksPicture> page_;
};
