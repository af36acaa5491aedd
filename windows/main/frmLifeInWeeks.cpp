// SPDX-License-Identifier: MIT
#include "windows/main/frmLifeInWeeks.h"

#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "engine/life_weeks.h"
#include "platform/window_helpers.h"
#include "ui_frmLifeInWeeks.h"
#include "windows/main/life_weeks_picture.h"
#include "windows/main/paper.h"
#include "windows/main/print_results.h"

frmLifeInWeeks::frmLifeInWeeks(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmLifeInWeeks>()) {
    ui_->setupUi(this);
    platform::makeCompanionWindow(*this);
    // It can be resized, and the picture with it; a tall life reads best with the whole screen.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Its layouts give longer texts their room and turn it round right to left, as Qt's do.

    page_ = std::make_unique<LifeWeeksPicture>();
    page_->setObjectName(QStringLiteral("page"));
    page_->setWindowTitle(tr("Your Life in Weeks"));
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
    //: Begins messages such as "Your Life in Weeks cannot be printed."
    PrintPage(this, *page_,
              {tr("Your Life in Weeks"),
               //: The title of the file chooser that saves the page as a PDF file.
               tr("Save Your Life in Weeks"),
               //: The file name offered, in letters a file name can hold.
               tr("Life in Weeks.pdf")});
}

bool frmLifeInWeeks::event(QEvent* event) {
    // Sized once, when first polished before it shows: as tall as the screen allows, in the
    // picture's proportions. The companion window's own placing then centres it at that size.
    if (event->type() == QEvent::Polish) {
        if (const QScreen* shown = screen()) {
            const QRect room = shown->availableGeometry();
            QSize size = sizeHint();
            const int height = std::min(size.height(), room.height() * 9 / 10);
            size = QSize(
                std::min(size.width() * height / std::max(size.height(), 1), room.width() * 9 / 10),
                height);
            resize(size.expandedTo(minimumSizeHint()));
        }
    }
    return QWidget::event(event);
}
