// The return window driven offscreen the way a preparer clicks through it: whatever is chosen in
// the tree and whichever tab is shown, the window keeps its tabs and pages with the object shown.
//
// The walk is random and replays from its seed: a failure names the seed and the step, and
//
//     TAVREL_WALK_SEED=<seed> TAVREL_WALK_STEPS=<steps> build/tests/app_tst_windowwalk walk
//
// walks the same way again (the fuzzing build runs it with many more steps; see HACKING.md).

#include "notes/TaxData_TaxNote.h"
#include "sch1/TaxData_Sch1.h"

#include "../../bench/BenchReturns.h"
#include "../support/FactoryForms.h"
#include "../support/ProgramStart.h"
#include "../support/TrustReturnData.h"
#include "ScriptedPrompts.h"
#include "shell/Form_Return.h"
#include "shell/ShellPrompts.h"

#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"

#include "core/FormFactories.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Base.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace {

bool isMainForm(int formId)
{
    return formId >= FORM_T3RET && formId <= FORM_T3S;
}

// The number of pages the form lists for the window.
int pageCountOf(CTaxData_Form &form)
{
    QWidget owner;
    QList<UIPageMaker> makers;
    form.getUIPageMakers(makers, &owner);
    for (UIPageMaker const &maker : makers)
        delete maker.made;
    return makers.size();
}

// What is wrong with the window's tabs: each tab of the object shown is one of its pages, and each
// page made shows that object.
QString tabFaults(Form_Return &window)
{
    CTaxData_Form *shown = window.currentObject();
    QTabWidget *tabs = window.pageTabs();
    int const expected = shown ? pageCountOf(*shown) : 0;
    if (tabs->count() != expected)
        return QStringLiteral("%1 tabs for %2 pages").arg(tabs->count()).arg(expected);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        auto *holder = qobject_cast<ScrollTaxForm *>(tabs->widget(tab));
        if (!holder)
            return QStringLiteral("tab %1 has no page holder").arg(tab);
        auto *page = qobject_cast<BaseTaxPage *>(holder->getCtntWgt());
        if (page && page->getFormData() != shown)
            return QStringLiteral("tab %1 shows a page of another object").arg(tab);
        if (!page && tab == tabs->currentIndex())
            return QStringLiteral("the current tab %1 shows no page").arg(tab);
    }
    return QString();
}

// A line's value exactly, not as a page shows it: amounts to the last digit, date-times to the
// millisecond with their time zone.
QString exactText(CField &field)
{
    switch (field.getFieldType()) {
    case FIELD_TYPE_FLOAT:
        return QString::number(static_cast<CFloatField &>(field).m_value, 'g', 17);
    case FIELD_TYPE_DATETIME: {
        QDateTime const &value = static_cast<CDateTimeField &>(field).m_value;
        return value.toString(Qt::ISODateWithMs) + QStringLiteral(" (time spec %1)").arg(value.timeSpec());
    }
    case FIELD_TYPE_DATE: {
        QDate const &value = static_cast<CDateField &>(field).m_value;
        return value.isNull() ? QStringLiteral("null") : value.toString(Qt::ISODate) + (value.isValid() ? "" : " (invalid)");
    }
    case FIELD_TYPE_STRING:
        return QLatin1Char('"') + static_cast<CStringField &>(field).m_value.m_str.simplified() + QLatin1Char('"');
    default: {
        CString text;
        field.toString(text);
        return text.m_str;
    }
    }
}

// Whether two lines differ as the return tells a change (the modified marker): amounts by more than
// the tolerance of amounts, texts simplified, the other kinds exactly.
bool linesDiffer(CField &a, CField &b)
{
    if (a.getFieldType() != b.getFieldType())
        return true;
    switch (a.getFieldType()) {
    case FIELD_TYPE_FLOAT:
        return static_cast<CFloatField &>(a) != static_cast<CFloatField &>(b);
    case FIELD_TYPE_STRING:
        return static_cast<CStringField &>(a) != static_cast<CStringField &>(b);
    case FIELD_TYPE_DATE:
        return static_cast<CDateField &>(a) != static_cast<CDateField &>(b);
    default:
        return exactText(a) != exactText(b);
    }
}

// The first field whose value differs between two lists of objects, as "object: field a -> b";
// empty when they hold the same objects with the same values.
QString firstDifference(std::vector<CTaxData_Form *> const &before, std::vector<CTaxData_Form *> const &after)
{
    if (before.size() != after.size()) {
        auto ids = [](std::vector<CTaxData_Form *> const &objects) {
            QStringList list;
            for (CTaxData_Form const *object : objects)
                list << QString::number(object->m_formID);
            return list.join(QLatin1Char(' '));
        };
        return QStringLiteral("the objects %1 became %2").arg(ids(before), ids(after));
    }
    for (size_t i = 0; i < before.size(); ++i) {
        CTaxData_Form &a = *before[i];
        CTaxData_Form &b = *after[i];
        QString const name = QStringLiteral("%1 (%2)").arg(i).arg(QString::fromLatin1(a.metaObject()->className()));
        if (a.m_formID != b.m_formID || a.m_vecFields.size() != b.m_vecFields.size())
            return name + QStringLiteral(": another object");
        // The lines of the form and of its worksheet records.
        auto fields = [](CTaxData_Form &form) {
            std::vector<CField *> all(form.m_vecFields.begin(), form.m_vecFields.end());
            for (CWSBaseData *record : form.m_listSubRecords)
                all.insert(all.end(), record->m_vecFields.begin(), record->m_vecFields.end());
            return all;
        };
        std::vector<CField *> const was = fields(a);
        std::vector<CField *> const is = fields(b);
        if (was.size() != is.size())
            return name + QStringLiteral(": other worksheet records");
        for (size_t f = 0; f < was.size(); ++f) {
            // Schedule 1's wanted number of extra share entries takes effect through its button;
            // the return keeps the entries themselves, and a return read back shows their number.
            if (!was[f] || !is[f] || was[f]->m_name == "fld_ws_moreentry_num")
                continue;
            if (linesDiffer(*was[f], *is[f]))
                return QStringLiteral("%1: %2 %3 -> %4")
                    .arg(name, QString::fromStdString(was[f]->m_name), exactText(*was[f]), exactText(*is[f]));
        }
        // And Schedule 1's extra share entries.
        auto *sharesWere = dynamic_cast<TaxData_Sch1 *>(&a);
        auto *sharesAre = dynamic_cast<TaxData_Sch1 *>(&b);
        if (sharesWere && sharesAre) {
            if (sharesWere->moreEquityEntryCount() != sharesAre->moreEquityEntryCount())
                return name + QStringLiteral(": %1 extra share entries became %2")
                                  .arg(sharesWere->moreEquityEntryCount())
                                  .arg(sharesAre->moreEquityEntryCount());
            for (int entry = 0; entry < sharesWere->moreEquityEntryCount(); ++entry) {
                if (sharesWere->moreEquityEntry(entry).entryValuesDiffer(sharesAre->moreEquityEntry(entry)))
                    return name + QStringLiteral(": extra share entry %1 changed").arg(entry + 1);
            }
        }
    }
    return QString();
}

QString firstDifference(IndividualTaxData const &before, IndividualTaxData const &after)
{
    auto notes = [](IndividualTaxData const &document) {
        std::vector<CTaxData_Form *> objects;
        for (IndividualTaxData::NoteEntry const &entry : document.Notes())
            objects.push_back(entry.note);
        return objects;
    };
    for (QString const &difference :
         {firstDifference(before.Forms(), after.Forms()), firstDifference(before.Slips(), after.Slips()),
          firstDifference(before.IssuedSlips(), after.IssuedSlips()), firstDifference(notes(before), notes(after))}) {
        if (!difference.isEmpty())
            return difference;
    }
    for (size_t i = 0; i < before.Notes().size(); ++i) {
        if (before.Notes()[i].id != after.Notes()[i].id)
            return QStringLiteral("note %1 became note %2").arg(before.Notes()[i].id).arg(after.Notes()[i].id);
    }
    // What the objects' own comparisons see beyond their lines.
    for (auto const *lists : {&before.Forms(), &before.Slips(), &before.IssuedSlips()}) {
        std::vector<CTaxData_Form *> const &theirs = lists == &before.Forms() ? after.Forms()
                                                     : lists == &before.Slips() ? after.Slips()
                                                                                : after.IssuedSlips();
        for (size_t i = 0; i < lists->size(); ++i) {
            if (*(*lists)[i] != *theirs[i])
                return QStringLiteral("%1 (%2) differs beyond its lines")
                    .arg(i)
                    .arg(QString::fromLatin1((*lists)[i]->metaObject()->className()));
        }
    }
    return before == after ? QString() : QStringLiteral("the returns differ");
}

// A preparer at the return window, led by a seeded random number generator: each step chooses
// in the tree, shows a tab, types into an input of the page shown, adds or removes a form, slip
// or note, or saves and reopens the return; after each step the window and the return must agree.
class WindowWalk
{
public:
    WindowWalk(quint32 seed, CProvPluginLoader *loader, QString const &folder)
        : m_random(seed)
        , m_loader(loader)
        , m_path(folder + QStringLiteral("/walk.d25"))
    {
    }
    ~WindowWalk() { closeWindow(); }

    // Opens the large return and walks; the first fault, with the steps that led to it, or an
    // empty text.
    QString walk(int steps)
    {
        auto document = std::make_unique<IndividualTaxData>(m_loader);
        buildReturnOfSize(*document, 1);
        for (int id = FORM_NA + 1; id < GLOBAL_FORMS_COUNT; ++id) {
            if (!isMainForm(id) && document->CanMakeForm(ENUMTYPE_FORM(id)))
                m_formIds << id;
        }
        for (int slip = SLIP_PLAINTEXT; slip <= SLIP_T5013; ++slip) {
            if (ReceivedSlipHasPage(ENUMTYPE_SLIP(slip)))
                m_slipTypes << slip;
        }
        openWindow(std::move(document), QString());
        for (int step = 1; step <= steps; ++step) {
            QString fault = takeStep();
            if (fault.isEmpty())
                fault = consistencyFault();
            if (!fault.isEmpty())
                return QStringLiteral("step %1: %2").arg(step).arg(fault);
        }
        return QString();
    }

    // The steps taken, one a line, numbered from 1.
    QStringList const &steps() const { return m_log; }

private:
    int pick(int count) { return count <= 1 ? 0 : int(m_random() % quint32(count)); }
    template <class T>
    T const &pickOf(QList<T> const &list)
    {
        return list.at(pick(list.size()));
    }
    void note(QString const &action) { m_log << QStringLiteral("%1. %2").arg(m_log.size() + 1).arg(action); }

    QString takeStep()
    {
        int const roll = pick(100);
        if (roll < 20)
            return chooseInTree();
        if (roll < 38)
            return showTab();
        if (roll < 84)
            return typeIntoPage();
        if (roll < 91)
            return addObject();
        if (roll < 97)
            return removeObject();
        return saveAndReopen();
    }

    QString chooseInTree()
    {
        QList<QTreeWidgetItem *> items;
        for (QTreeWidgetItemIterator it(m_window->folderTree()); *it; ++it) {
            int const kind = (*it)->data(0, Form_Return::KindRole).toInt();
            if (kind != Form_Return::ItemFormsBranch && kind != Form_Return::ItemSlipsBranch
                && kind != Form_Return::ItemIssuedBranch && kind != Form_Return::ItemNotesBranch)
                items << *it;
        }
        if (items.isEmpty())
            return QStringLiteral("the tree lists nothing");
        QTreeWidgetItem *item = pickOf(items);
        note(QStringLiteral("choose \"%1\" in the tree").arg(item->text(0)));
        m_window->folderTree()->setCurrentItem(item);
        return QString();
    }

    QString showTab()
    {
        QTabWidget *tabs = m_window->pageTabs();
        if (tabs->count() == 0)
            return chooseInTree();
        int const tab = pick(tabs->count());
        note(QStringLiteral("show tab %1 \"%2\"").arg(tab).arg(tabs->tabText(tab)));
        tabs->setCurrentIndex(tab);
        return QString();
    }

    BaseTaxPage *shownPage() const
    {
        auto *holder = qobject_cast<ScrollTaxForm *>(m_window->pageTabs()->currentWidget());
        return holder ? qobject_cast<BaseTaxPage *>(holder->getCtntWgt()) : nullptr;
    }

    // The inputs of the page a preparer can change, by name.
    template <class W>
    static QList<W *> open(BaseTaxPage const &page, std::map<QString, W *> const &named)
    {
        QList<W *> inputs;
        for (auto const &entry : named) {
            W *widget = entry.second;
            if (widget->isEnabled() && widget->isVisibleTo(&page))
                inputs << widget;
        }
        return inputs;
    }
    template <class W>
    static QList<W *> typeable(BaseTaxPage const &page, std::map<QString, W *> const &named)
    {
        QList<W *> inputs;
        for (W *widget : open(page, named)) {
            if (!widget->isReadOnly())
                inputs << widget;
        }
        return inputs;
    }

    QString typeIntoPage()
    {
        BaseTaxPage *page = shownPage();
        if (!page)
            return showTab();
        QString const where = QStringLiteral(" on \"%1\"").arg(m_window->pageTabs()->tabText(m_window->pageTabs()->currentIndex()));
        QList<std::function<QString()>> inputs;
        for (DoubleLineEdit *edit : typeable(*page, page->m_nameToFloatEdit))
            inputs << [=] { return typeAmount(*page, edit, where); };
        for (QLineEdit *edit : typeable(*page, page->m_nameToStringEdit))
            inputs << [=] { return typeText(edit, where); };
        for (StyledDateEdit *edit : typeable(*page, page->m_nameToDateEdit))
            inputs << [=] { return typeDate(*page, edit, where); };
        for (QCheckBox *box : open(*page, page->m_nameToCheckBox))
            inputs << [=] {
                note(QStringLiteral("tick %1%2").arg(box->objectName(), where));
                box->click();
                return QString();
            };
        for (CT2ComboBox *combo : open(*page, page->m_nameToComboBox))
            inputs << [=] {
                int const row = pick(combo->count());
                note(QStringLiteral("choose row %1 of %2%3").arg(row).arg(combo->objectName(), where));
                combo->setCurrentIndex(row);
                return QString();
            };
        for (auto const &group : page->m_nameToRadioGroup) {
            QList<QAbstractButton *> buttons;
            for (QAbstractButton *button : group.second->buttons()) {
                if (button->isEnabled() && button->isVisibleTo(page))
                    buttons << button;
            }
            if (buttons.isEmpty())
                continue;
            std::sort(buttons.begin(), buttons.end(),
                      [](QAbstractButton *a, QAbstractButton *b) { return a->objectName() < b->objectName(); });
            inputs << [=] {
                QAbstractButton *button = buttons.at(pick(buttons.size()));
                note(QStringLiteral("click %1%2").arg(button->objectName(), where));
                button->click();
                return QString();
            };
        }
        if (inputs.isEmpty())
            return showTab();
        return pickOf(inputs)();
    }

    // Types the text into the edit from the start, as over a selected line, then presses Enter.
    static void typeOver(QWidget *edit, QString const &text)
    {
        edit->setFocus(Qt::TabFocusReason);
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->selectAll();
        else if (auto *date = qobject_cast<QDateTimeEdit *>(edit))
            date->findChild<QLineEdit *>()->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Letter by letter, accents too.
        for (QChar const c : text) {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QString typeAmount(BaseTaxPage &page, DoubleLineEdit *edit, QString const &where)
    {
        static QStringList const texts = {QStringLiteral("1234.56"),    QStringLiteral("1,234"),
                                          QStringLiteral("1234,50"),    QStringLiteral("1 234,50"),
                                          QStringLiteral("1,234,567.89"), QStringLiteral("-75"),
                                          QStringLiteral("0"),          QString(),
                                          QStringLiteral("$12.5"),      QStringLiteral("12abc"),
                                          QStringLiteral("1.234,50"),   QStringLiteral("--5")};
        QString const text = pickOf(texts);
        note(QStringLiteral("type \"%1\" into %2%3").arg(text, edit->objectName(), where));
        CFloatField *field = page.m_floatEditToField.at(edit);
        double const before = field->m_value;
        QString const shown = edit->text();
        double typed = 0;
        bool const taken = DoubleLineEdit::parseTypedAmount(text, typed) && (edit->negativeAllowed() || typed >= 0);
        typeOver(edit, text);
        if (!taken && (field->m_value != before || edit->text() != shown))
            return QStringLiteral("the refused \"%1\" changed %2 from %3 (shown \"%4\") to %5 (shown \"%6\")")
                .arg(text, edit->objectName())
                .arg(before)
                .arg(shown)
                .arg(field->m_value)
                .arg(edit->text());
        return QString();
    }

    QString typeText(QLineEdit *edit, QString const &where)
    {
        static QStringList const texts = {QStringLiteral("Maple"), QStringLiteral("Élise Côté"), QString(),
                                          QString(60, QLatin1Char('x')), QStringLiteral("K1A 0B1"),
                                          QStringLiteral("12")};
        QString const text = pickOf(texts);
        note(QStringLiteral("type \"%1\" into %2%3").arg(text, edit->objectName(), where));
        typeOver(edit, text);
        return QString();
    }

    QString typeDate(BaseTaxPage &page, StyledDateEdit *edit, QString const &where)
    {
        static QStringList const texts = {QStringLiteral("20250315"), QStringLiteral("2025/3/1"),
                                          QStringLiteral("2025-12-31"), QStringLiteral("20251340"), QString()};
        QString const text = pickOf(texts);
        note(QStringLiteral("type the date \"%1\" into %2%3").arg(text, edit->objectName(), where));
        CDateField *field = page.m_dateEditToField.at(edit);
        QDate const before = field->m_value;
        bool const taken = text.isEmpty() || StyledDateEdit::parseTypedDate(text).isValid();
        typeOver(edit, text);
        if (!taken && field->m_value != before)
            return QStringLiteral("the refused date \"%1\" changed %2").arg(text, edit->objectName());
        return QString();
    }

    QString addObject()
    {
        switch (pick(4)) {
        case 0: {
            int const id = pickOf(m_formIds);
            note(QStringLiteral("add form %1 (%2)").arg(id).arg(QString::fromLatin1(Global_Forms_Info[id].title)));
            if (!m_window->addForm(id))
                return QStringLiteral("form %1 was not added").arg(id);
            return QString();
        }
        case 1: {
            int const type = pickOf(m_slipTypes);
            note(QStringLiteral("add a received slip of type %1").arg(type));
            if (!m_window->addReceivedSlip(type))
                return QStringLiteral("the slip of type %1 was not added").arg(type);
            return QString();
        }
        case 2:
            note(QStringLiteral("issue a T3 slip"));
            m_window->issueT3Slip();
            return QString();
        default:
            note(QStringLiteral("add a note"));
            if (!m_window->addNote())
                return QStringLiteral("the note was not added");
            return QString();
        }
    }

    QString removeObject()
    {
        QList<QTreeWidgetItem *> removable;
        for (QTreeWidgetItemIterator it(m_window->folderTree()); *it; ++it) {
            m_window->folderTree()->setCurrentItem(*it, 0, QItemSelectionModel::NoUpdate);
            int const kind = (*it)->data(0, Form_Return::KindRole).toInt();
            if (kind == Form_Return::ItemSlip || kind == Form_Return::ItemIssuedSlip || kind == Form_Return::ItemNote
                || kind == Form_Return::ItemForm)
                removable << *it;
        }
        if (removable.isEmpty())
            return addObject();
        QTreeWidgetItem *item = pickOf(removable);
        note(QStringLiteral("remove \"%1\"").arg(item->text(0)));
        m_window->folderTree()->setCurrentItem(item);
        // The main form stays: the window refuses it with a message.
        m_window->removeSelected();
        return QString();
    }

    QString saveAndReopen()
    {
        note(QStringLiteral("save and open again"));
        QString message;
        if (m_window->saveTo(m_path, message) != 0)
            return QStringLiteral("not saved: ") + message;
        if (m_window->isModified())
            return QStringLiteral("saved, yet still modified");
        auto document = std::make_unique<IndividualTaxData>(m_loader);
        CString readMessage;
        if (document->LoadReturnFile(m_path, readMessage) != 0)
            return QStringLiteral("not read back: ") + readMessage.m_str;
        // Opening a trust return makes the forms every return holds when they are missing (form
        // T183, Schedules 11 and 12), should the preparer have removed them.
        for (ENUMTYPE_FORM const made : {FORM_T183TRUST, FORM_SCH11, FORM_SCH12}) {
            if (!m_window->document()->GetFormByID(made))
                document->RemoveForm(document->GetFormByID(made));
        }
        document->CalculateAll();
        QString const difference = firstDifference(*m_window->document(), *document);
        if (!difference.isEmpty())
            return QStringLiteral("read back otherwise: ") + difference;
        openWindow(std::move(document), m_path);
        return QString();
    }

    void openWindow(std::unique_ptr<IndividualTaxData> document, QString const &path)
    {
        closeWindow();
        m_window = std::make_unique<Form_Return>(std::move(document), path);
        m_window->resize(1366, 768);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
    }

    void closeWindow()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What is wrong after a step: the tabs, the object shown, a second recalculation that still
    // changes a field.
    QString consistencyFault()
    {
        // What the window posted runs, as in the program's event loop between two clicks.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QString fault = tabFaults(*m_window);
        if (!fault.isEmpty())
            return fault;
        QTreeWidgetItem *item = m_window->folderTree()->currentItem();
        int const kind = item ? item->data(0, Form_Return::KindRole).toInt() : int(Form_Return::ItemNone);
        CTaxData_Form *chosen = nullptr;
        if (kind == Form_Return::ItemResult)
            chosen = m_window->document()->GetFormByID(FORM_SUMMARY);
        else if (kind == Form_Return::ItemForm || kind == Form_Return::ItemSlip || kind == Form_Return::ItemIssuedSlip
                 || kind == Form_Return::ItemNote)
            chosen = reinterpret_cast<CTaxData_Form *>(item->data(0, Form_Return::ObjectRole).value<quintptr>());
        if (item && chosen != m_window->currentObject())
            return QStringLiteral("\"%1\" is chosen in the tree, but another object is shown").arg(item->text(0));

        IndividualTaxData before(*m_window->document());
        m_window->document()->CalculateAll();
        QString const difference = firstDifference(before, *m_window->document());
        if (!difference.isEmpty())
            return QStringLiteral("a second recalculation changed ") + difference;
        return QString();
    }

    std::mt19937 m_random;
    CProvPluginLoader *m_loader;
    QString m_path;
    std::unique_ptr<Form_Return> m_window;
    QList<int> m_formIds;
    QList<int> m_slipTypes;
    QStringList m_log;
};

} // namespace

class TestWindowWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void anotherObjectAfterALaterTab_data();
    void anotherObjectAfterALaterTab();
    void walk();

private:
    // A new 2025 trust return of the kind, in Ontario, with the form (unless it is the main form).
    std::unique_ptr<IndividualTaxData> returnWith(int formId);

    std::unique_ptr<FactoryForms> m_factory;
    ScriptedPrompts m_prompts;
};

void TestWindowWalk::initTestCase()
{
    // The pages' notes of every choice in a combo box are not what these tests read.
    QLoggingCategory::setFilterRules(QStringLiteral("tavrel.page.info=false"));
    m_factory = std::make_unique<FactoryForms>();
}

void TestWindowWalk::cleanupTestCase()
{
    m_factory.reset();
}

void TestWindowWalk::init()
{
    m_prompts = ScriptedPrompts();
    setShellPrompts(&m_prompts);
}

void TestWindowWalk::cleanup()
{
    setShellPrompts(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<IndividualTaxData> TestWindowWalk::returnWith(int formId)
{
    auto document = std::make_unique<IndividualTaxData>(m_factory->loader());
    NewReturnData data = calendarYearTrust();
    if (isMainForm(formId))
        data.returnKind = ENUMTYPE_FORM(formId);
    if (document->InitNewReturn(data) != 0)
        return nullptr;
    if (!isMainForm(formId) && !document->AddForm(ENUMTYPE_FORM(formId)))
        return nullptr;
    document->CalculateAll();
    return document;
}

// Every form of three pages or more, federal or provincial: its last tab shown (the tabs between
// never shown), then another object chosen in the tree. Clearing the tabs once moved the current
// tab onto a page never made while its makers were already gone.
void TestWindowWalk::anotherObjectAfterALaterTab_data()
{
    QTest::addColumn<int>("formId");
    for (int id = FORM_NA + 1; id < GLOBAL_FORMS_COUNT; ++id) {
        for (Maker maker : {Maker::Federal, Maker::Provincial}) {
            std::unique_ptr<CTaxData_Form> form(m_factory->make(maker, id));
            if (form && pageCountOf(*form) >= 3)
                QTest::newRow(Global_Forms_Info[id].title) << id;
        }
    }
}

void TestWindowWalk::anotherObjectAfterALaterTab()
{
    QFETCH(int, formId);
    std::unique_ptr<IndividualTaxData> document = returnWith(formId);
    QVERIFY(document);
    CTaxData_Form *form = isMainForm(formId) ? document->GetMainForm() : document->GetFormByID(ENUMTYPE_FORM(formId));
    QVERIFY(form);
    CTaxData_Form *other = document->GetMainForm();
    if (isMainForm(formId))
        other = document->GetT183();
    QVERIFY(other);

    Form_Return window(std::move(document), QString());
    window.resize(1366, 768);
    window.show();
    QVERIFY(window.selectObject(form));
    QTabWidget *tabs = window.pageTabs();
    tabs->setCurrentIndex(tabs->count() - 1);
    QCOMPARE(tabFaults(window), QString());

    QVERIFY(window.selectObject(other));
    QCOMPARE(window.currentObject(), other);
    QCOMPARE(tabFaults(window), QString());
    // And back: the form's tabs, the first shown, the others made as they are shown.
    window.selectResult();
    QCOMPARE(tabFaults(window), QString());
    QVERIFY(window.selectObject(form));
    QCOMPARE(tabs->currentIndex(), 0);
    for (int tab = tabs->count() - 1; tab >= 0; --tab)
        tabs->setCurrentIndex(tab);
    QCOMPARE(window.pages().size(), tabs->count());
    QCOMPARE(tabFaults(window), QString());
}

// The random walk over the large return: the seeds and the number of steps come from
// TAVREL_WALK_SEED and TAVREL_WALK_STEPS when they are set, else four seeds of 500 steps each. A
// failure lists the last steps before it; TAVREL_WALK_LOG names a file that takes every step.
void TestWindowWalk::walk()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QList<quint32> seeds{20250101u, 20250415u, 20250930u, 20251231u};
    int steps = 500;
    if (qEnvironmentVariableIsSet("TAVREL_WALK_SEED"))
        seeds = {qEnvironmentVariable("TAVREL_WALK_SEED").toUInt()};
    if (qEnvironmentVariableIsSet("TAVREL_WALK_STEPS"))
        steps = qEnvironmentVariableIntValue("TAVREL_WALK_STEPS");
    for (quint32 seed : seeds) {
        WindowWalk walk(seed, m_factory->loader(), folder.path());
        QString const fault = walk.walk(steps);
        if (!fault.isEmpty()) {
            // The last steps before the fault; TAVREL_WALK_LOG names a file for all of them.
            for (QString const &step : walk.steps().mid(qMax(0, walk.steps().size() - 25)))
                qInfo().noquote() << step;
            if (qEnvironmentVariableIsSet("TAVREL_WALK_LOG")) {
                QFile log(qEnvironmentVariable("TAVREL_WALK_LOG"));
                if (log.open(QIODevice::WriteOnly | QIODevice::Text))
                    log.write(walk.steps().join(QLatin1Char('\n')).toUtf8() + '\n');
            }
        }
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1 (replay with TAVREL_WALK_SEED=%1 "
                                                            "TAVREL_WALK_STEPS=%2): %3")
                                                 .arg(seed)
                                                 .arg(steps)
                                                 .arg(fault)));
    }
}

TAVREL_TEST_MAIN(TestWindowWalk)
#include "tst_windowwalk.moc"
