// SPDX-License-Identifier: MIT
// The main window: four pages of questions and a fifth page with the prediction.
#pragma once

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <array>
#include <memory>

#include "engine/answers.h"
#include "engine/calendar.h"
#include "windows/main/calculator_state.h"

class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QTimer;
namespace Ui {
class frmCalculator;
}
namespace answers_file {
struct Opened;
}
namespace mm {
class Calculation;
class UnreadableAnswer;
}  // namespace mm

class frmCalculator : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCalculator(CalculatorState& state, QWidget* parent = nullptr);
    ~frmCalculator() override;

    // What start-up prepares ahead for the window (app/preparation.h). The fonts of its controls,
    // the hour scale's fitted one aside, opened before it is built.
    static QList<QFont> designFonts();
    // The picture of a page, put in place when the page is first shown.
    static QString pagePicture(int page);
    // The page that Calculate shows, with its picture put in place now.
    QWidget& resultsPage();
    // The size of a page while it is shown: a page never shown has not been given its size yet.
    QSize shownPageSize() const;

    // The answers as the controls hold them at this moment.
    mm::Answers gatherAnswers() const;
    // Opens a file of answers as Open Answers does once it is chosen: every page filled, then
    // Calculate. A file that cannot be opened gets a message and changes nothing.
    void openAnswersFile(const QString& path);
    // What is wrong with an answer, in the words of the message Calculate shows.
    static QString unreadableText(const mm::UnreadableAnswer& problem);

public slots:
    void Calculate();
    void timSecLeft_Timer();
    void timHeart_Timer(int index);
    void timBreath_Timer();

signals:
    // Start Over built this window to replace the current one, which closes next.
    void startedOver(frmCalculator& rebuilt);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The page Calculate fills; the four before it hold the questions.
    static constexpr int kResultsPage = 4;

    void connectHandlers();
    void nameForScreenReaders();
    void showPagePicture(int page);
    void Form_Load();

    void SSTab1_Click();
    void mnuPrevious_Click();
    void mnuNext_Click();
    void mnuClear_Click();
    void mnuExit_Click();
    void mnuPrint_Click();
    void mnuWhy_Click();
    void mnuWeeks_Click();
    void mnuHowSure_Click();
    void mnuOpenAnswers_Click();
    void mnuSaveAnswers_Click();
    void optDrink_Click();
    void optNoDrink_Click();
    void optDrugs_Click();
    void optNoDrugs_Click();

    // The six drug boxes, in the order their follow-up shows, hides and clears them.
    std::array<QCheckBox*, 6> drugBoxes() const;
    void showUnreadable(const mm::UnreadableAnswer& problem);
    // Every control set to a file's answer, as if the user had chosen it.
    void showAnswers(const answers_file::Opened& opened);
    void showHeart(const mm::CounterPair& shown);
    void showBreath(const mm::CounterPair& shown);
    void keepFocusOffResults();
    void endProgram();

    std::unique_ptr<Ui::frmCalculator> ui_;
    CalculatorState& state_;
    QTimer* timSecLeft_;
    QTimer* timHeart_;
    QTimer* timBreath_;
    // The latest Calculate's, which "Why This Day?", "Life in Weeks" and "How Sure Is This Day?"
    // show; null before the first.
    std::shared_ptr<const mm::Calculation> latest_;
    // Set once the program has been told to end; with the real ending nothing runs after it, and
    // with a test's stand-in the handlers still on the stack must not go on either.
    bool ending_ = false;
};
