// SPDX-License-Identifier: MIT
#include "windows/main/frmCalculator.h"

#include <QCloseEvent>
#include <QFont>
#include <QPainter>
#include <QSet>
#include <QShortcutEvent>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/numbers.h"
#include "engine/prediction.h"
#include "platform/figures.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/windows.h"
#include "ui_frmCalculator.h"
#include "windows/info/Dialog.h"
#include "windows/info/frmAbout.h"
#include "windows/main/print_results.h"

namespace {

QString q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string s(const QString& text) {
    return text.toStdString();
}

// Labels that grow to fit their caption keep one edge where the design put it.
enum class Anchor { Left, Right };

void fitToText(QLabel* label, Anchor anchor) {
    const QRect before = label->geometry();
    const int width = label->sizeHint().width();
    const int left = anchor == Anchor::Left ? before.left() : before.right() + 1 - width;
    label->setGeometry(left, before.top(), width, before.height());
}

// A centred label is placed from the middle of its design place every time: centring it on its
// own last place would move it half a pixel to the left each time its width is even.
void centreOn(QLabel* label, const QRect& designed) {
    const int width = label->sizeHint().width();
    const int doubledLeft = 2 * designed.left() + designed.width() - width;
    label->setGeometry(doubledLeft / 2, designed.top(), width, designed.height());
}

constexpr int kResultsPage = 4;

}  // namespace

frmCalculator::frmCalculator(CalculatorState& state, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::frmCalculator>()), state_(state) {
    ui->setupUi(this);
    todayPlace_ = ui->lblToday->geometry();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    applyDesignFonts();

    // The window's own colour shows only as the margin around the tabs: black, as the counter
    // boxes are, whatever the desktop's scheme.
    QPalette frame = ui->centralwidget->palette();
    frame.setColor(QPalette::Window, Qt::black);
    ui->centralwidget->setPalette(frame);
    ui->centralwidget->setAutoFillBackground(true);

    // A page's picture is decoded when the page is first shown.
    showPagePicture(ui->SSTab1->currentIndex());
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &frmCalculator::showPagePicture);
    platform::onFirstPaint(*this, [this] {
        QMetaObject::invokeMethod(this, &frmCalculator::prepareResultsPage, Qt::QueuedConnection);
    });

    // The two lists that belong to the design show nothing until the load step chooses.
    ui->cboSex->choose(-1);
    ui->cboPersonality->choose(-1);
    ui->cboMonth->setEditText(QStringLiteral("01"));
    ui->cboDay->setEditText(QStringLiteral("01"));
    ui->cboYear->setEditText(QStringLiteral("2000"));

    timSecLeft = new QTimer(this);
    timSecLeft->setObjectName(QStringLiteral("timSecLeft"));
    timSecLeft->setInterval(1000);
    timHeart = new QTimer(this);
    timHeart->setObjectName(QStringLiteral("timHeart_1"));
    timHeart->setInterval(857);
    timBreath = new QTimer(this);
    timBreath->setObjectName(QStringLiteral("timBreath"));
    timBreath->setInterval(3456);

    ui->Label18->setSlider(ui->sldSleep);
    connectHandlers();
    nameForScreenReaders();
    // "&Calculate" shares its access key with the "&Controls" menu; on its page the button wins.
    ui->menubar->installEventFilter(this);
    ui->cmdNext4->installEventFilter(this);
    Form_Load();

    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(464, 334 + menuHeight);
    timHeart->start();
    timBreath->start();
}

frmCalculator::~frmCalculator() = default;

void frmCalculator::applyDesignFonts() {
    // Families that exist on the user's system and keep the proportions the layout was made for.
    const auto font = [](const char* family, double points, bool bold = false) {
        QFont f(QString::fromLatin1(family));
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    };
    ui->Label2->setFont(font("Liberation Sans", 13.5));
    ui->cmdNext4->setFont(font("Liberation Serif", 13.5));
    ui->lblDOD->setFont(font("Liberation Sans", 12, true));
    ui->Label22->setFont(font("Liberation Sans", 8.25, true));
    ui->Label23->setFont(font("Liberation Sans", 8.25, true));
    ui->lblSeconds->setFont(font("Liberation Sans", 18));
    for (QLabel* fitted : {ui->Label19_0, ui->lblDOD, ui->Label22, ui->Label26, ui->lblChange1a,
                           ui->lblChange2a, ui->Label25, ui->Label24, ui->lblsmallDOB}) {
        fitToText(fitted, Anchor::Left);
    }
    centreOn(ui->lblToday, todayPlace_);
    fitToText(ui->Label23, Anchor::Right);
    fitToText(ui->lblsmallDOD, Anchor::Right);
}

void frmCalculator::nameForScreenReaders() {
    using platform::nameFigure;
    nameFigure(ui->lblDOD, ui->Label19_0,
               QStringLiteral("Your predicted deathday and its weekday"));
    nameFigure(ui->lblsmallDOB, ui->Label22,
               QStringLiteral("Your birthday, at the start of your personal timeline"));
    nameFigure(ui->lblToday, QStringLiteral("Today"),
               QStringLiteral("Today, on your personal timeline"));
    nameFigure(ui->lblsmallDOD, ui->Label23,
               QStringLiteral("Your deathday, at the end of your personal timeline"));
    nameFigure(ui->lblSeconds, ui->Label26, QStringLiteral("Counts down every second"));
    nameFigure(ui->lblChange1b, ui->lblChange1a, QStringLiteral("Counts up with every heart beat"));
    nameFigure(ui->lblChange2b, ui->lblChange2a,
               QStringLiteral("Counts down with every heart beat"));
    nameFigure(ui->lblair1, ui->Label25, QStringLiteral("Counts up with every breath"));
    nameFigure(ui->lblair2, ui->Label24, QStringLiteral("Counts down with every breath"));

    ui->Label19_1->setBuddy(ui->LifeBar);
    ui->LifeBar->setAccessibleName(QStringLiteral("Years lived"));

    // The sliders are read by the words of their scales, not as bare numbers.
    const auto describe = [](QSlider* slider, auto words) {
        const auto update = [slider, words] {
            slider->setAccessibleDescription(words(slider->value()));
        };
        update();
        connect(slider, &QSlider::valueChanged, slider, update);
    };
    describe(ui->sldStress, [this](int value) {
        const QString low = ui->Label3_0->text();
        const QString medium = ui->Label3_1->text();
        const QString high = ui->Label3_2->text();
        const int middle = (ui->sldStress->minimum() + ui->sldStress->maximum()) / 2;
        if (value == ui->sldStress->minimum()) {
            return low;
        }
        if (value == middle) {
            return medium;
        }
        if (value == ui->sldStress->maximum()) {
            return high;
        }
        return QStringLiteral("%1, between %2 and %3")
            .arg(value)
            .arg(value < middle ? low : medium, value < middle ? medium : high);
    });
    describe(ui->sldSleep, [](int hours) {
        return hours == 1 ? QStringLiteral("1 hour") : QStringLiteral("%1 hours").arg(hours);
    });
}

void frmCalculator::connectHandlers() {
    connect(ui->SSTab1, &platform::SSTab::pageChanged, this, &frmCalculator::SSTab1_Click);
    connect(ui->cmdNext, &QPushButton::clicked, this, [this] {
        ui->SSTab1->setPageLocked(1, false);
        ui->SSTab1->setShownPage(1);
        ui->mnuPrevious->setEnabled(true);
    });
    connect(ui->cmdNext2, &QPushButton::clicked, this, [this] {
        for (int page : {0, 1, 2}) {
            ui->SSTab1->setPageLocked(page, false);
        }
        ui->SSTab1->setShownPage(2);
    });
    connect(ui->cmdNext3, &QPushButton::clicked, this, [this] {
        for (int page : {0, 1, 2, 3}) {
            ui->SSTab1->setPageLocked(page, false);
        }
        ui->SSTab1->setShownPage(3);
    });
    connect(ui->cmdNext4, &QPushButton::clicked, this, &frmCalculator::Calculate);
    connect(ui->Command1, &QPushButton::clicked, this, [this] { ui->SSTab1->setShownPage(0); });
    connect(ui->Command3, &QPushButton::clicked, this, [this] { ui->SSTab1->setShownPage(1); });
    connect(ui->Command4, &QPushButton::clicked, this, [this] { ui->SSTab1->setShownPage(2); });

    connect(ui->mnuPrevious, &QAction::triggered, this, &frmCalculator::mnuPrevious_Click);
    connect(ui->mnuNext, &QAction::triggered, this, &frmCalculator::mnuNext_Click);
    connect(ui->mnuClear, &QAction::triggered, this, &frmCalculator::mnuClear_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmCalculator::mnuExit_Click);
    connect(ui->mnuPrint, &QAction::triggered, this, &frmCalculator::mnuPrint_Click);
    connect(ui->mnuAbout, &QAction::triggered, this, [] { platform::showSingle<frmAbout>(); });
    connect(ui->mnuHelp2, &QAction::triggered, this, [] { platform::showSingle<Dialog>(); });

    const auto onSelected = [this](QRadioButton* option, void (frmCalculator::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected) {
                (this->*handler)();
            }
        });
    };
    onSelected(ui->optDrink, &frmCalculator::optDrink_Click);
    onSelected(ui->optNoDrink, &frmCalculator::optNoDrink_Click);
    onSelected(ui->optDrugs, &frmCalculator::optDrugs_Click);
    onSelected(ui->optNoDrugs, &frmCalculator::optNoDrugs_Click);

    connect(timSecLeft, &QTimer::timeout, this, &frmCalculator::timSecLeft_Timer);
    connect(timHeart, &QTimer::timeout, this, [this] { timHeart_Timer(1); });
    connect(timBreath, &QTimer::timeout, this, &frmCalculator::timBreath_Timer);
}

void frmCalculator::Form_Load() {
    ui->lblDescription->setText(
        QStringLiteral("Morrowmark predicts the day that you will die by asking you questions "
                       "about your life. ") +
        QStringLiteral("Enter your birthday below and press next. You will be asked more "
                       "questions to better our prediction in your personal Deathday."));
    ui->SSTab1->setShownPage(0);
    for (int page : {1, 2, 3, 4}) {
        ui->SSTab1->setPageLocked(page, true);
    }
    ui->cboSex->choose(0);

    const auto fill = [](platform::ChoiceBox* box, const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            box->appendChoice(q(entry));
        }
    };
    fill(ui->cboMonth, mm::MonthList());
    fill(ui->cboDay, mm::DayList());
    fill(ui->cboYear, mm::YearList());
    fill(ui->cboExercise, mm::ExerciseList());
    fill(ui->cboSmoke, mm::SmokeList());
}

mm::Answers frmCalculator::gatherAnswers() const {
    mm::Answers a;
    a.BirthMonth = s(ui->cboMonth->answerText());
    a.BirthDay = s(ui->cboDay->answerText());
    a.BirthYear = s(ui->cboYear->answerText());
    a.Sex = ui->cboSex->position();
    a.Exercise = ui->cboExercise->position();
    a.Overweight = ui->optOver->isChecked();
    a.HeartAttack = ui->optHeartAttack->isChecked();
    a.Vege = ui->chkVege->isChecked();
    a.Meat = ui->chkMeat->isChecked();
    a.Poultry = ui->chkPoultry->isChecked();
    a.JunkFood = ui->chkJunkFood->isChecked();
    a.Vitamins = ui->chkVitamins->isChecked();
    a.Coffee = ui->chkCoffee->isChecked();
    a.Fish = ui->chkFish->isChecked();
    a.Stress = ui->sldStress->value();
    a.Drinks = s(ui->txtDrinks->text());
    a.Smoke = ui->cboSmoke->position();
    a.Drugs = ui->optDrugs->isChecked();
    a.Coke = ui->chkCoke->isChecked();
    a.MJ = ui->chkMJ->isChecked();
    a.Acid = ui->chkAcid->isChecked();
    a.Weed = ui->chkWeed->isChecked();
    a.Ecstasy = ui->chkEcstasy->isChecked();
    a.Heroin = ui->chkHeroin->isChecked();
    a.Personality = ui->cboPersonality->position();
    a.Sleep = ui->sldSleep->value();
    a.Pet = ui->optPet->isChecked();
    a.Diabetes = ui->chkDiabetes->isChecked();
    a.HeartDisease = ui->chkHeartDisease->isChecked();
    a.Cancer = ui->chkCancer->isChecked();
    return a;
}

void frmCalculator::SSTab1_Click() {
    if (ui->SSTab1->shownPage() == kResultsPage) {
        Calculate();
    }
}

void frmCalculator::Calculate() {
    if (ending_) {
        return;
    }
    // The answers are checked before anything changes, so an answer that cannot be read leaves
    // the window exactly as it was, apart from showing the box that holds it.
    mm::Prediction p;
    try {
        p = mm::PredictDeathday(gatherAnswers(), platform::services().clock->today());
    } catch (const mm::UnreadableAnswer& problem) {
        showUnreadable(problem);
        return;
    }

    ui->SSTab1->setPageLocked(kResultsPage, false);
    // When another page was shown, this runs Calculate once more, nested, before it returns; that
    // inner run finds the results page shown and does all the work. This run then does it again.
    ui->SSTab1->setShownPage(kResultsPage);
    if (ending_) {
        return;
    }
    ui->mnuNext->setEnabled(false);

    state_.DOB = p.DOB;
    state_.LifeYears = mm::NumberText(p.LifeYears);
    state_.LifeMonths = mm::NumberText(p.LifeMonths);
    state_.LifeDays = mm::NumberText(p.LifeDays);
    state_.DaysLived = mm::NumberText(p.DaysLived);
    state_.DOD = p.DOD;
    state_.DaysLeft = mm::NumberText(p.DaysLeft);
    state_.counters.StartHeartAndBreath(p);

    if (p.Outlived) {
        platform::services().messageBox->inform(
            this, QStringLiteral("Congratulations! You have lived longer than the average person!"),
            QStringLiteral("WOW"));
        endProgram();
        return;
    }

    ui->lblDOD->setText(q(p.DeathdayText));
    fitToText(ui->lblDOD, Anchor::Left);
    ui->lblsmallDOD->setText(ui->lblDOD->text());
    fitToText(ui->lblsmallDOD, Anchor::Right);
    ui->lblsmallDOB->setText(q(p.BirthdayText));
    fitToText(ui->lblsmallDOB, Anchor::Left);
    ui->lblToday->setText(q(p.TodayText));
    centreOn(ui->lblToday, todayPlace_);

    // A man older in calendar years than his years component, or a birth year still to come,
    // gives a value outside the bar's range; the bar shows it at the nearest end.
    ui->LifeBar->setMaximumValue(p.BarMax);
    ui->LifeBar->setCurrentValue(std::clamp(p.BarValue, 0.0F, p.BarMax));
    ui->LifeBar->setAccessibleDescription(QStringLiteral("%1 of %2 years lived")
                                              .arg(q(mm::NumberText(ui->LifeBar->currentValue())),
                                                   q(mm::NumberText(ui->LifeBar->maximumValue()))));
    for (QLabel* written : {ui->lblDOD, ui->lblsmallDOD, ui->lblsmallDOB, ui->lblToday}) {
        platform::figureChanged(written, platform::FigureChange::Once);
    }

    timSecLeft->start();
    state_.counters.StartSeconds(p);
    ui->mnuPrint->setEnabled(true);
}

void frmCalculator::showUnreadable(const mm::UnreadableAnswer& problem) {
    platform::services().messageBox->inform(this, QString::fromStdString(problem.what()));
    QWidget* box = nullptr;
    switch (problem.field()) {
        case mm::AnswerField::BirthMonth:
            box = ui->cboMonth;
            break;
        case mm::AnswerField::BirthDay:
            box = ui->cboDay;
            break;
        case mm::AnswerField::BirthYear:
            box = ui->cboYear;
            break;
        case mm::AnswerField::Sex:
            box = ui->cboSex;
            break;
        case mm::AnswerField::Drinks:
            box = ui->txtDrinks;
            break;
    }
    for (int page = 0; page < ui->SSTab1->count(); ++page) {
        if (ui->SSTab1->widget(page)->isAncestorOf(box)) {
            ui->SSTab1->setShownPage(page);
            break;
        }
    }
    box->setFocus(Qt::OtherFocusReason);
}

void frmCalculator::timSecLeft_Timer() {
    ui->lblSeconds->setText(q(state_.counters.TickSeconds()));
    platform::figureChanged(ui->lblSeconds, platform::FigureChange::Tick);
}

void frmCalculator::timHeart_Timer(int /*index*/) {
    const mm::CounterPair shown = state_.counters.TickHeart();
    ui->lblChange1b->setText(q(shown.had));
    ui->lblChange2b->setText(q(shown.left));
    platform::figureChanged(ui->lblChange1b, platform::FigureChange::Tick);
    platform::figureChanged(ui->lblChange2b, platform::FigureChange::Tick);
}

void frmCalculator::timBreath_Timer() {
    const mm::CounterPair shown = state_.counters.TickBreath();
    ui->lblair1->setText(q(shown.had));
    ui->lblair2->setText(q(shown.left));
    platform::figureChanged(ui->lblair1, platform::FigureChange::Tick);
    platform::figureChanged(ui->lblair2, platform::FigureChange::Tick);
}

void frmCalculator::mnuPrevious_Click() {
    const int page = ui->SSTab1->shownPage();
    if (page > 0) {
        ui->SSTab1->setShownPage(page - 1);
        ui->SSTab1->setPageLocked(ui->SSTab1->shownPage(), false);
        ui->mnuNext->setEnabled(true);
    } else {
        ui->mnuPrevious->setEnabled(false);
    }
}

void frmCalculator::mnuNext_Click() {
    const int page = ui->SSTab1->shownPage();
    if (page < kResultsPage) {
        ui->SSTab1->setShownPage(page + 1);
        if (ending_) {
            return;
        }
        ui->SSTab1->setPageLocked(ui->SSTab1->shownPage(), false);
        ui->mnuPrevious->setEnabled(true);
    } else {
        ui->mnuNext->setEnabled(false);
    }
}

void frmCalculator::mnuClear_Click() {
    auto* rebuilt = new frmCalculator(state_);
    platform::replaceWindow(*this, *rebuilt);
}

void frmCalculator::mnuExit_Click() {
    endProgram();
}

void frmCalculator::mnuPrint_Click() {
    PrintedResults shown;
    shown.deathday = ui->lblDOD->text();
    shown.smallBirthday = ui->lblsmallDOB->text();
    shown.today = ui->lblToday->text();
    shown.smallDeathday = ui->lblsmallDOD->text();
    shown.barValue = ui->LifeBar->currentValue();
    shown.seconds = ui->lblSeconds->text();
    shown.beatsHad = ui->lblChange1b->text();
    shown.beatsLeft = ui->lblChange2b->text();
    shown.breathsHad = ui->lblair1->text();
    shown.breathsLeft = ui->lblair2->text();
    PrintResults(this, shown);
}

void frmCalculator::optDrink_Click() {
    ui->Label4->setVisible(true);
    ui->txtDrinks->setVisible(true);
}

void frmCalculator::optNoDrink_Click() {
    ui->Label4->setVisible(false);
    ui->txtDrinks->setVisible(false);
    ui->txtDrinks->clear();
}

std::array<QCheckBox*, 6> frmCalculator::drugBoxes() const {
    return {ui->chkCoke, ui->chkMJ, ui->chkAcid, ui->chkWeed, ui->chkEcstasy, ui->chkHeroin};
}

void frmCalculator::optDrugs_Click() {
    for (QCheckBox* drug : drugBoxes()) {
        drug->setVisible(true);
    }
    ui->Label16->setVisible(true);
}

void frmCalculator::optNoDrugs_Click() {
    const auto drugs = drugBoxes();
    for (QCheckBox* drug : drugs) {
        drug->setVisible(false);
    }
    ui->Label16->setVisible(false);
    for (QCheckBox* drug : drugs) {
        drug->setChecked(false);
    }
}

void frmCalculator::endProgram() {
    ending_ = true;
    platform::services().programEnd->endNow();
}

void frmCalculator::showPagePicture(int page) {
    for (QLabel* picture : {ui->Image1, ui->Image3, ui->Image2, ui->Image4, ui->Image5}) {
        if (ui->SSTab1->indexOf(picture->parentWidget()) == page && picture->pixmap().isNull()) {
            picture->setPixmap(
                platform::takePixmap(QStringLiteral(":/pictures/page%1.jpg").arg(page), *picture));
        }
    }
}

// Once the window is on the screen, and before the user can reach Calculate, the results page
// gets what its first showing would otherwise pay for: its picture, scaled to its box, and the
// glyphs of its fonts.
void frmCalculator::prepareResultsPage() {
    showPagePicture(kResultsPage);
    const qreal ratio = devicePixelRatioF();
    QImage scratch(ui->Image5->size() * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    ui->Image5->render(&scratch);

    static const QString kGlyphs = [] {
        QString printable;
        for (char16_t c = 0x20; c < 0x7f; ++c) {
            printable += QChar(c);
        }
        return printable;
    }();
    constexpr qsizetype kLine = 16;
    QPainter painter(&scratch);
    QSet<QString> seen;
    for (const QWidget* shown : ui->SSTab1->widget(kResultsPage)->findChildren<QWidget*>()) {
        const QFont font = shown->font();
        if (seen.contains(font.key())) {
            continue;
        }
        seen.insert(font.key());
        painter.setFont(font);
        for (qsizetype at = 0; at < kGlyphs.size(); at += kLine) {
            painter.drawText(QPointF(0, scratch.height() / ratio / 2), kGlyphs.mid(at, kLine));
        }
    }
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && ui->cmdNext4->isVisible() &&
        static_cast<QShortcutEvent*>(event)->key() == ui->cmdNext4->shortcut()) {
        ui->cmdNext4->animateClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCalculator::closeEvent(QCloseEvent* event) {
    // The window is deleted later; its timers must not tick the kept counters in the meantime.
    timSecLeft->stop();
    timHeart->stop();
    timBreath->stop();
    QMainWindow::closeEvent(event);
}
