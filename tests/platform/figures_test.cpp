// SPDX-License-Identifier: MIT
// A figure's keyboard frame through the figure's whole life: shown when the keyboard reaches it,
// gone when the focus leaves, and nothing left behind or touched twice when the figure, or the
// table that holds it, is destroyed while it has the focus. The sanitize build runs it too.
#include <QFocusFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/figures.h"

namespace {

QFocusFrame* frameOf(const QWidget& window, const QWidget* figure) {
    for (QFocusFrame* frame : window.findChildren<QFocusFrame*>()) {
        if (frame->widget() == figure && frame->isVisible()) {
            return frame;
        }
    }
    return nullptr;
}

}  // namespace

class FiguresTest : public QObject {
    Q_OBJECT

    QPointer<QWidget> window_;
    QPointer<QWidget> table_;
    QPointer<QLabel> figure_;
    QPointer<QLabel> other_;

private slots:
    // A window with a table of one figure, and a second figure outside it; the keyboard on the
    // first.
    void init() {
        window_ = new QWidget;
        auto* layout = new QVBoxLayout(window_);
        table_ = new QWidget(window_);
        auto* lines = new QVBoxLayout(table_);
        figure_ = new QLabel(QStringLiteral("1,234"), table_);
        lines->addWidget(figure_);
        other_ = new QLabel(QStringLiteral("5,678"), window_);
        layout->addWidget(table_);
        layout->addWidget(other_);
        platform::nameFigure(figure_, QStringLiteral("Heart beats"), QString());
        platform::nameFigure(other_, QStringLiteral("Breaths"), QString());
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        // Showing the window gave the first figure the focus, not by the keyboard.
        other_->setFocus(Qt::OtherFocusReason);
        figure_->setFocus(Qt::TabFocusReason);
        QVERIFY(figure_->hasFocus());
        QVERIFY(frameOf(*window_, figure_));
    }
    void cleanup() { delete window_; }

    void theFrameGoesWithTheFocus() {
        other_->setFocus(Qt::TabFocusReason);
        QVERIFY(!frameOf(*window_, figure_));
        QVERIFY(frameOf(*window_, other_));
        other_->setFocus(Qt::OtherFocusReason);
        figure_->setFocus(Qt::MouseFocusReason);
        QVERIFY(!frameOf(*window_, figure_));
    }

    void aFigureDestroyedWithTheFocusLeavesNoFrame_data() {
        QTest::addColumn<bool>("wholeTable");
        QTest::newRow("the figure alone") << false;
        QTest::newRow("the table that holds it") << true;
    }
    void aFigureDestroyedWithTheFocusLeavesNoFrame() {
        QFETCH(bool, wholeTable);
        if (wholeTable) {
            delete table_;
        } else {
            delete figure_;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window_->findChildren<QFocusFrame*>().isEmpty());
    }
};

QTEST_MAIN(FiguresTest)
#include "figures_test.moc"
