// SPDX-License-Identifier: MIT
// The questionnaire side of the main window: what its lists offer, which follow-up questions show,
// and the answers read from its controls.
#include "windows/main/frmCalculator.h"

#include <QCheckBox>
#include <QCoreApplication>

#include "engine/answers.h"
#include "platform/controls.h"
#include "platform/texts.h"
#include "ui_frmCalculator.h"
#include "windows/main/question_words.h"

void frmCalculator::Form_Load() {
    //: "Next" is the caption of the page's Next button.
    ui_->lblDescription->setText(
        tr("%1 predicts the day that you will die by asking you questions about your life. "
           "Enter your birthday below and press next. You will be asked more questions to better "
           "our prediction in your personal Deathday.")
            .arg(platform::programTitle()));
    // A new window starts on page 0 with the rest locked. openAnswersFile unlocks the pages up to
    // 3 at once, and Calculate unlocks the results page only when the answers can be read.
    ui_->SSTab1->setShownPage(0);
    for (int page : {1, 2, 3, 4}) {
        ui_->SSTab1->setPageLocked(page, true);
    }
    // Position 0 is the man, as lineCaption reads it.
    ui_->cboSex->choose(0);

    // Entries are appended, not replaced, so filling the same box a second time would list
    // everything twice.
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

// Reads the controls as they stand and checks nothing: mm::Calculation throws UnreadableAnswer for
// what it cannot read, and both callers catch it. showAnswers is the way back, so an answer added
// here must be added there too.
mm::Answers frmCalculator::gatherAnswers() const {
    mm::Answers a;
    a.BirthMonth = platform::toStdString(ui_->cboMonth->answerText());
    a.BirthDay = platform::toStdString(ui_->cboDay->answerText());
    a.BirthYear = platform::toStdString(ui_->cboYear->answerText());
    a.Sex = ui_->cboSex->position();
    a.Exercise = ui_->cboExercise->position();
    // Only the "yes" option of a pair is read, so a question with neither option chosen gives
    // false, just like "no".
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

void frmCalculator::optDrink_Click() {
    ui_->Label4->setVisible(true);
    ui_->txtDrinks->setVisible(true);
}

void frmCalculator::optNoDrink_Click() {
    ui_->Label4->setVisible(false);
    ui_->txtDrinks->setVisible(false);
    // gatherAnswers reads this box even while it is hidden, so a number left in it would still
    // count as an answer.
    ui_->txtDrinks->clear();
}

// The order must match mm::kDrugBoxes, because showAnswers pairs the two by index; swapping two
// boxes here would check the wrong drug when a file is opened.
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
    // Hidden boxes are still read by gatherAnswers, so they are unchecked as well. Choosing "yes"
    // again therefore shows them all empty.
    for (QCheckBox* drug : drugs) {
        drug->setChecked(false);
    }
}
