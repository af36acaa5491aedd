// SPDX-License-Identifier: MIT
#include "windows/main/frmLifeInWeeks.h"

#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "engine/life_weeks.h"
#include "platform/taskbar.h"
#include "ui_frmLifeInWeeks.h"
#include "windows/main/life_weeks_picture.h"
#include "windows/main/print_results.h"

frmLifeInWeeks::frmLifeInWeeks(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmLifeInWeeks>()) {
    ui_->setupUi(this);
    // Modeless beside the main window, as "Why This Day?" is: a dialog, so that every window
    // manager gives it the keyboard and the program lives on while it is open, kept out of the
    // task bar. It can be resized, and the picture with it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    platform::keepOutOfTaskBar(*this);

    page_ = std::make_unique<LifeWeeksPicture>();
    page_->setObjectName(QStringLiteral("page"));
    page_->setWindowTitle(QStringLiteral("Your Life in Weeks"));
    page_->setPalette(PaperPalette());
    page_->setFocusPolicy(Qt::NoFocus);

    connect(ui_->cmdPrint, &QPushButton::clicked, this, &frmLifeInWeeks::print);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &frmLifeInWeeks::print);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

frmLifeInWeeks::~frmLifeInWeeks() = default;

void frmLifeInWeeks::setLifeWeeks(const mm::LifeWeeks& weeks) {
    ui_->picture->setLifeWeeks(weeks);
    page_->setLifeWeeks(weeks);
    // The page is the picture at its own size; the printer scales it to the paper.
    page_->resize(page_->designSize().toSize());
}

void frmLifeInWeeks::print() {
    PrintPage(this, *page_,
              {QStringLiteral("Your Life in Weeks"), QStringLiteral("Save Your Life in Weeks"),
               QStringLiteral("Life in Weeks.pdf")});
}

void frmLifeInWeeks::showEvent(QShowEvent* event) {
    // As tall as the screen allows when it first opens, centred; later it stays where the user
    // put it, at the size the user gave it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* shown = screen()) {
            const QRect room = shown->availableGeometry();
            QSize size = sizeHint();
            const int height = std::min(size.height(), room.height() * 9 / 10);
            size = QSize(
                std::min(size.width() * height / std::max(size.height(), 1), room.width() * 9 / 10),
                height);
            resize(size.expandedTo(minimumSizeHint()));
            move(room.center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}
