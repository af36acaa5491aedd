// SPDX-License-Identifier: MIT
// The results page: Calculate, the figures it writes, and the timers that keep them moving.
#include "windows/main/frmCalculator.h"

#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "engine/prediction.h"
#include "platform/figures.h"
#include "platform/local_texts.h"
#include "platform/make_room.h"
#include "platform/services.h"
#include "platform/window_helpers.h"
#include "ui_frmCalculator.h"
#include "windows/main/frmHowSure.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmWhyThisDay.h"

namespace {

void showPair(QLabel* had, QLabel* left, const mm::CounterPair& shown) {
    had->setText(platform::localNumberText(shown.had));
    left->setText(platform::localNumberText(shown.left));
    platform::figureChanged(had, platform::FigureChange::Tick);
    platform::figureChanged(left, platform::FigureChange::Tick);
}

}  // namespace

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
    ui_->mnuHowSure->setEnabled(true);
    // Every open companion window follows the latest calculation.
    if (auto* why = platform::openInstance<frmWhyThisDay>()) {
        why->setExplanation(latest_->explanation());
    }
    if (auto* weeks = platform::openInstance<frmLifeInWeeks>()) {
        weeks->setLifeWeeks(latest_->weeks());
    }
    if (auto* howSure = platform::openInstance<frmHowSure>()) {
        howSure->setSpread(latest_->spread(), latest_->prediction());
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
