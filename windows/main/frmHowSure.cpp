// SPDX-License-Identifier: MIT
#include "windows/main/frmHowSure.h"

#include <QPushButton>
#include <QShortcut>

#include "engine/death_spread.h"
#include "engine/prediction.h"
#include "platform/figures.h"
#include "platform/window_helpers.h"
#include "ui_frmHowSure.h"
#include "windows/main/how_sure_words.h"
#include "windows/main/paper.h"
#include "windows/main/print_results.h"
#include "windows/main/spread_picture.h"

frmHowSure::frmHowSure(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmHowSure>()) {
    ui_->setupUi(this);
    platform::makeCompanionWindow(*this);
    // It can be resized, and the picture with it. Its layouts give longer texts their room and
    // turn it round right to left, as Qt's do.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The sentences stand alone, read as they are written, and the keyboard can stop on them.
    platform::nameFigure(ui_->lblWords, QString(), tr("The spread of deaths in words"));
    platform::nameFigure(ui_->lblSource, QString(), tr("Where the figures come from"));

    page_ = std::make_unique<SpreadPicture>();
    page_->setObjectName(QStringLiteral("page"));
    page_->setWindowTitle(windowTitle());
    page_->setPalette(PaperPalette());
    page_->setFocusPolicy(Qt::NoFocus);

    connect(ui_->cmdPrint, &QPushButton::clicked, this, &frmHowSure::print);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this] {
        if (ui_->cmdPrint->isEnabled()) {
            print();
        }
    });
    connect(ui_->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

frmHowSure::~frmHowSure() = default;

void frmHowSure::setSpread(const mm::DeathSpread& spread, const mm::Prediction& prediction) {
    const QString words = words::spreadText(spread, prediction);
    const bool shown = words::spreadShown(spread, prediction);
    ui_->lblWords->setText(words);
    platform::figureChanged(ui_->lblWords, platform::FigureChange::Once);
    ui_->lblSource->setText(words::spreadSourceText(spread.sex));
    // No picture where there are no figures: an empty chart would look like one that says
    // something.
    ui_->picture->setVisible(shown);
    ui_->lblSource->setVisible(shown);
    ui_->cmdPrint->setEnabled(shown);
    ui_->picture->setSpread(spread, prediction.deathday);
    ui_->picture->setAccessibleDescription(shown ? words : QString());
    page_->setSpread(spread, prediction.deathday);
    page_->setPage(windowTitle(), words + QStringLiteral("\n\n") + ui_->lblSource->text());
    // The page is the picture at its own size; the printer scales it to the paper.
    page_->resize(page_->designSize().toSize());
    // Opened, it is as tall as its words and the picture at its own size need; once shown, the
    // size is the user's.
    if (!isVisible()) {
        resize(sizeHint());
    }
}

void frmHowSure::print() {
    //: Begins messages such as "How Sure Is This Day? cannot be printed."
    PrintPage(this, *page_,
              {tr("How Sure Is This Day?"),
               //: The title of the file chooser that saves the page as a PDF file.
               tr("Save How Sure Is This Day?"),
               //: The file name offered, in letters a file name can hold.
               tr("How Sure Is This Day.pdf")});
}
