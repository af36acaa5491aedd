// SPDX-License-Identifier: MIT
// An answer the engine cannot read: the message that says what is wrong with it, and its box.
#include "windows/main/frmCalculator.h"

#include "engine/prediction.h"
#include "platform/local_texts.h"
#include "platform/services.h"
#include "platform/texts.h"
#include "ui_frmCalculator.h"

// Words the problem through unreadableText and hands it to the message box, then finds the box for
// the same field, brings its tab page to the front and puts the keyboard there. The pointer starts
// null and is used without a check at the end, so each field that can arrive here needs its own
// case.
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
    // The box may be nested at any depth in its page, so the pages are asked in turn which one
    // contains it. This comes before the focus because a widget on a hidden page cannot take the
    // keyboard yet. If no page contains the box, the shown page stays as it is.
    for (int page = 0; page < ui_->SSTab1->count(); ++page) {
        if (ui_->SSTab1->widget(page)->isAncestorOf(box)) {
            ui_->SSTab1->setShownPage(page);
            break;
        }
    }
    box->setFocus(Qt::OtherFocusReason);
}

// The engine says what is wrong with an answer; the window words it.
QString frmCalculator::unreadableText(const mm::UnreadableAnswer& problem) {
    const QString answer = platform::toQString(problem.answer());
    // Read for the month and the day only; the year switches on the reason itself, and the sex and
    // the drinks have one message whatever the reason.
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
            // For day 30 with a missing day in February 2001, this says that "30" does not exist
            // in February 2001. Both values go into one arg call, which fills every place in a
            // single pass, so a "%2" inside the answer itself is left as typed.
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
            // Every branch returns, the default included; one that did not would run on into the
            // message about the sex.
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
                .arg(tr("Male"), tr("Female"));
        case mm::AnswerField::Drinks:
            return tr("The number of drinks \"%1\" is too large to work out a deathday. Please "
                      "type how many beers you drink a week, such as 5.")
                .arg(answer);
    }
    // Reached only for a field without a case above; the engine's own text is then shown without
    // passing through tr.
    return platform::toQString(problem.what());
}
