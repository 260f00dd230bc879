/*
 * Takes one picture of the main window with nobody at the screen, in two phases. parse stores the
 * options in the members; start then sizes and shows the window, opens a return or builds the
 * sample, selects the form and tab, and sets a timer. The picture is taken only when the caller
 * runs the event loop afterwards, and the timer's handler ends that loop with the exit code.
 */
#include "ScreenshotRunner.h"

#include "Form_Return.h"
#include "MainWindow.h"

#include "core/IndividualTaxData.h"
#include "core/NewReturnData.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {

// A return a preparer would recognise: a testamentary trust in Ontario with pension, interest
// and dividend income and a trustee fee.
std::unique_ptr<IndividualTaxData> sampleReturn()
{
    NewReturnData data;
    data.returnKind = FORM_T3RET;
    data.trustName = CString("Estate of Margaret Ellis");
    data.province = PROV_ON;
    data.trustNumber = CString("T24681357");
    data.taxYearStart = QDate(2025, 1, 1);
    data.taxYearEnd = QDate(2025, 12, 31);
    auto document = std::make_unique<IndividualTaxData>();
    if (document->InitNewReturn(data) != 0)
        return nullptr;
    if (TaxData_T3Ret *t3 = document->GetT3Ret()) {
        t3->fld_pension_inc.m_value = 18450.00;
        t3->fld_other_spec_1.m_value = CString("Interest, GIC at Northern Trust Co.");
        t3->fld_other_1.m_value = 1236.48;
        t3->fld_other_spec_2.m_value = CString("Rent arrears collected");
        t3->fld_other_2.m_value = 2400.00;
        t3->fld_trustee_fee.m_value = 1150.00;
        t3->fld_instalment.m_value = 500.00;
    }
    // One calculation after all the inputs are in place, so that the window shows results that
    // include them.
    document->CalculateAll();
    return document;
}

// "<width>x<height>", each from 200 to 8000 pixels; otherwise the fallback.
QSize sizeFrom(QString const &text, QSize const &fallback)
{
    QStringList const parts = text.split(QLatin1Char('x'));
    bool wide = false;
    bool high = false;
    int const width = parts.value(0).toInt(&wide);
    int const height = parts.value(1).toInt(&high);
    // "1366x768" splits into 1366 and 768 and is taken; "1366", "1366x768x2" and "100x900" each
    // give the whole fallback, never one side of it.
    if (parts.size() != 2 || !wide || !high || width < 200 || height < 200 || width > 8000 || height > 8000)
        return fallback;
    return QSize(width, height);
}

} // namespace

bool ScreenshotRunner::parse(QStringList const &arguments)
{
    // Reading starts after this option and its picture name, so options placed before --screenshot
    // have no effect.
    int const at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (at < 0 || at + 1 >= arguments.size())
        return false;
    m_picture = arguments.at(at + 1);
    // When an option is repeated the last one counts. Numbers are clamped, not refused: --page 150
    // gives 99, and text that is no number counts as 0, so --page gives 1 and --form the trust
    // return.
    for (int i = at + 2; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--start"))
            m_startPage = true;
        else if (arguments.at(i) == QLatin1String("--page") && i + 1 < arguments.size())
            m_page = qBound(1, arguments.at(++i).toInt(), 99);
        else if (arguments.at(i) == QLatin1String("--size") && i + 1 < arguments.size())
            m_size = sizeFrom(arguments.at(++i), m_size);
        else if (arguments.at(i) == QLatin1String("--form") && i + 1 < arguments.size())
            m_formId = qBound(0, arguments.at(++i).toInt(), GLOBAL_FORMS_COUNT - 1);
        else
            m_returnFile = arguments.at(i);
    }
    return true;
}

int ScreenshotRunner::start(MainWindow &window)
{
    // The pointer goes off the window first: over a line it would light it up.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomRight());
    window.resize(m_size);
    window.show();

    Form_Return *returnWindow = nullptr;
    if (m_startPage) {
        // Nothing to open.
    } else if (!m_returnFile.isEmpty()) {
        returnWindow = window.openReturnFile(m_returnFile);
    } else if (auto document = sampleReturn()) {
        returnWindow = window.showReturn(std::move(document));
    }
    if (!returnWindow && !m_startPage) {
        std::fprintf(stderr, "Tavrel2025: no return to take a picture of.\n");
        return 1;
    }
    if (returnWindow) {
        IndividualTaxData *document = returnWindow->document();
        CTaxData_Form *shown = document->GetMainForm();
        if (m_formId > 0) {
            shown = document->GetOrCreateForm(static_cast<ENUMTYPE_FORM>(m_formId));
            // Recalculated, and listed in the tree.
            returnWindow->onSignalCalc(nullptr, nullptr);
        }
        if (!shown || !returnWindow->selectObject(shown)) {
            std::fprintf(stderr, "Tavrel2025: the return has no form %d to take a picture of.\n", m_formId);
            return 1;
        }
        QTabWidget *tabs = returnWindow->pageTabs();
        // Tab numbers start at 1, indexes at 0: with 5 tabs, page 3 gives index 2 and page 99
        // gives index 4.
        tabs->setCurrentIndex(qMin(m_page, tabs->count()) - 1);
    }

    // Copied so that the handler, which runs after start has returned, does not depend on this
    // object.
    QString const picture = m_picture;
    // Let the window lay itself out and paint before it is taken.
    QTimer::singleShot(1000, &window, [&window, picture]() {
        bool const saved = window.grab().save(picture, "PNG");
        if (!saved)
            std::fprintf(stderr, "Tavrel2025: the picture could not be written to %s.\n", qPrintable(picture));
        QApplication::exit(saved ? 0 : 1);
    });
    // Means only that the picture is scheduled; whether it was written shows in the event loop's
    // exit code.
    return 0;
}
