// SPDX-License-Identifier: MIT
// "Why This Day?": the answers that moved the deathday, by how much, and the changes that would
// move it furthest, for the latest Calculate.
#pragma once

#include <QWidget>
#include <memory>

class QGridLayout;
class QLabel;
namespace Ui {
class frmWhyThisDay;
}
namespace mm {
struct Explanation;
}

class frmWhyThisDay : public QWidget {
    Q_OBJECT
public:
    explicit frmWhyThisDay(QWidget* parent = nullptr);
    ~frmWhyThisDay() override;

    // Shows this explanation in place of the one before.
    void setExplanation(const mm::Explanation& explanation);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One line of a table: the caption at the left, its figure at the right, read together.
    void addLine(QGridLayout& grid, const QString& caption, const QString& figure,
                 const QString& description, bool total = false);
    void clearLines();
    // The size the content asks for, within the screen the window is on.
    void fitToContent();

    std::unique_ptr<Ui::frmWhyThisDay> ui_;
    QList<QWidget*> lines_;
    QWidget* lastLine_ = nullptr;  // the last line the Tab key reaches
    bool placed_ = false;
};
