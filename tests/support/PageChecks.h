#pragma once

// Helpers of the form page tests: a form with its pages bound and filled, what a page binds, its
// read-only and display boxes, typing into a box. Header only:
//
//     #include "../support/PageChecks.h"

#include "BaseTaxPage.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <map>
#include <memory>
#include <QList>
#include <QStringList>
#include <QSignalSpy>
#include <QVector>
#include <QTest>

// A form of the class with its pages, each bound and filled as the return window does on showing
// them.
template <class Form>
struct BoundPages {
    Form form;
    QList<BaseTaxPage *> pages;

    BoundPages()
    {
        form.getUIPages(pages, nullptr);
        for (BaseTaxPage *page : pages)
            page->syncData();
    }
    ~BoundPages() { qDeleteAll(pages); }
    BoundPages(BoundPages const &) = delete;
    BoundPages &operator=(BoundPages const &) = delete;

    // The widget of that object name on the page (index from 0), null when it has none.
    template <class W = DoubleLineEdit>
    W *widget(int page, QString const &name) const
    {
        return pages.at(page)->findChild<W *>(name);
    }
    // Every page shows the form again, as after a recalculation.
    void refresh()
    {
        for (BaseTaxPage *page : pages)
            page->GetDataFromDoc();
    }
};

// The form's pages as the return window runs them: each edit a page reports (signalCalc) is
// counted, corrects the form's fields, runs `calculate` and shows every page again.
template <class Form>
struct RecalculatingPages : BoundPages<Form> {
    int recalcs = 0;
    std::function<void(Form &)> calculate;

    explicit RecalculatingPages(std::function<void(Form &)> calc)
        : calculate(std::move(calc))
    {
        for (BaseTaxPage *page : this->pages) {
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this](CTaxData_Form *, CField *) {
                ++recalcs;
                this->form.ValidateAndCorrect();
                calculate(this->form);
                this->refresh();
            });
        }
    }
};

// How many bindings of each kind the page holds: amount inputs, amount display boxes, texts, check
// boxes, radio groups. Zero of every other kind is part of the check.
inline QVector<int> bindingCounts(BaseTaxPage const &page)
{
    const bool othersEmpty = page.m_comboBoxToField.empty() && page.m_dateEditToField.empty()
                             && page.m_dateViewToField.empty() && page.m_dateTimeEditToField.empty()
                             && page.m_stringViewToField.empty() && page.m_multiLineEditToField.empty();
    if (!othersEmpty)
        return {};
    return {int(page.m_floatEditToField.size()), int(page.m_floatViewToField.size()),
            int(page.m_stringEditToField.size()), int(page.m_checkBoxToField.size()),
            int(page.m_radioGroupToField.size())};
}

// The object names of the page's amount inputs that cannot be typed into, sorted.
inline QStringList readOnlyAmounts(BaseTaxPage const &page)
{
    QStringList names;
    for (auto const &bound : page.m_floatEditToField) {
        if (bound.first->isReadOnly())
            names << bound.first->objectName();
    }
    names.sort();
    return names;
}

// The page's display boxes as "box=field", sorted; a box that is enabled (and so could take the
// focus and typing) is marked "box(enabled)=field".
inline QStringList displayBoxes(BaseTaxPage const &page)
{
    QStringList pairs;
    for (auto const &bound : page.m_floatViewToField) {
        pairs << QStringLiteral("%1%2=%3")
                     .arg(bound.first->objectName(), bound.first->isEnabled() ? QStringLiteral("(enabled)") : QString(),
                          QString::fromStdString(bound.second->m_name));
    }
    pairs.sort();
    return pairs;
}

// Bindings of every kind: amounts, display amounts, texts, dates, check boxes, radio groups,
// combo boxes.
inline QVector<int> allBindingCounts(BaseTaxPage const &page)
{
    return {int(page.m_floatEditToField.size()), int(page.m_floatViewToField.size()),
            int(page.m_stringEditToField.size()), int(page.m_dateEditToField.size()),
            int(page.m_checkBoxToField.size()), int(page.m_radioGroupToField.size()),
            int(page.m_comboBoxToField.size())};
}

// The form's fields from the `first`-th on that the pages do not bind as inputs exactly once, as
// "<field> x<times>"; display boxes do not count.
inline QStringList fieldsNotBoundOnce(QList<BaseTaxPage *> const &pages, CTaxData_Form const &form, size_t first = 0)
{
    std::map<CField const *, int> times;
    auto count = [&times](auto const &bindings) {
        for (auto const &bound : bindings)
            ++times[bound.second];
    };
    for (BaseTaxPage const *page : pages) {
        count(page->m_floatEditToField);
        count(page->m_stringEditToField);
        count(page->m_checkBoxToField);
        count(page->m_radioGroupToField);
        count(page->m_comboBoxToField);
        count(page->m_dateEditToField);
        count(page->m_dateTimeEditToField);
        count(page->m_multiLineEditToField);
    }
    QStringList faults;
    for (size_t i = first; i < form.m_vecFields.size(); ++i) {
        const int n = times[form.m_vecFields[i]];
        if (n != 1)
            faults << QStringLiteral("%1 x%2").arg(QString::fromStdString(form.m_vecFields[i]->m_name)).arg(n);
    }
    return faults;
}

// The cells of the page's grids that more than one item (widget, layout or spacer) covers, as
// "<grid> <row>,<column>"; none in a sound layout.
inline QStringList sharedGridCells(QWidget const &page)
{
    QStringList shared;
    for (QGridLayout *grid : page.findChildren<QGridLayout *>()) {
        std::map<std::pair<int, int>, int> items;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            for (int r = row; r < row + rowSpan; ++r) {
                for (int c = column; c < column + columnSpan; ++c) {
                    if (++items[{r, c}] == 2)
                        shared << QStringLiteral("%1 %2,%3").arg(grid->objectName()).arg(r).arg(c);
                }
            }
        }
    }
    return shared;
}

// The ids of the group's buttons by their object names, "name=id" sorted.
inline QStringList radioIds(QButtonGroup *group)
{
    QStringList ids;
    for (QAbstractButton *button : group->buttons())
        ids << button->objectName() + "=" + QString::number(group->id(button));
    ids.sort();
    return ids;
}

// Page `index` (from 0) of a new form of the class holds the bindings `expected` (as
// allBindingCounts gives them) however often it is shown, showing it signals no recalculation, and
// each of its date boxes opens a calendar.
template <class Form>
inline void checkBindsOnceWithoutEdits(int index, QVector<int> const &expected)
{
    Form form;
    QList<BaseTaxPage *> pages;
    form.getUIPages(pages, nullptr);
    std::unique_ptr<BaseTaxPage> page(pages.takeAt(index));
    qDeleteAll(pages);
    QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
    for (int shown = 0; shown < 3; ++shown) {
        page->syncData();
        QCOMPARE(allBindingCounts(*page), expected);
    }
    QCOMPARE(calc.count(), 0);
    for (auto const &bound : page->m_dateEditToField)
        QVERIFY2(bound.first->calendarPopup(), qPrintable(bound.first->objectName()));
}

// The texts of the page's labels, in the layout's order: the fixed texts of a chart or a rate.
inline QStringList labelTexts(QWidget const &page)
{
    QStringList texts;
    for (QLabel const *label : page.findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// The object names of the page's checked radio buttons, in the layout's order.
inline QStringList checkedButtons(QWidget const &page)
{
    QStringList names;
    for (QRadioButton const *button : page.findChildren<QRadioButton *>()) {
        if (button->isChecked())
            names << button->objectName();
    }
    return names;
}

// The object name of the next widget after the page's widget of that name that the Tab key
// reaches (enabled, taking the focus by Tab); "no widget <name>" when the page has no such widget.
inline QString nextFocusName(QWidget const &page, QString const &name)
{
    QWidget *widget = page.findChild<QWidget *>(name);
    if (!widget)
        return QStringLiteral("no widget ") + name;
    for (QWidget *next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled())
            return next->objectName();
    }
    return QString();
}

// Types the text into the box and leaves it, as a preparer would.
inline void typeInto(QLineEdit *edit, QString const &text)
{
    QVERIFY(edit);
    edit->setText(text);
    emit edit->editingFinished();
}

// Types each "box=text" of `typed` into the page (index from 0), then checks that each "box=text"
// of `shown` is what the box shows.
template <class Pages>
inline void typeThenCheckShown(Pages &pages, int page, QStringList const &typed, QStringList const &shown)
{
    for (QString const &entry : typed)
        typeInto(pages.widget(page, entry.section('=', 0, 0)), entry.section('=', 1));
    for (QString const &entry : shown)
        QCOMPARE(entry.section('=', 0, 0) + "=" + pages.widget(page, entry.section('=', 0, 0))->text(), entry);
}

// The form's pages are `count` pages titled "Page 1" onwards, named `pageClass` with the page's
// number ("TaxForm_X_tab%1"), on the form, each 735 x 630; asked twice, the form makes them again,
// behind the first ones.
template <class Form>
inline void checkNumberedPages(int count, QString const &pageClass)
{
    Form form;
    QList<BaseTaxPage *> pages;
    QCOMPARE(form.getUIPages(pages, nullptr), 1);
    QCOMPARE(form.getUIPages(pages, nullptr), 1);
    QCOMPARE(pages.size(), 2 * count);
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages[i]->getTitle(), QStringLiteral("Page %1").arg(i % count + 1));
        QCOMPARE(pages[i]->objectName(), pageClass.arg(i % count + 1));
        QCOMPARE(pages[i]->getFormData(), &form);
        QCOMPARE(pages[i]->size(), QSize(735, 630));
    }
    qDeleteAll(pages);
}

// checkNumberedPages for a form of two pages, whose pages are of the classes given.
template <class Form, class Page1, class Page2>
inline void checkTwoPages(QString const &pageClass)
{
    checkNumberedPages<Form>(2, pageClass);
    Form form;
    QList<BaseTaxPage *> pages;
    form.getUIPages(pages, nullptr);
    QVERIFY(dynamic_cast<Page1 *>(pages.value(0)));
    QVERIFY(dynamic_cast<Page2 *>(pages.value(1)));
    qDeleteAll(pages);
}
