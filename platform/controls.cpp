#include "platform/controls.h"

#include <QLineEdit>
#include <QTabBar>
#include <cmath>

namespace platform {

SSTab::SSTab(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &SSTab::pageChanged);
}

void SSTab::setPageLocked(int page, bool locked) {
    // Only the tab is locked: the page itself must stay usable when the program shows it.
    tabBar()->setTabEnabled(page, !locked);
}

bool SSTab::isPageLocked(int page) const {
    return !tabBar()->isTabEnabled(page);
}

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The inline completer would turn a typed "F" into "Female" and hide what was typed.
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    // On Enter or when the focus leaves, QComboBox looks for an entry like the typed text and, if
    // it finds one, puts the entry's spelling in place of what was typed. Reading goes by the text
    // alone, so that look-up has nothing to add and only changes what the user sees.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void ChoiceBox::appendChoice(const QString& text) {
    const bool wasEmpty = count() == 0;
    const QString shown = currentText();
    addItem(text);
    // The first entry added to an empty box becomes its current one; undo that.
    if (wasEmpty) {
        setCurrentIndex(-1);
        setEditText(shown);
    }
}

void ChoiceBox::choose(int position) {
    setCurrentIndex(position);
}

int ChoiceBox::position() const {
    const QString spelled = currentText().trimmed();
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(spelled, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QString ChoiceBox::answerText() const {
    const int spelled = position();
    return spelled >= 0 ? itemText(spelled) : currentText();
}

namespace {
constexpr int kSteps = 10000;
}

FloatProgressBar::FloatProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, kSteps);
    setTextVisible(false);
    updateFill();
}

bool FloatProgressBar::setMaximumValue(float maximum) {
    if (!(maximum >= 0) || !std::isfinite(maximum)) {
        return false;
    }
    maximum_ = maximum;
    if (value_ > maximum_) {
        value_ = 0;
    }
    updateFill();
    return true;
}

bool FloatProgressBar::setCurrentValue(float value) {
    if (!(value >= 0 && value <= maximum_)) {
        return false;
    }
    value_ = value;
    updateFill();
    return true;
}

void FloatProgressBar::updateFill() {
    const double share = maximum_ > 0 ? static_cast<double>(value_) / maximum_ : 0.0;
    setValue(static_cast<int>(std::lround(share * kSteps)));
}

}  // namespace platform
