// SPDX-License-Identifier: MIT
// "Why This Day?": the answers that moved the deathday, by how much, and the changes that would
// move it furthest, for the latest Calculate.
#pragma once

#include <QList>
#include <QPointer>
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

    // Shows this explanation in place of the one before: both tables are made afresh.
    void setExplanation(const mm::Explanation& explanation);

private:
    // An empty table in the place of the one given, which is deleted with its lines.
    QGridLayout& freshTable(QWidget*& table);
    // One line of a table: the caption at the left, its figure at the right, read together. A
    // line without a caption is a sentence across the table, read as written.
    QLabel* addLine(QGridLayout& grid, const QString& caption, const QString& figure,
                    const QString& description, bool total = false);
    // The size the content asks for, within the screen the window is on.
    void fitToContent();

    std::unique_ptr<Ui::frmWhyThisDay> ui_;
    QWidget* stepsTable_;
    QWidget* changesTable_;
    // Where the Tab key stops, in its order: the lines of both tables among them.
    QList<QPointer<QWidget>> stops_;
};
