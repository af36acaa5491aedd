// SPDX-License-Identifier: MIT
#include "windows/main/frmCalculator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "engine/prediction.h"
#include "platform/figures.h"
#include "platform/local_texts.h"
#include "platform/make_room.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/texts.h"
#include "platform/window_helpers.h"
#include "ui_frmCalculator.h"
#include "windows/info/Dialog.h"
#include "windows/info/frmAbout.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmWhyThisDay.h"
#include "windows/main/print_results.h"
#include "windows/main/question_words.h"

namespace {

constexpr int kResultsPage = 4;

void showPair(QLabel* had, QLabel* left, const mm::CounterPair& shown) {
    had->setText(platform::localNumberText(shown.had));
    left->setText(platform::localNumberText(shown.left));
    platform::figureChanged(had, platform::FigureChange::Tick);
    platform::figureChanged(left, platform::FigureChange::Tick);
}

}  // namespace

frmCalculator::frmCalculator(CalculatorState& state, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::frmCalculator>()), state_(state) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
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

    timSecLeft_ = new QTimer(this);
    timSecLeft_->setObjectName(QStringLiteral("timSecLeft"));
    timSecLeft_->setInterval(1000);
    timHeart_ = new QTimer(this);
    timHeart_->setObjectName(QStringLiteral("timHeart_1"));
    timHeart_->setInterval(857);
    timBreath_ = new QTimer(this);
    timBreath_->setObjectName(QStringLiteral("timBreath"));
    timBreath_->setInterval(3456);

    ui_->Label18->setSlider(ui_->sldSleep);
    connectHandlers();
    nameForScreenReaders();
    // "&Calculate" shares its access key with the "&Controls" menu; on its page the button wins.
    ui_->menubar->installEventFilter(this);
    ui_->cmdNext4->installEventFilter(this);
    Form_Load();

    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(464, 334 + menuHeight);
    platform::makeRoom(*this);
    timHeart_->start();
    timBreath_->start();
}

frmCalculator::~frmCalculator() = default;

QList<QFont> frmCalculator::designFonts() {
    const auto font = [](const char* family, double points, bool bold = false) {
        QFont f(QString::fromLatin1(family));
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

void frmCalculator::nameForScreenReaders() {
    using platform::nameFigure;
    nameFigure(ui_->lblDOD, ui_->Label19_0, tr("Your predicted deathday and its weekday"));
    nameFigure(ui_->lblsmallDOB, ui_->Label22,
               tr("Your birthday, at the start of your personal timeline"));
    //: The name a screen reader gives today's date on the timeline.
    nameFigure(ui_->lblToday, tr("Today"), tr("Today, on your personal timeline"));
    nameFigure(ui_->lblsmallDOD, ui_->Label23,
               tr("Your deathday, at the end of your personal timeline"));
    nameFigure(ui_->lblSeconds, ui_->Label26, tr("Counts down every second"));
    nameFigure(ui_->lblChange1b, ui_->lblChange1a, tr("Counts up with every heart beat"));
    nameFigure(ui_->lblChange2b, ui_->lblChange2a, tr("Counts down with every heart beat"));
    nameFigure(ui_->lblair1, ui_->Label25, tr("Counts up with every breath"));
    nameFigure(ui_->lblair2, ui_->Label24, tr("Counts down with every breath"));

    ui_->Label19_1->setBuddy(ui_->LifeBar);
    ui_->LifeBar->setAccessibleName(tr("Years lived"));

    // The sliders are read by the words of their scales, not as bare numbers.
    const auto describe = [](QSlider* slider, auto words) {
        const auto update = [slider, words] {
            slider->setAccessibleDescription(words(slider->value()));
        };
        update();
        connect(slider, &QSlider::valueChanged, slider, update);
    };
    describe(ui_->sldStress, [this](int value) {
        const QString low = ui_->Label3_0->text();
        const QString medium = ui_->Label3_1->text();
        const QString high = ui_->Label3_2->text();
        const int middle = (ui_->sldStress->minimum() + ui_->sldStress->maximum()) / 2;
        if (value == ui_->sldStress->minimum()) {
            return low;
        }
        if (value == middle) {
            return medium;
        }
        if (value == ui_->sldStress->maximum()) {
            return high;
        }
        //: A stress level between two of the scale's words: "3, between Low and Medium".
        return tr("%1, between %2 and %3")
            .arg(platform::localCount(value), value < middle ? low : medium,
                 value < middle ? medium : high);
    });
    describe(ui_->sldSleep, [](int hours) {
        //: Hours of sleep a night, as the slider stands.
        return platform::countForms(tr("%1 hour(s)", "", hours), hours)
            .arg(platform::localCount(hours));
    });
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
    connect(ui_->mnuAbout, &QAction::triggered, this, [] { platform::showSingle<frmAbout>(); });
    connect(ui_->mnuHelp2, &QAction::triggered, this, [] { platform::showSingle<Dialog>(); });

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

void frmCalculator::Form_Load() {
    //: "Next" is the caption of the page's Next button.
    ui_->lblDescription->setText(
        tr("%1 predicts the day that you will die by asking you questions about your life. "
           "Enter your birthday below and press next. You will be asked more questions to better "
           "our prediction in your personal Deathday.")
            .arg(platform::programTitle()));
    ui_->SSTab1->setShownPage(0);
    for (int page : {1, 2, 3, 4}) {
        ui_->SSTab1->setPageLocked(page, true);
    }
    ui_->cboSex->choose(0);

    const auto fill = [](platform::ChoiceBox* box, const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            box->appendChoice(platform::toQString(entry));
        }
    };
    fill(ui_->cboMonth, mm::MonthList());
    fill(ui_->cboDay, mm::DayList());
    fill(ui_->cboYear, mm::YearList());
    words::fillList(*ui_->cboExercise, mm::Question::Exercise);
    words::fillList(*ui_->cboSmoke, mm::Question::Smoke);
}

mm::Answers frmCalculator::gatherAnswers() const {
    mm::Answers a;
    a.BirthMonth = platform::toStdString(ui_->cboMonth->answerText());
    a.BirthDay = platform::toStdString(ui_->cboDay->answerText());
    a.BirthYear = platform::toStdString(ui_->cboYear->answerText());
    a.Sex = ui_->cboSex->position();
    a.Exercise = ui_->cboExercise->position();
    a.Overweight = ui_->optOver->isChecked();
    a.HeartAttack = ui_->optHeartAttack->isChecked();
    a.Vege = ui_->chkVege->isChecked();
    a.Meat = ui_->chkMeat->isChecked();
    a.Poultry = ui_->chkPoultry->isChecked();
    a.JunkFood = ui_->chkJunkFood->isChecked();
    a.Vitamins = ui_->chkVitamins->isChecked();
    a.Coffee = ui_->chkCoffee->isChecked();
    a.Fish = ui_->chkFish->isChecked();
    a.Stress = ui_->sldStress->value();
    a.Drinks = platform::toStdString(ui_->txtDrinks->text());
    a.Smoke = ui_->cboSmoke->position();
    a.Drugs = ui_->optDrugs->isChecked();
    a.Coke = ui_->chkCoke->isChecked();
    a.MJ = ui_->chkMJ->isChecked();
    a.Acid = ui_->chkAcid->isChecked();
    a.Weed = ui_->chkWeed->isChecked();
    a.Ecstasy = ui_->chkEcstasy->isChecked();
    a.Heroin = ui_->chkHeroin->isChecked();
    a.Personality = ui_->cboPersonality->position();
    a.Sleep = ui_->sldSleep->value();
    a.Pet = ui_->optPet->isChecked();
    a.Diabetes = ui_->chkDiabetes->isChecked();
    a.HeartDisease = ui_->chkHeartDisease->isChecked();
    a.Cancer = ui_->chkCancer->isChecked();
    return a;
}

void frmCalculator::SSTab1_Click() {
    if (ui_->SSTab1->shownPage() == kResultsPage) {
        Calculate();
    }
}

void frmCalculator::Calculate() {
    if (ending_) {
        return;
    }
    // The answers are checked before anything changes, so an answer that cannot be read leaves
    // the window exactly as it was, apart from showing the box that holds it.
    const mm::Answers answers = gatherAnswers();
    const mm::CalendarDate today = platform::services().clock->today();
    std::shared_ptr<const mm::Calculation> calculation;
    try {
        calculation = std::make_shared<const mm::Calculation>(answers, today);
    } catch (const mm::UnreadableAnswer& problem) {
        showUnreadable(problem);
        return;
    }
    const mm::Prediction& p = calculation->prediction();

    ui_->SSTab1->setPageLocked(kResultsPage, false);
    // When another page was shown, this runs Calculate once more, nested, before it returns; that
    // inner run finds the results page shown and does all the work. This run then does it again.
    ui_->SSTab1->setShownPage(kResultsPage);
    if (ending_) {
        return;
    }
    keepFocusOffResults();
    ui_->mnuNext->setEnabled(false);

    state_.DOB = p.DOB;
    state_.LifeYears = mm::NumberText(p.span.years);
    state_.LifeMonths = mm::NumberText(p.span.months);
    state_.LifeDays = mm::NumberText(p.span.days);
    state_.DaysLived = mm::NumberText(p.DaysLived);
    state_.DOD = p.DOD;
    state_.DaysLeft = mm::NumberText(p.DaysLeft);
    state_.counters.StartHeartAndBreath(p);
    // The ticks come up to 3.5 s apart; until then the figures would still read the last
    // prediction's values, or the count from nothing that ran before the first Calculate.
    showHeart(state_.counters.ShownHeart());
    showBreath(state_.counters.ShownBreath());

    if (p.Outlived) {
        platform::services().messageBox->inform(
            this, tr("Congratulations! You have lived longer than the average person!"),
            //: The title of the message that congratulates a user who outlived the prediction.
            tr("WOW"));
        endProgram();
        return;
    }

    platform::setCaption(*ui_->lblDOD, platform::localDatedText(p.deathday));
    platform::setCaption(*ui_->lblsmallDOD, ui_->lblDOD->text());
    platform::setCaption(*ui_->lblsmallDOB, platform::localDatedText(p.birth, p.DOB));
    platform::setCaption(*ui_->lblToday, platform::localDatedText(today));
    platform::makeRoom(*this);

    // A man older in calendar years than his years component, or a birth year still to come,
    // gives a value outside the bar's range; the bar shows it at the nearest end.
    ui_->LifeBar->setMaximumValue(p.BarMax);
    ui_->LifeBar->setCurrentValue(std::clamp(p.BarValue, 0.0F, p.BarMax));
    ui_->LifeBar->setAccessibleDescription(
        tr("%1 of %2 years lived")
            .arg(platform::localCount(ui_->LifeBar->currentValue()),
                 platform::localCount(ui_->LifeBar->maximumValue())));
    for (QLabel* written : {ui_->lblDOD, ui_->lblsmallDOD, ui_->lblsmallDOB, ui_->lblToday}) {
        platform::figureChanged(written, platform::FigureChange::Once);
    }

    timSecLeft_->start();
    state_.counters.StartSeconds(p);
    ui_->mnuPrint->setEnabled(true);

    latest_ = std::move(calculation);
    ui_->mnuWhy->setEnabled(true);
    ui_->mnuWeeks->setEnabled(true);
    // An open explanation, and an open picture of weeks, follow the latest calculation.
    if (auto* why = platform::openInstance<frmWhyThisDay>()) {
        why->setExplanation(latest_->explanation());
    }
    if (auto* weeks = platform::openInstance<frmLifeInWeeks>()) {
        weeks->setLifeWeeks(latest_->weeks());
    }
}

// The results page has no control that takes the focus, only figures that a keyboard user may
// move to; when its showing hands the focus to its first figure, the focus goes to the tabs.
void frmCalculator::keepFocusOffResults() {
    const QWidget* focused = focusWidget();
    if (focused && ui_->SSTab1->widget(kResultsPage)->isAncestorOf(focused)) {
        ui_->SSTab1->tabBar()->setFocus(Qt::OtherFocusReason);
    }
}

void frmCalculator::showUnreadable(const mm::UnreadableAnswer& problem) {
    platform::services().messageBox->inform(this, unreadableText(problem));
    QWidget* box = nullptr;
    switch (problem.field()) {
        case mm::AnswerField::BirthMonth:
            box = ui_->cboMonth;
            break;
        case mm::AnswerField::BirthDay:
            box = ui_->cboDay;
            break;
        case mm::AnswerField::BirthYear:
            box = ui_->cboYear;
            break;
        case mm::AnswerField::Sex:
            box = ui_->cboSex;
            break;
        case mm::AnswerField::Drinks:
            box = ui_->txtDrinks;
            break;
    }
    for (int page = 0; page < ui_->SSTab1->count(); ++page) {
        if (ui_->SSTab1->widget(page)->isAncestorOf(box)) {
            ui_->SSTab1->setShownPage(page);
            break;
        }
    }
    box->setFocus(Qt::OtherFocusReason);
}

// The engine says what is wrong with an answer; the window words it.
QString frmCalculator::unreadableText(const mm::UnreadableAnswer& problem) const {
    const QString answer = platform::toQString(problem.answer());
    const bool empty = problem.reason() == mm::Unreadability::Empty;
    switch (problem.field()) {
        case mm::AnswerField::BirthMonth:
            if (empty) {
                return tr("The month of birth is empty. Please choose a month from the list.");
            }
            return tr("The month of birth \"%1\" is not a month. Please choose a month from the "
                      "list, 01 to 12.")
                .arg(answer);
        case mm::AnswerField::BirthDay:
            if (empty) {
                return tr("The day of birth is empty. Please choose a day from the list.");
            }
            if (problem.reason() == mm::Unreadability::NoSuchDay) {
                //: %2 is a month and its year, such as "February 2001".
                return tr("The day of birth \"%1\" does not exist in %2. Please choose a day that "
                          "%2 has.")
                    .arg(answer, platform::localMonthAndYear(problem.missingDay().month,
                                                             problem.missingDay().year));
            }
            return tr("The day of birth \"%1\" is not a day. Please choose a day from the list, "
                      "01 to 31.")
                .arg(answer);
        case mm::AnswerField::BirthYear:
            switch (problem.reason()) {
                case mm::Unreadability::Empty:
                    return tr(
                        "The year of birth is empty. Please choose a year from the list or "
                        "type four digits.");
                case mm::Unreadability::TooEarly:
                    return tr("The year of birth \"%1\" is too long ago for the calendar, which "
                              "starts at the year 100. Please choose a year from the list.")
                        .arg(answer);
                case mm::Unreadability::OutsideCalendar:
                    return tr("With the year of birth \"%1\", the deathday falls outside the "
                              "years 100 to 9999 that the calendar holds. Please choose a year "
                              "from the list.")
                        .arg(answer);
                default:
                    return tr("The year of birth \"%1\" is not a year. Please choose a year from "
                              "the list or type four digits.")
                        .arg(answer);
            }
        case mm::AnswerField::Sex:
            //: %1 and %2 are the entries of the list of sexes, "Male" and "Female".
            return tr("No sex is chosen. Please choose %1 or %2 from the list.")
                .arg(ui_->cboSex->itemText(0), ui_->cboSex->itemText(1));
        case mm::AnswerField::Drinks:
            return tr("The number of drinks \"%1\" is too large to work out a deathday. Please "
                      "type how many beers you drink a week, such as 5.")
                .arg(answer);
    }
    return platform::toQString(problem.what());
}

void frmCalculator::timSecLeft_Timer() {
    ui_->lblSeconds->setText(platform::localNumberText(state_.counters.TickSeconds()));
    platform::figureChanged(ui_->lblSeconds, platform::FigureChange::Tick);
}

void frmCalculator::timHeart_Timer(int /*index*/) {
    showHeart(state_.counters.TickHeart());
}

void frmCalculator::timBreath_Timer() {
    showBreath(state_.counters.TickBreath());
}

void frmCalculator::showHeart(const mm::CounterPair& shown) {
    showPair(ui_->lblChange1b, ui_->lblChange2b, shown);
}

void frmCalculator::showBreath(const mm::CounterPair& shown) {
    showPair(ui_->lblair1, ui_->lblair2, shown);
}

void frmCalculator::mnuPrevious_Click() {
    const int page = ui_->SSTab1->shownPage();
    if (page > 0) {
        ui_->SSTab1->setShownPage(page - 1);
        ui_->SSTab1->setPageLocked(ui_->SSTab1->shownPage(), false);
        ui_->mnuNext->setEnabled(true);
    } else {
        ui_->mnuPrevious->setEnabled(false);
    }
}

void frmCalculator::mnuNext_Click() {
    const int page = ui_->SSTab1->shownPage();
    if (page < kResultsPage) {
        ui_->SSTab1->setShownPage(page + 1);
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
    auto* rebuilt = new frmCalculator(state_);
    emit startedOver(*rebuilt);
    platform::replaceWindow(*this, *rebuilt);
}

void frmCalculator::mnuExit_Click() {
    endProgram();
}

void frmCalculator::mnuPrint_Click() {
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
    weeks.setLifeWeeks(latest_->weeks());
    platform::showModeless(weeks);
}

void frmCalculator::optDrink_Click() {
    ui_->Label4->setVisible(true);
    ui_->txtDrinks->setVisible(true);
}

void frmCalculator::optNoDrink_Click() {
    ui_->Label4->setVisible(false);
    ui_->txtDrinks->setVisible(false);
    ui_->txtDrinks->clear();
}

std::array<QCheckBox*, 6> frmCalculator::drugBoxes() const {
    return {ui_->chkCoke, ui_->chkMJ, ui_->chkAcid, ui_->chkWeed, ui_->chkEcstasy, ui_->chkHeroin};
}

void frmCalculator::optDrugs_Click() {
    for (QCheckBox* drug : drugBoxes()) {
        drug->setVisible(true);
    }
    ui_->Label16->setVisible(true);
}

void frmCalculator::optNoDrugs_Click() {
    const auto drugs = drugBoxes();
    for (QCheckBox* drug : drugs) {
        drug->setVisible(false);
    }
    ui_->Label16->setVisible(false);
    for (QCheckBox* drug : drugs) {
        drug->setChecked(false);
    }
}

void frmCalculator::endProgram() {
    ending_ = true;
    platform::services().programEnd->endNow();
}

void frmCalculator::showPagePicture(int page) {
    for (QLabel* picture : {ui_->Image1, ui_->Image3, ui_->Image2, ui_->Image4, ui_->Image5}) {
        if (ui_->SSTab1->indexOf(picture->parentWidget()) == page && picture->pixmap().isNull()) {
            picture->setPixmap(platform::takePixmap(pagePicture(page), *picture));
        }
    }
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event) {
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
    timHeart_->stop();
    timBreath_->stop();
    QMainWindow::closeEvent(event);
}
