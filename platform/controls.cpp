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
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chosen_ = false; });
    connect(this, &QComboBox::activated, this, [this] { chosen_ = true; });
}

void ChoiceBox::appendChoice(const QString& text) {
    const QString shown = currentText();
    const int position = this->position();
    addItem(text);
    // The first entry added to an empty box becomes its current one; undo that.
    if (position < 0) {
        setCurrentIndex(-1);
        setEditText(shown);
        chosen_ = false;
    }
}

void ChoiceBox::choose(int position) {
    setCurrentIndex(position);
    chosen_ = position >= 0;
}

int ChoiceBox::position() const {
    const int index = currentIndex();
    if (!chosen_ || index < 0 || currentText() != itemText(index)) {
        return -1;
    }
    return index;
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
