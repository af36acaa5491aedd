// SPDX-License-Identifier: MIT
#include "windows/main/frmWhyThisDay.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

#include "engine/explanation.h"
#include "engine/numbers.h"
#include "platform/figures.h"
#include "platform/taskbar.h"
#include "platform/texts.h"
#include "platform/window_helpers.h"
#include "ui_frmWhyThisDay.h"

namespace {

constexpr int kFocusRoom = 2;

QString daysLater(double days) {
    return days == 1
               ? QStringLiteral("1 day later")
               : platform::toQString(mm::GroupedWholeText(days)) + QStringLiteral(" days later");
}

}  // namespace

frmWhyThisDay::frmWhyThisDay(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmWhyThisDay>()) {
    ui_->setupUi(this);
    // Modeless beside the main window, as the printed copy is: a dialog, so that every window
    // manager gives it the keyboard and the program lives on while it is open, kept out of the
    // task bar. It can be resized: a long list scrolls.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    platform::keepOutOfTaskBar(*this);
    platform::applyDesignMarks(*this);

    ui_->lblDOD->setMargin(kFocusRoom);
    platform::nameFigure(ui_->lblDOD, ui_->Label1,
                         QStringLiteral("Your predicted deathday and its weekday"));
    // Read out as the window opens, before the figures.
    setAccessibleDescription(ui_->lblNotAdvice->text());
    connect(ui_->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

frmWhyThisDay::~frmWhyThisDay() = default;

void frmWhyThisDay::setExplanation(const mm::Explanation& e) {
    clearLines();
    ui_->lblDOD->setText(platform::toQString(e.deathdayText));
    platform::figureChanged(ui_->lblDOD, platform::FigureChange::Once);

    QGridLayout& steps = *ui_->stepsGrid;
    addLine(steps, QStringLiteral("Sex: %1 (the starting span)").arg(platform::toQString(e.sex)),
            platform::toQString(mm::SpanText(e.base)),
            QStringLiteral("The life span your answers start from"));
    for (const mm::SpanStep& step : e.steps) {
        addLine(steps,
                platform::toQString(step.question) + QStringLiteral(": ") +
                    platform::toQString(step.answer),
                platform::toQString(mm::SignedSpanText(step.amount)),
                QStringLiteral("How this answer moves your life span"));
    }
    addLine(steps, QStringLiteral("Your life span"), platform::toQString(mm::SpanText(e.span)),
            QStringLiteral("Added to your birth date, years first, then months, then days"), true);

    QGridLayout& changes = *ui_->changesGrid;
    for (const mm::WhatIf& change : e.changes) {
        addLine(changes,
                platform::toQString(change.question) + QStringLiteral(": ") +
                    platform::toQString(change.to),
                platform::toQString(change.deathdayText) + QStringLiteral(", ") +
                    daysLater(change.daysGained),
                QStringLiteral("Now: %1. Your deathday with only this answer changed")
                    .arg(platform::toQString(change.from)));
    }
    if (e.changes.empty()) {
        auto* none = new QLabel(
            QStringLiteral("Every answer you can change is already at its best."), ui_->sheet);
        changes.addWidget(none, changes.rowCount(), 0, 1, 2);
        none->show();
        lines_ << none;
    }
    fitToContent();
}

void frmWhyThisDay::addLine(QGridLayout& grid, const QString& caption, const QString& figure,
                            const QString& description, bool total) {
    const int row = grid.rowCount();
    auto* left = new QLabel(caption, ui_->sheet);
    auto* right = new QLabel(figure, ui_->sheet);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the focus frame around the figure, clear of its first and last letters.
    right->setMargin(kFocusRoom);
    if (total) {
        QFont bold = left->font();
        bold.setBold(true);
        left->setFont(bold);
        right->setFont(bold);
    }
    // The figure takes the keyboard focus and is read with its caption: "Pet: Yes: +2 years...".
    platform::nameFigure(right, left, description);
    right->setToolTip(description);
    grid.addWidget(left, row, 0);
    grid.addWidget(right, row, 1);
    // Made while the window may be open: shown at once, and reached by Tab in reading order,
    // before the Close button.
    left->show();
    right->show();
    QWidget::setTabOrder(lastLine_, right);
    QWidget::setTabOrder(right, ui_->cmdClose);
    lastLine_ = right;
    lines_ << left << right;
}

void frmWhyThisDay::clearLines() {
    qDeleteAll(lines_);
    lines_.clear();
    lastLine_ = ui_->lblDOD;
}

void frmWhyThisDay::fitToContent() {
    ui_->sheet->adjustSize();
    const QSize content = ui_->sheet->sizeHint();
    // Never narrower than the lines, so that nothing is cut off at the right.
    ui_->scrollArea->setMinimumWidth(content.width() +
                                     ui_->scrollArea->verticalScrollBar()->sizeHint().width());
    // As tall as every line needs, as far as the screen allows; the rest scrolls.
    const int besides = sizeHint().height() - ui_->scrollArea->sizeHint().height();
    int height = besides + content.height();
    if (const QScreen* shown = screen()) {
        height = std::min(height, shown->availableGeometry().height() * 9 / 10);
    }
    resize(std::max(sizeHint().width(), minimumSizeHint().width()), height);
}

void frmWhyThisDay::showEvent(QShowEvent* event) {
    // Centred on the screen when it first opens; later it stays where the user put it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* shown = screen()) {
            move(shown->availableGeometry().center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}
