// SPDX-License-Identifier: MIT
#include "windows/main/frmCalculator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QShortcutEvent>
#include <QTimer>

#include "engine/calculation.h"
#include "platform/make_room.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/window_helpers.h"
#include "ui_frmCalculator.h"
#include "windows/info/Dialog.h"
#include "windows/info/frmAbout.h"
#include "windows/main/frmHowSure.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmWhyThisDay.h"
#include "windows/main/print_results.h"

// Builds and runs the main window: its constructor prepares the controls and three timers,
// connectHandlers ties buttons, menus and timers to the methods, and the menu handlers move
// between pages or open the companion windows. The order of setup matters, as the controls get
// their starting values before the handlers are connected and Form_Load runs after. The kept
// counters sit in state_, a reference that must outlive the window and that Start Over passes on
// to the next one. The companion windows read latest_ and do nothing while it is null.
frmCalculator::frmCalculator(CalculatorState& state, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::frmCalculator>()), state_(state) {
    ui_->setupUi(this);
    // Closing deletes the window, so it has to be created with new, as mnuClear_Click does.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::applyDesignMarks(*this);

    // The window's own colour shows only as the margin around the tabs: black, as the counter
    // boxes are, whatever the desktop's scheme.
    QPalette frame = ui_->centralwidget->palette();
    frame.setColor(QPalette::Window, Qt::black);
    ui_->centralwidget->setPalette(frame);
    ui_->centralwidget->setAutoFillBackground(true);

    // A page's picture is decoded when the page is first shown.
    showPagePicture(ui_->SSTab1->currentIndex());
    connect(ui_->SSTab1, &QTabWidget::currentChanged, this, &frmCalculator::showPagePicture);

    // The two lists that belong to the design show nothing until the load step chooses.
    ui_->cboSex->choose(-1);
    ui_->cboPersonality->choose(-1);
    ui_->cboMonth->setEditText(QStringLiteral("01"));
    ui_->cboDay->setEditText(QStringLiteral("01"));
    ui_->cboYear->setEditText(QStringLiteral("2000"));

    // Created but not started here, unlike the heart and breath timers, which start as the
    // constructor's last step.
    timSecLeft_ = new QTimer(this);
    timSecLeft_->setObjectName(QStringLiteral("timSecLeft"));
    timSecLeft_->setInterval(1000);
    timHeart_ = new QTimer(this);
    timHeart_->setObjectName(QStringLiteral("timHeart_1"));
    // In milliseconds: 60000 / 857 gives about 70 ticks a minute, and the breath timer's 3456
    // about 17.
    timHeart_->setInterval(857);
    timBreath_ = new QTimer(this);
    timBreath_->setObjectName(QStringLiteral("timBreath"));
    timBreath_->setInterval(3456);

    ui_->Label18->setSlider(ui_->sldSleep);
    connectHandlers();
    nameForScreenReaders();
    // "&Calculate" shares its access key with the "&Controls" menu; on its page the button wins.
    ui_->menubar->installEventFilter(this);
    // Both the menu bar and the button are watched, because either may be the one that receives
    // the shared key; eventFilter settles it.
    ui_->cmdNext4->installEventFilter(this);
    // Comes after connectHandlers, so that an option button turned on during loading reaches its
    // handler.
    Form_Load();

    const int menuHeight = menuBar()->sizeHint().height();
    // The menu bar's height depends on the desktop's font and style, so it is added to the fixed
    // height: a bar of 22 gives 464 by 356.
    setFixedSize(464, 334 + menuHeight);
    platform::makeRoom(*this);
    timHeart_->start();
    timBreath_->start();
}

// Defined here, where ui_frmCalculator.h is included, because unique_ptr needs the complete Ui
// type to delete it and the header only declares it.
frmCalculator::~frmCalculator() = default;

QList<QFont> frmCalculator::designFonts() {
    const auto font = [](const char* family, double points, bool bold = false) {
        QFont f(QString::fromLatin1(family));
        // Set separately because QFont's constructor takes whole points only, and sizes such as
        // 8.25 would be cut.
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    };
    return {font("Liberation Sans", 8),          font("Liberation Sans", 13.5),
            font("Liberation Serif", 13.5),      font("Liberation Sans", 12, true),
            font("Liberation Sans", 8.25, true), font("Liberation Sans", 18),
            QApplication::font("QMenu")};
}

QString frmCalculator::pagePicture(int page) {
    return QStringLiteral(":/pictures/page%1.jpg").arg(page);
}

QWidget& frmCalculator::resultsPage() {
    showPagePicture(kResultsPage);
    return *ui_->SSTab1->widget(kResultsPage);
}

QSize frmCalculator::shownPageSize() const {
    return ui_->SSTab1->currentWidget()->size();
}

void frmCalculator::connectHandlers() {
    connect(ui_->SSTab1, &platform::SSTab::pageChanged, this, &frmCalculator::SSTab1_Click);
    connect(ui_->cmdNext, &QPushButton::clicked, this, [this] {
        ui_->SSTab1->setPageLocked(1, false);
        ui_->SSTab1->setShownPage(1);
        ui_->mnuPrevious->setEnabled(true);
    });
    connect(ui_->cmdNext2, &QPushButton::clicked, this, [this] {
        for (int page : {0, 1, 2}) {
            ui_->SSTab1->setPageLocked(page, false);
        }
        ui_->SSTab1->setShownPage(2);
    });
    connect(ui_->cmdNext3, &QPushButton::clicked, this, [this] {
        // Unlocks every page up to the one it opens, so the earlier tabs are available too; the
        // results page keeps its state.
        for (int page : {0, 1, 2, 3}) {
            ui_->SSTab1->setPageLocked(page, false);
        }
        ui_->SSTab1->setShownPage(3);
    });
    connect(ui_->cmdNext4, &QPushButton::clicked, this, &frmCalculator::Calculate);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { ui_->SSTab1->setShownPage(0); });
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { ui_->SSTab1->setShownPage(1); });
    connect(ui_->Command4, &QPushButton::clicked, this, [this] { ui_->SSTab1->setShownPage(2); });

    connect(ui_->mnuPrevious, &QAction::triggered, this, &frmCalculator::mnuPrevious_Click);
    connect(ui_->mnuNext, &QAction::triggered, this, &frmCalculator::mnuNext_Click);
    connect(ui_->mnuClear, &QAction::triggered, this, &frmCalculator::mnuClear_Click);
    connect(ui_->mnuExit, &QAction::triggered, this, &frmCalculator::mnuExit_Click);
    connect(ui_->mnuPrint, &QAction::triggered, this, &frmCalculator::mnuPrint_Click);
    connect(ui_->mnuWhy, &QAction::triggered, this, &frmCalculator::mnuWhy_Click);
    connect(ui_->mnuWeeks, &QAction::triggered, this, &frmCalculator::mnuWeeks_Click);
    connect(ui_->mnuHowSure, &QAction::triggered, this, &frmCalculator::mnuHowSure_Click);
    connect(ui_->mnuOpenAnswers, &QAction::triggered, this, &frmCalculator::mnuOpenAnswers_Click);
    connect(ui_->mnuSaveAnswers, &QAction::triggered, this, &frmCalculator::mnuSaveAnswers_Click);
    connect(ui_->mnuAbout, &QAction::triggered, this, [] { platform::showSingle<frmAbout>(); });
    connect(ui_->mnuHelp2, &QAction::triggered, this, [] { platform::showSingle<Dialog>(); });

    // Turning on one option of a group also turns off the other, and toggled fires for both; only
    // the one now selected runs its handler. Unlike clicked, toggled also fires when code sets the
    // option.
    const auto onSelected = [this](QRadioButton* option, void (frmCalculator::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected) {
                (this->*handler)();
            }
        });
    };
    onSelected(ui_->optDrink, &frmCalculator::optDrink_Click);
    onSelected(ui_->optNoDrink, &frmCalculator::optNoDrink_Click);
    onSelected(ui_->optDrugs, &frmCalculator::optDrugs_Click);
    onSelected(ui_->optNoDrugs, &frmCalculator::optNoDrugs_Click);

    connect(timSecLeft_, &QTimer::timeout, this, &frmCalculator::timSecLeft_Timer);
    connect(timHeart_, &QTimer::timeout, this, [this] { timHeart_Timer(1); });
    connect(timBreath_, &QTimer::timeout, this, &frmCalculator::timBreath_Timer);
}

void frmCalculator::mnuPrevious_Click() {
    const int page = ui_->SSTab1->shownPage();
    if (page > 0) {
        ui_->SSTab1->setShownPage(page - 1);
        // Reads the page again after the move, so the lock comes off the page really on show.
        ui_->SSTab1->setPageLocked(ui_->SSTab1->shownPage(), false);
        ui_->mnuNext->setEnabled(true);
    } else {
        // Reached only by choosing Previous on page 0: moving from page 1 to page 0 leaves the
        // item enabled, and the next use disables it.
        ui_->mnuPrevious->setEnabled(false);
    }
}

void frmCalculator::mnuNext_Click() {
    const int page = ui_->SSTab1->shownPage();
    if (page < kResultsPage) {
        ui_->SSTab1->setShownPage(page + 1);
        // Moving to another page can end the program through the page's handler; then nothing more
        // may be touched here.
        if (ending_) {
            return;
        }
        ui_->SSTab1->setPageLocked(ui_->SSTab1->shownPage(), false);
        ui_->mnuPrevious->setEnabled(true);
    } else {
        ui_->mnuNext->setEnabled(false);
    }
}

void frmCalculator::mnuClear_Click() {
    // Shares state_ with this window, so the counters carry over while the controls start afresh.
    // Listeners hear of the new window before this one is replaced.
    auto* rebuilt = new frmCalculator(state_);
    emit startedOver(*rebuilt);
    platform::replaceWindow(*this, *rebuilt);
}

void frmCalculator::mnuExit_Click() {
    endProgram();
}

void frmCalculator::mnuPrint_Click() {
    // Copies the texts as they stand now, so the timers can go on ticking without changing what is
    // printed.
    PrintedResults shown;
    shown.deathday = ui_->lblDOD->text();
    shown.smallBirthday = ui_->lblsmallDOB->text();
    shown.today = ui_->lblToday->text();
    shown.smallDeathday = ui_->lblsmallDOD->text();
    shown.barValue = ui_->LifeBar->currentValue();
    shown.seconds = ui_->lblSeconds->text();
    shown.beatsHad = ui_->lblChange1b->text();
    shown.beatsLeft = ui_->lblChange2b->text();
    shown.breathsHad = ui_->lblair1->text();
    shown.breathsLeft = ui_->lblair2->text();
    PrintResults(this, shown);
}

void frmCalculator::mnuWhy_Click() {
    if (!latest_) {
        return;
    }
    frmWhyThisDay& why = platform::singleInstance<frmWhyThisDay>();
    why.setExplanation(latest_->explanation());
    platform::showModeless(why);
}

void frmCalculator::mnuWeeks_Click() {
    if (!latest_) {
        return;
    }
    frmLifeInWeeks& weeks = platform::singleInstance<frmLifeInWeeks>();
    // Set before showing, because the window takes its size from the picture once, when it is
    // first polished.
    weeks.setLifeWeeks(latest_->weeks());
    platform::showModeless(weeks);
}

void frmCalculator::mnuHowSure_Click() {
    if (!latest_) {
        return;
    }
    frmHowSure& howSure = platform::singleInstance<frmHowSure>();
    // Set before showing, because setSpread fits the window to its words only while it is hidden.
    howSure.setSpread(latest_->spread(), latest_->prediction());
    platform::showModeless(howSure);
}

void frmCalculator::endProgram() {
    // Set first, so that a handler still running when endNow returns can see it and stop.
    ending_ = true;
    platform::services().programEnd->endNow();
}

void frmCalculator::showPagePicture(int page) {
    for (QLabel* picture : {ui_->Image1, ui_->Image3, ui_->Image2, ui_->Image4, ui_->Image5}) {
        // Each picture's parent is its page, which is how the match is made whatever the list's
        // order. A picture already loaded is not null and is not decoded again.
        if (ui_->SSTab1->indexOf(picture->parentWidget()) == page && picture->pixmap().isNull()) {
            picture->setPixmap(platform::takePixmap(pagePicture(page), *picture));
        }
    }
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event) {
    // The button takes the key only while its page is shown; on other pages the event goes on and
    // the menu opens. Returning true keeps the menu from opening as well.
    if (event->type() == QEvent::Shortcut && ui_->cmdNext4->isVisible() &&
        static_cast<QShortcutEvent*>(event)->key() == ui_->cmdNext4->shortcut()) {
        ui_->cmdNext4->animateClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCalculator::closeEvent(QCloseEvent* event) {
    // The window is deleted later; its timers must not tick the kept counters in the meantime.
    timSecLeft_->stop();
    // After Start Over the new window's heart and breath timers already run on the same state_, so
    // leaving these on would count beats and breaths twice.
    timHeart_->stop();
    timBreath_->stop();
    QMainWindow::closeEvent(event);
}
