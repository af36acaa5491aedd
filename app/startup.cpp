#include "app/startup.h"

#include "platform/windows.h"
#include "windows/info/frmSplash.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"

frmSplash& openSplash(CalculatorState& state) {
    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmSplash::continued, splash, [splash, &state] {
        auto* calculator = new frmCalculator(state);
        calculator->setAttribute(Qt::WA_DeleteOnClose);
        platform::replaceWindow(*splash, *calculator);
    });
    platform::showModeless(*splash);
    return *splash;
}
