// SPDX-License-Identifier: MIT
#include "platform/controls.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <algorithm>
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
    // Editable through its own line edit rather than setEditable(), which also builds the list's
    // pop-up at once: seven lists then cost the main window about a fifth of its opening work. The
    // pop-up is built, as for any list, when it is first opened. (Qt behaviour test:
    // setEditableBuildsThePopUpAtOnceButSetLineEditDoesNot.)
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    // The inline completer would turn a typed "F" into "Female" and hide what was typed, so the
    // list has none. The line edit comes with a bare stand-in, because setLineEdit() otherwise
    // builds its default completer and ties it to the list's entries only for it to be dropped.
    // (Qt behaviour test: setLineEditBuildsACompleterOnlyForALineEditWithoutOne.)
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    // On Enter or when the focus leaves, QComboBox looks for an entry like the typed text and, if
    // it finds one, puts the entry's spelling in place of what was typed. Reading goes by the text
    // alone, so that look-up has nothing to add; it would also change the text on Enter, while the
    // user is still in the box, and miss an entry typed with blanks around it. The box shows the
    // spelling itself once the focus leaves (focusOutEvent). (Qt behaviour test:
    // anEditableComboBoxSpellsTypedTextAsItsEntryWhenEditingFinishes.)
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

void ChoiceBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list takes the focus from the box without the user having left it.
    if (event->reason() == Qt::PopupFocusReason) {
        return;
    }
    const int spelled = position();
    if (spelled >= 0 && currentText() != itemText(spelled)) {
        setEditText(itemText(spelled));
    }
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

SliderScale::SliderScale(QWidget* parent) : QLabel(parent) {}

void SliderScale::setSlider(QSlider* slider) {
    slider_ = slider;
    update();
}

qreal SliderScale::tickCentre(int value) const {
    QStyleOptionSlider option;
    option.initFrom(slider_);
    option.orientation = slider_->orientation();
    option.minimum = slider_->minimum();
    option.maximum = slider_->maximum();
    option.tickPosition = slider_->tickPosition();
    option.tickInterval = slider_->tickInterval();
    option.upsideDown = slider_->invertedAppearance() != (option.direction == Qt::RightToLeft);
    option.sliderPosition = value;
    option.sliderValue = value;
    const QRect handle = slider_->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderHandle, slider_);
    // A tick is a line one pixel wide at the handle's middle column; its centre is half a pixel on.
    const int column = handle.left() + handle.width() / 2;
    return mapFrom(window(), slider_->mapTo(window(), QPoint(column, 0))).x() + 0.5;
}

void SliderScale::paintEvent(QPaintEvent* event) {
    if (!slider_) {
        QLabel::paintEvent(event);
        return;
    }
    QList<std::pair<int, QString>> numbers;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int value = word.toInt(&isNumber);
        if (isNumber && value >= slider_->minimum() && value <= slider_->maximum()) {
            numbers.append({value, word});
        }
    }
    if (numbers.isEmpty()) {
        return;
    }

    // Neighbouring ticks lie this far apart at the least.
    qreal spacing = width();
    for (int value = slider_->minimum(); value < slider_->maximum(); ++value) {
        spacing = std::min(spacing, std::abs(tickCentre(value + 1) - tickCentre(value)));
    }
    QFont fitted = font();
    const auto widest = [&numbers](const QFontMetricsF& metrics) {
        qreal most = 0;
        for (const auto& number : numbers) {
            most = std::max(most, metrics.horizontalAdvance(number.second));
        }
        return most;
    };
    while (fitted.pointSizeF() > 5 && widest(QFontMetricsF(fitted)) + 2 > spacing) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }

    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(fitted);
    for (const auto& [value, word] : numbers) {
        const qreal wide = metrics.horizontalAdvance(word);
        const QRectF box(tickCentre(value) - wide / 2, 0, wide, height());
        painter.drawText(
            box, static_cast<int>(Qt::AlignHCenter | (alignment() & Qt::AlignVertical_Mask)), word);
    }
}

}  // namespace platform
