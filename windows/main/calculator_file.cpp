// SPDX-License-Identifier: MIT
// The answers as a file: Save Answers As, Open Answers, and a file dropped on the window.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>

#include "document/answers_file.h"
#include "engine/calculation.h"
#include "engine/prediction.h"
#include "platform/services.h"
#include "platform/texts.h"
#include "ui_frmCalculator.h"
#include "windows/main/frmCalculator.h"

namespace {

//: The file chooser's filter; %1 is the program's name.
QString fileFilter() {
    return frmCalculator::tr("%1 answers (*.%2)")
        .arg(platform::programTitle(), QLatin1String(answers_file::kSuffix));
}

// A yes-or-no question's two options: yes, no, or neither when the file does not say.
void setPair(QRadioButton* yes, QRadioButton* no, bool answer, bool unanswered) {
    if (unanswered) {
        // Options that exclude each other cannot be unchecked one by one.
        for (QRadioButton* option : {yes, no}) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        return;
    }
    (answer ? yes : no)->setChecked(true);
}

// The one file a drag brings, when it is a file of answers.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile()) {
        return {};
    }
    const QString path = data->urls()[0].toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String(answers_file::kSuffix),
                                            Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

}  // namespace

void frmCalculator::mnuSaveAnswers_Click() {
    const mm::Answers answers = gatherAnswers();
    // Answers that Calculate would refuse are refused here with its message: a file of them could
    // never give a deathday.
    try {
        mm::Calculation(answers, platform::services().clock->today());
    } catch (const mm::UnreadableAnswer& problem) {
        showUnreadable(problem);
        return;
    }
    //: The title of the file chooser that saves the answers.
    const QString chosen = platform::services().fileChooser->chooseSaveFile(
        this, tr("Save Your Answers"),
        //: The file name offered, in letters a file name can hold; keep the suffix.
        tr("My answers.morrowmark"), fileFilter());
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = answers_file::withSuffix(chosen);
    QString problem;
    if (!answers_file::save(path, answers, &problem)) {
        platform::services().messageBox->inform(this, answers_file::saveFailureText(path, problem));
    }
}

void frmCalculator::mnuOpenAnswers_Click() {
    //: The title of the file chooser that opens a file of answers.
    const QString chosen = platform::services().fileChooser->chooseOpenFile(
        this, tr("Open Your Answers"), fileFilter());
    if (!chosen.isEmpty()) {
        openAnswersFile(chosen);
    }
}

void frmCalculator::openAnswersFile(const QString& path) {
    answers_file::Failure failure;
    const auto opened = answers_file::open(path, &failure);
    if (!opened) {
        platform::services().messageBox->inform(this, answers_file::openFailureText(path, failure));
        return;
    }
    showAnswers(*opened);
    for (int page : {0, 1, 2, 3}) {
        ui_->SSTab1->setPageLocked(page, false);
    }
    ui_->mnuPrevious->setEnabled(true);
    Calculate();
}

void frmCalculator::showAnswers(const answers_file::Opened& opened) {
    const mm::Answers& a = opened.answers;
    const auto unanswered = [&opened](const char* name) {
        return opened.unanswered.contains(QLatin1String(name));
    };
    const auto showText = [](platform::ChoiceBox* box, const std::string& text) {
        box->setEditText(platform::toQString(text));
        box->choose(box->findText(platform::toQString(text)));
        if (box->position() < 0) {
            box->setEditText(platform::toQString(text));
        }
    };
    showText(ui_->cboMonth, a.BirthMonth);
    showText(ui_->cboDay, a.BirthDay);
    showText(ui_->cboYear, a.BirthYear);
    ui_->cboSex->choose(a.Sex);
    ui_->cboExercise->choose(a.Exercise);
    setPair(ui_->optOver, ui_->optNorm, a.Overweight, unanswered("overweight"));
    setPair(ui_->optHeartAttack, ui_->optNoHeartAttack, a.HeartAttack, unanswered("heartAttack"));
    ui_->chkVege->setChecked(a.Vege);
    ui_->chkMeat->setChecked(a.Meat);
    ui_->chkPoultry->setChecked(a.Poultry);
    ui_->chkJunkFood->setChecked(a.JunkFood);
    ui_->chkVitamins->setChecked(a.Vitamins);
    ui_->chkCoffee->setChecked(a.Coffee);
    ui_->chkFish->setChecked(a.Fish);
    ui_->sldStress->setValue(a.Stress);
    // Choosing "No" empties the box, so the option comes before the text.
    if (a.Drinks.empty()) {
        setPair(ui_->optDrink, ui_->optNoDrink, false, true);
        optNoDrink_Click();
    } else {
        setPair(ui_->optDrink, ui_->optNoDrink, true, false);
    }
    ui_->txtDrinks->setText(platform::toQString(a.Drinks));
    ui_->cboSmoke->choose(a.Smoke);
    // Choosing "No" unchecks the drug boxes, so the option comes before them.
    setPair(ui_->optDrugs, ui_->optNoDrugs, a.Drugs, unanswered("drugs"));
    const auto drugs = drugBoxes();
    for (std::size_t drug = 0; drug < drugs.size(); ++drug) {
        drugs[drug]->setChecked(a.*mm::kDrugBoxes[drug]);
    }
    ui_->cboPersonality->choose(a.Personality);
    ui_->sldSleep->setValue(a.Sleep);
    setPair(ui_->optPet, ui_->optNoPet, a.Pet, unanswered("pet"));
    ui_->chkDiabetes->setChecked(a.Diabetes);
    ui_->chkHeartDisease->setChecked(a.HeartDisease);
    ui_->chkCancer->setChecked(a.Cancer);
}

void frmCalculator::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void frmCalculator::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (!path.isEmpty()) {
        event->acceptProposedAction();
        openAnswersFile(path);
    }
}
