// SPDX-License-Identifier: MIT
#include "windows/main/frmWhyThisDay.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

#include "engine/calendar.h"
#include "engine/explanation.h"
#include "platform/figures.h"
#include "platform/focus_place.h"
#include "platform/local_texts.h"
#include "platform/texts.h"
#include "platform/window_helpers.h"
#include "ui_frmWhyThisDay.h"
#include "windows/main/explanation_words.h"

namespace {

// Margin in pixels shared by the figures that take the focus and the labels that do not, so that a
// change here moves them together and their edges stay in line.
constexpr int kFocusRoom = 2;

}  // namespace

frmWhyThisDay::frmWhyThisDay(QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::frmWhyThisDay>()),
      stepsTable_(nullptr),
      changesTable_(nullptr) {
    ui_->setupUi(this);
    stepsTable_ = ui_->stepsTable;
    changesTable_ = ui_->changesTable;
    // It can be resized: a long list scrolls. Its layouts give longer texts their room and turn
    // it round right to left, as Qt's do.
    platform::makeCompanionWindow(*this);
    platform::applyDesignMarks(*this);

    ui_->lblDOD->setMargin(kFocusRoom);
    platform::nameFigure(ui_->lblDOD, ui_->Label1, tr("Your predicted deathday and its weekday"));
    for (QLabel* aligned : {ui_->Label1, ui_->lblWorkedOut, ui_->lblChanges, ui_->lblNeverOffered,
                            ui_->lblNotAdvice}) {
        aligned->setMargin(kFocusRoom);
    }
    platform::nameFigure(ui_->lblNeverOffered, QString(),
                         tr("The answers no change is offered for, and why"));
    // Read out as the window opens, before the figures.
    setAccessibleDescription(ui_->lblNotAdvice->text());
    connect(ui_->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
frmWhyThisDay::~frmWhyThisDay() = default;

void frmWhyThisDay::setExplanation(const mm::Explanation& e) {
    ui_->lblDOD->setText(platform::localDatedText(e.prediction.deathday));
    platform::figureChanged(ui_->lblDOD, platform::FigureChange::Once);

    // The tables are rebuilt while the user may be on one of their lines.
    const platform::FocusPlace place = platform::FocusPlace::leave(*this, stops_);
    QGridLayout& steps = freshTable(stepsTable_);
    QList<QWidget*> reading{ui_->lblDOD};
    for (const mm::SpanLine& line : e.lines) {
        reading << addLine(steps, words::lineCaption(line), words::amountText(line),
                           line.question == mm::Question::Sex
                               ? tr("The life span your answers start from")
                               : tr("How this answer moves your life span"));
        if (line.question == mm::Question::FirstDrug && !e.ignoredDrugs.empty()) {
            reading << addLine(steps, words::ignoredDrugsCaption(e), words::ignoredDrugsNote(),
                               tr("Checked drugs that do not move your life span"));
        }
    }
    if (e.rounding != 0) {
        reading << addLine(steps, tr("Rounded to whole days"), words::roundingText(e.rounding),
                           tr("The deathday moves by whole days only"));
    }
    const mm::Span& sum = e.prediction.span;
    //: The amounts above, added up.
    reading << addLine(steps, tr("Added up"),
                       words::sumText({sum.years, sum.months, mm::WholeDays(sum.days)}),
                       tr("Added to your birth date, years first, then months, then days"));
    reading << addLine(steps, tr("Your life span"), words::spanText(e.wholeSpan),
                       tr("The years, months and days from your birth date to your deathday"),
                       true);

    QGridLayout& changes = freshTable(changesTable_);
    for (const mm::Change& change : e.changes) {
        reading << addLine(changes, words::changeText(change), words::laterText(change),
                           tr("Your deathday with only this answer changed"));
    }
    if (!e.pastCalendar.empty()) {
        const mm::CalendarDate last{mm::kLastYear, 12, 31};
        //: %1 names questions, such as "personality and pet"; %2 is the calendar's last day.
        reading << addLine(
            changes, QString(),
            tr("Left out: a better answer to %1 would put the deathday after %2, "
               "the calendar's last day.")
                .arg(words::questionList(e.pastCalendar), platform::localDateText(last)),
            tr("Changes the calendar cannot hold"));
    } else if (e.changes.empty()) {
        reading << addLine(changes, QString(),
                           tr("Every answer you can change is already at its best."),
                           tr("No change would give you more time"));
    }
    reading << ui_->lblNeverOffered;
    stepsTable_->show();
    changesTable_->show();
    reading << ui_->cmdClose;
    for (qsizetype i = 1; i < reading.size(); ++i) {
        QWidget::setTabOrder(reading[i - 1], reading[i]);
    }
    stops_ = {reading.begin(), reading.end()};
    place.takeUp(reading);
    fitToContent();
}

// Takes the pointer by reference and repoints it, so the caller's member follows the new table.
// The returned grid belongs to that table and lasts until the next call for the same member.
QGridLayout& frmWhyThisDay::freshTable(QWidget*& table) {
    auto* fresh = new QWidget(ui_->sheet);
    auto* grid = new QGridLayout(fresh);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(3);
    // The swap comes before the deletion so that the new table keeps the old one's place in the
    // sheet. replaceWidget hands back the old layout item, which the caller must delete; the old
    // widget is not deleted with it and goes separately, taking its labels along.
    delete ui_->sheetLayout->replaceWidget(table, fresh);
    delete table;
    table = fresh;
    return *grid;
}

QLabel* frmWhyThisDay::addLine(QGridLayout& grid, const QString& caption, const QString& figure,
                               const QString& description, bool total) {
    // An empty QGridLayout already reports one row, so the first line lands in row 1 and the
    // unused row 0 takes no height. Each later line goes one row further down.
    const int row = grid.rowCount();
    QWidget* table = grid.parentWidget();
    auto* right = new QLabel(figure, table);
    // Room for the focus frame around the figure, clear of its first and last letters.
    right->setMargin(kFocusRoom);
    right->setToolTip(description);
    if (caption.isEmpty()) {
        right->setWordWrap(true);
        platform::nameFigure(right, QString(), description);
        // One row high and two columns wide, so a sentence wraps across the whole table instead of
        // stretching the figure column.
        grid.addWidget(right, row, 0, 1, 2);
        return right;
    }
    auto* left = new QLabel(caption, table);
    // The same room, so that captions, figures and sentences start at one edge.
    left->setMargin(kFocusRoom);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (total) {
        QFont bold = left->font();
        bold.setBold(true);
        left->setFont(bold);
        right->setFont(bold);
    }
    // The figure takes the keyboard focus and is read with its caption: "Pet: yes: 2 years...".
    platform::nameFigure(right, left, description);
    grid.addWidget(left, row, 0);
    grid.addWidget(right, row, 1);
    // Only the figure is returned, as the caption takes no place in the tab order.
    return right;
}

void frmWhyThisDay::fitToContent() {
    // Lets the sheet settle around its new rows before its size is read.
    ui_->sheet->adjustSize();
    const QSize content = ui_->sheet->sizeHint();
    // Never narrower than the lines, so that nothing is cut off at the right.
    ui_->scrollArea->setMinimumWidth(content.width() +
                                     ui_->scrollArea->verticalScrollBar()->sizeHint().width());
    // As tall as every line needs, as far as the screen allows; the rest scrolls.
    const int besides = sizeHint().height() - ui_->scrollArea->sizeHint().height();
    // Everything outside the scroll area plus the full list. If the window asks for 500 and its
    // scroll area for 300, 200 lie outside; 900 of content then gives 1100.
    int height = besides + content.height();
    if (const QScreen* shown = screen()) {
        // Multiplied before dividing, as 9 / 10 alone is 0 in whole numbers. With 1000 pixels
        // available, a height of 1100 is cut to 900.
        height = std::min(height, shown->availableGeometry().height() * 9 / 10);
    }
    resize(std::max(sizeHint().width(), minimumSizeHint().width()), height);
}
