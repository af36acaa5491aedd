// SPDX-License-Identifier: MIT
// The controls whose behaviour the windows rely on and Qt's own do not give as needed.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>

class QSlider;

namespace platform {

// A row of page tabs whose pages can be locked one by one: a locked tab cannot be chosen by the
// user, but the program can still make its page the shown page. pageChanged is emitted inside
// setShownPage, before it returns, and only when the shown page really changes; handlers that
// change the page again from inside it must read shownPage() rather than trust the argument.
class SSTab : public QTabWidget {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr);

    int shownPage() const { return currentIndex(); }
    void setShownPage(int page) { setCurrentIndex(page); }
    void setPageLocked(int page, bool locked);
    bool isPageLocked(int page) const;

signals:
    void pageChanged();
};

// An editable drop-down list. Its entries keep the order they were added in. Whether its text was
// chosen or typed, it reads as the entry that the text spells, ignoring case and blanks around it,
// and as position -1 when the text spells none. While the user is in the box, the text stays as
// typed; once the focus leaves it, a text that spells an entry shows that entry's own spelling, so
// the user sees which answer counts. Text that spells none stays as typed, and typed text never
// becomes an entry.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    // Adds an entry at the end without changing what the box shows.
    void appendChoice(const QString& text);
    void choose(int position);
    int position() const;
    // The entry that the text spells, or the text itself when it spells none.
    QString answerText() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A progress bar whose maximum and value are single-precision numbers. A value outside
// [0, maximum] is refused and leaves the bar as it was.
class FloatProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit FloatProgressBar(QWidget* parent = nullptr);

    // A maximum below 0 is refused. Setting it resets the value to 0 when the old value no longer
    // fits.
    bool setMaximumValue(float maximum);
    float maximumValue() const { return maximum_; }
    bool setCurrentValue(float value);
    float currentValue() const { return value_; }

private:
    void updateFill();

    float maximum_ = 100;
    float value_ = 0;
};

// The numbers under a slider: each number of the label's text, read as a value of the slider,
// is drawn centred under the spot where the style puts the middle of the slider's handle for
// that value, which is where its tick is. Spaced with blanks instead, numbers drift away from
// their ticks as soon as the font, the style or the screen's scale differ from the design's.
// The font shrinks, never grows, until neighbouring numbers keep apart.
class SliderScale : public QLabel {
    Q_OBJECT
public:
    explicit SliderScale(QWidget* parent = nullptr);

    void setSlider(QSlider* slider);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the tick of value lies, across this label.
    qreal tickCentre(int value) const;

    QPointer<QSlider> slider_;
};

}  // namespace platform
