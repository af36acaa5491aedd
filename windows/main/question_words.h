// SPDX-License-Identifier: MIT
// The questions and their answers in words, one row per question of the engine's catalogue
// (engine/questions.h): the list box's entries and the words a sentence uses for the same
// answers ("None" in the smoking list, "none" in "Why This Day?"). A new answer to a list is one
// row here beside its row in the engine.
#pragma once

#include <QString>

#include "engine/answers.h"

namespace platform {
class ChoiceBox;
}

namespace words {

// "Smoking", as a line of "Why This Day?" names the question.
QString questionName(mm::Question question);
// "smoking", the question in the middle of a sentence: "a better answer to smoking".
QString questionInSentence(mm::Question question);
// "used to smoke", "8 hours a night (6 to 9)", "Fish checked": the answer as a sentence names it,
// where answer is a value as mm::SpanLine::answer holds it.
QString answerText(mm::Question question, double answer);
// "used to smoke → none", "0 → 10 hours a night", "check Fish": a change of answer.
QString changedAnswer(mm::Question question, double from, int to);

// Appends the question's answers to its list box, as the list names them, in the order of the
// engine's positions. For the lists the window fills itself: exercise and smoking.
void fillList(platform::ChoiceBox& box, mm::Question question);
// How many answers the list box of a question holds once filled; 0 for a question without one.
int listSize(mm::Question question);

}  // namespace words
