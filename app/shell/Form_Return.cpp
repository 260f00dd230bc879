/*
 * Runs the window of one open return: the folder tree picks an object of the document, and the
 * object's pages are shown as tabs. An edit on a page arrives at onSignalCalc, which recalculates
 * the document, refills the pages and renews the tree, the result line and the modified flag. Tree
 * items, pages and m_current point into m_document without owning anything there, so pages are
 * closed before their object is removed, and the tree is rebuilt when objects come or go. Saving,
 * printing, signing and filing build on this and speak to the user through shellPrompts().
 */
#include "Form_Return.h"

#include "CPopFormObj.h"
#include "DlgFiling.h"
#include "DlgPrintResult.h"
#include "OnlineSettings.h"
#include "OnlineWait.h"
#include "ShellPrompts.h"
#include "WaitCursor.h"
#include "ui_Form_Return.h"

#include "core/IndividualTaxData.h"
#include "filing/T3FilingRun.h"
#include "plugins/T2AllProvTaxMgr.h"
#include "returnfile/ReturnFileFormat.h"
#include "services/PrintServiceClient.h"
#include "services/SignaraClient.h"
#include "services/T183ESignature.h"
#include "startup/TabWndApp.h"
#include "notes/TaxData_TaxNote.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Base.h"

#include "BaseTaxPage.h"
#include "CodeTables.h"
#include "CustomEvents.h"
#include "ScrollTaxForm.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <nlohmann/json.hpp>

#include <exception>
#include <utility>

namespace {

constexpr int kDefaultFontPointSize = 9;

// Uses the same fallback text and translation context as CPopFormObj, so an object without a name
// reads alike in each branch of the tree.
QString displayNameOf(CTaxData_Form &object)
{
    CString name;
    object.GetDisplayName(name);
    QString const text = name.m_str.trimmed();
    return text.isEmpty() ? QCoreApplication::translate("Form_Return", "Untitled") : text;
}

// The id is used directly as an index into Global_Forms_Info, so both ends are checked first. An
// id outside the table gives an empty title, which offerForwardToForm takes as nothing to offer.
QString formTitle(int formId)
{
    if (formId <= FORM_NA || formId >= GLOBAL_FORMS_COUNT)
        return QString();
    return QString::fromLatin1(Global_Forms_Info[formId].title);
}

// Falls back in two steps so that a message can still name the form: an id outside the table is
// shown as its number, and a form without a code by its short title.
QString formCode(int formId)
{
    if (formId <= FORM_NA || formId >= GLOBAL_FORMS_COUNT)
        return QString::number(formId);
    QString const code = QString::fromLatin1(Global_Forms_Info[formId].code);
    return code.isEmpty() ? QString::fromLatin1(Global_Forms_Info[formId].shortTitle) : code;
}

// Relies on the main forms standing together in the enumeration, from FORM_T3RET to FORM_T3S.
// removableSelection uses this to keep the main form in the return, so a main form added outside
// the range would become removable.
bool isMainFormId(int formId)
{
    return formId >= FORM_T3RET && formId <= FORM_T3S;
}

// The purpose code of printing.
constexpr unsigned char kPrinting = 3;
// At most this many validation messages are listed in a message box.
constexpr int kMessagesListed = 10;

// The messages, at most kMessagesListed of them, one a line, with a note of the others.
QString listOfMessages(QStringList const &messages)
{
    // With 13 messages the first 10 are listed and the note speaks of 3 more; with exactly 10
    // there is no note.
    QString text = messages.mid(0, kMessagesListed).join(QLatin1Char('\n'));
    if (messages.size() > kMessagesListed)
        text += QLatin1Char('\n')
                + QCoreApplication::translate("Form_Return", "... and %1 more (Return > Validate lists them all).")
                      .arg(messages.size() - kMessagesListed);
    return text;
}

// The width of the form tree, kept in the store under this key.
char const *const kTreeWidthKey = "ReturnWindowTreeWidth";
// This run's width, once read or set; -1 before.
int s_treeWidth = -1;
// Whether this run's width differs from the stored one.
bool s_treeWidthToStore = false;

} // namespace

// The width is shared by the return windows of a run and read from the store on first use. A
// missing, non-numeric or out-of-range value leaves the default, and so does a store that is not
// open; the default then counts as read, so the store is not asked again. A stored 0 is valid and
// means a closed tree.
int Form_Return::rememberedTreeWidth()
{
    if (s_treeWidth < 0) {
        s_treeWidth = kDefaultTreeWidth;
        TabWndApp *app = theApp();
        if (app && app->store().isOpen()) {
            bool ok = false;
            int const stored = app->store().config(QString::fromLatin1(kTreeWidthKey)).toInt(&ok);
            if (ok && stored >= 0 && stored <= kMaxTreeWidth)
                s_treeWidth = stored;
        }
    }
    return s_treeWidth;
}

// Clamps the width, then compares it with rememberedTreeWidth(), which loads the stored width if
// that has not happened yet. Without that step an unchanged width would be marked for writing.
void Form_Return::rememberTreeWidth(int width)
{
    width = qBound(0, width, kMaxTreeWidth);
    if (width == rememberedTreeWidth())
        return;
    s_treeWidth = width;
    s_treeWidthToStore = true;
}

// Does nothing unless the width changed in this run. The mark is cleared only when the write
// succeeds, so after a failure the next call tries again.
void Form_Return::storeTreeWidth()
{
    TabWndApp *app = theApp();
    if (!s_treeWidthToStore || !app || !app->store().isOpen())
        return;
    if (app->store().setConfig(QString::fromLatin1(kTreeWidthKey), QString::number(s_treeWidth)))
        s_treeWidthToStore = false;
}

int Form_Return::treeWidth() const
{
    return ui->splitter->sizes().value(0);
}

Form_Return::Form_Return(std::unique_ptr<IndividualTaxData> document, QString const &filePath, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Form_Return)
    , m_document(std::move(document))
    , m_filePath(filePath)
    , m_fontPointSize(kDefaultFontPointSize)
{
    ui->setupUi(this);
    // The form tree can be narrowed or closed; it opens as wide as the preparer last left it.
    ui->splitter->setStretchFactor(0, 0);
    // With stretch factors 0 and 1, width gained by enlarging the window goes to the pages and the
    // tree keeps its own.
    ui->splitter->setStretchFactor(1, 1);
    ui->splitter->setCollapsible(0, true);
    ui->splitter->setCollapsible(1, false);
    ui->splitter->setSizes({rememberedTreeWidth(), 840});
    connect(ui->splitter, &QSplitter::splitterMoved, this, [this] { rememberTreeWidth(treeWidth()); });
    connect(ui->treeFolders, &QTreeWidget::itemSelectionChanged, this, &Form_Return::onFolderViewSelChange);
    connect(ui->tabPages, &QTabWidget::currentChanged, this, &Form_Return::makePage);

    if (!m_filePath.isEmpty())
        takeSavedCopy();
    // A return without a file has no saved copy to compare with and counts as modified until its
    // first save; one opened from a file starts unmodified.
    m_modified = m_filePath.isEmpty();

    // The tree must be filled, and itemSelectionChanged connected, before the selection below: it
    // is that signal which makes the first pages.
    rebuildTree();
    updateResultText();
    // Open on the main form, the return itself.
    if (m_document->GetMainForm())
        selectObject(m_document->GetMainForm());
}

Form_Return::~Form_Return()
{
    storeTreeWidth();
    // The pages point into the document: they go before it.
    for (BaseTaxPage *page : madePages())
        disconnect(page, nullptr, this, nullptr);
    // Emptied before the tabs go. Removing a tab changes the current one and so calls makePage,
    // which then finds no index in range and makes nothing.
    m_pages.clear();
    while (ui->tabPages->count() > 0) {
        QWidget *holder = ui->tabPages->widget(0);
        ui->tabPages->removeTab(0);
        // Deleted at once rather than later as in clearTabs: m_document is destroyed as soon as
        // this destructor's body ends, and the pages must not outlive it.
        delete holder;
    }
    delete ui;
}

IndividualTaxData *Form_Return::document() const
{
    return m_document.get();
}

QString Form_Return::filePath() const
{
    return m_filePath;
}

QString Form_Return::displayName() const
{
    if (!m_filePath.isEmpty())
        return QFileInfo(m_filePath).fileName();
    CString name;
    if (TaxData_T3Base *main = m_document->GetMainForm())
        main->getName(name);
    return name.m_str.trimmed().isEmpty() ? tr("New return") : name.m_str.trimmed();
}

// More than a getter: it takes in the edit still under way, which may recalculate the return, and
// compares afresh. modifiedChanged may therefore be emitted during the call.
bool Form_Return::isModified()
{
    finishPendingEdit();
    updateModifiedState();
    return m_modified;
}

void Form_Return::finishPendingEdit()
{
    // A line edit reports its value when the user leaves it or presses Enter. A menu command does
    // neither, so the edit is finished here the same way: its page writes the field and the
    // return is recalculated.
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Only a changed edit inside this window's pages counts. A focused field elsewhere, or one the
    // user did not alter, must not start a recalculation.
    if (!edit || !edit->isModified() || !ui->tabPages->isAncestorOf(edit))
        return;
    // Cleared before the signal goes out, so that a second call made while the signal is handled
    // finds nothing left to finish.
    edit->setModified(false);
    QMetaObject::invokeMethod(edit, "editingFinished");
}

// Writes back only the tab in front, whether or not one of its fields was edited. The
// recalculation follows even when that tab holds no page, so callers go on with fresh results
// either way.
void Form_Return::commitCurrentPage()
{
    if (auto *holder = qobject_cast<ScrollTaxForm *>(ui->tabPages->currentWidget())) {
        if (auto *page = qobject_cast<BaseTaxPage *>(holder->getCtntWgt()))
            page->PutDataToDoc();
    }
    onSignalCalc(m_current, nullptr);
}

// Returns 0 once the file is written, and only then moves the path, the saved copy and the
// modified flag on. After a failure the window still belongs to its former file and message holds
// a text to show.
int Form_Return::saveTo(QString const &path, QString &message)
{
    WaitCursor wait;
    commitCurrentPage();

    CString text;
    int const result = m_document->SaveReturnFile(path, text);
    if (result != 0) {
        message = text.m_str.isEmpty() ? tr("The return could not be saved to %1.").arg(path) : text.m_str;
        return result;
    }
    m_filePath = path;
    takeSavedCopy();
    updateModifiedState();
    return 0;
}

QTreeWidget *Form_Return::folderTree() const
{
    return ui->treeFolders;
}

QTabWidget *Form_Return::pageTabs() const
{
    return ui->tabPages;
}

// Makes the pages of tabs not shown so far, then returns the pages that exist. A page that could
// not be made is left out, so a position in the result need not be the index of a tab.
QList<BaseTaxPage *> Form_Return::pages()
{
    for (int i = 0; i < m_pages.size(); ++i)
        makePage(i);
    return madePages();
}

QList<BaseTaxPage *> Form_Return::madePages() const
{
    QList<BaseTaxPage *> made;
    for (BaseTaxPage *page : m_pages) {
        if (page)
            made << page;
    }
    return made;
}

CTaxData_Form *Form_Return::currentObject() const
{
    return m_current;
}

QString Form_Return::resultText() const
{
    return ui->lblResult->text();
}

int Form_Return::pageFontSize() const
{
    return m_fontPointSize;
}

// Ignores zero, negative and unchanged sizes, which spares restyling the widgets of the open
// pages. Pages made later get the size through pageStyleSheet() in makePage.
void Form_Return::setPageFontSize(int points)
{
    if (points <= 0 || points == m_fontPointSize)
        return;
    m_fontPointSize = points;
    QString const sheet = pageStyleSheet();
    for (int i = 0; i < ui->tabPages->count(); ++i) {
        if (auto *holder = qobject_cast<ScrollTaxForm *>(ui->tabPages->widget(i)))
            holder->setPageStyleSheet(sheet);
    }
}

// ---------------------------------------------------------------------------------------------
// Folder tree
// ---------------------------------------------------------------------------------------------

QTreeWidgetItem *Form_Return::addBranch(QString const &title, ItemKind kind)
{
    auto *item = new QTreeWidgetItem(ui->treeFolders, {title});
    // A branch carries a kind but no object, so objectOf gives null for it and findItem cannot
    // match it.
    item->setData(0, KindRole, kind);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    return item;
}

// Builds the tree anew from the document's lists and puts the selection back on the object shown.
// This is the step that drops the addresses of removed objects, so it has to follow each change of
// the lists.
void Form_Return::rebuildTree()
{
    // Clearing and filling the tree moves its selection. While this flag is set
    // onFolderViewSelChange ignores that, so the pages in view are not closed and made again.
    m_rebuildingTree = true;
    // Remembers how many objects the tree was built from; onSignalCalc compares this with the
    // current count to see whether it must rebuild.
    m_treeObjectCount = objectCount();
    QTreeWidget *tree = ui->treeFolders;
    tree->clear();

    addBranch(tr("Result"), ItemResult);

    QTreeWidgetItem *forms = addBranch(tr("Tax Forms"), ItemFormsBranch);
    CPopFormObj populate(forms, ItemForm, KindRole, ObjectRole);
    m_document->EnumTaxForms(populate);

    auto addObjects = [this](QString const &title, ItemKind branchKind, ItemKind kind,
                             std::vector<CTaxData_Form *> const &objects) {
        // An empty list gets no branch, while "Result" and "Tax Forms" are there in each case.
        if (objects.empty())
            return;
        QTreeWidgetItem *branch = addBranch(title, branchKind);
        for (CTaxData_Form *object : objects) {
            auto *item = new QTreeWidgetItem(branch, {displayNameOf(*object)});
            item->setData(0, KindRole, kind);
            item->setData(0, ObjectRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(object)));
        }
    };
    addObjects(tr("Received Slips"), ItemSlipsBranch, ItemSlip, m_document->Slips());
    addObjects(tr("Issued Slips"), ItemIssuedBranch, ItemIssuedSlip, m_document->IssuedSlips());

    if (!m_document->Notes().empty()) {
        QTreeWidgetItem *branch = addBranch(tr("Notes"), ItemNotesBranch);
        for (IndividualTaxData::NoteEntry const &entry : m_document->Notes()) {
            auto *item = new QTreeWidgetItem(branch, {displayNameOf(*entry.note)});
            item->setData(0, KindRole, ItemNote);
            item->setData(0, ObjectRole,
                          QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(entry.note)));
            // RemoveTaxNote takes an id and not a pointer, so the item carries the id for
            // removeItem.
            item->setData(0, NoteIdRole, entry.id);
        }
    }
    tree->expandAll();

    // Keep the selection on the object shown; when it is gone, show nothing.
    QTreeWidgetItem *selected = nullptr;
    // Result is matched by its kind, because its item carries no object although m_current is then
    // the summary form. It is the first branch added, hence index 0. For the rest findItem
    // compares addresses without following m_current, which may point to an object that is already
    // gone.
    if (m_currentKind == ItemResult)
        selected = tree->topLevelItem(0);
    else if (m_current)
        selected = findItem(m_current);
    if (selected) {
        tree->setCurrentItem(selected);
    } else if (m_current || !m_pages.isEmpty()) {
        m_current = nullptr;
        m_currentKind = ItemNone;
        clearTabs();
    }
    m_rebuildingTree = false;
}

void Form_Return::refreshTreeLabels()
{
    // A slip or a note is listed under its display name, which its own lines make.
    QSet<CTaxData_Form *> live;
    for (CTaxData_Form *slip : m_document->Slips())
        live.insert(slip);
    for (CTaxData_Form *slip : m_document->IssuedSlips())
        live.insert(slip);
    for (IndividualTaxData::NoteEntry const &entry : m_document->Notes())
        live.insert(entry.note);
    for (QTreeWidgetItemIterator it(ui->treeFolders); *it; ++it) {
        // Only slips and notes are renamed here; a form keeps the title it got when the tree was
        // last built.
        int const kind = (*it)->data(0, KindRole).toInt();
        if (kind != ItemSlip && kind != ItemIssuedSlip && kind != ItemNote)
            continue;
        CTaxData_Form *object = objectOf(*it);
        // The item's address is followed only if the document still lists that object, since the
        // tree may be older than the lists.
        if (live.contains(object)) {
            QString const label = displayNameOf(*object);
            if ((*it)->text(0) != label)
                (*it)->setText(0, label);
        }
    }
}

CTaxData_Form *Form_Return::objectOf(QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    // An item without object data yields 0 and so null. The address is not checked against the
    // document, so a caller that follows it must know that the tree is up to date.
    return reinterpret_cast<CTaxData_Form *>(item->data(0, ObjectRole).value<quintptr>());
}

QTreeWidgetItem *Form_Return::findItem(CTaxData_Form *object) const
{
    if (!object)
        return nullptr;
    for (QTreeWidgetItemIterator it(ui->treeFolders); *it; ++it) {
        if (objectOf(*it) == object)
            return *it;
    }
    return nullptr;
}

size_t Form_Return::objectCount() const
{
    return m_document->Forms().size() + m_document->Slips().size() + m_document->IssuedSlips().size()
           + m_document->Notes().size();
}

// Only moves the tree's current item; the pages follow through itemSelectionChanged. The result is
// false for null and for an object without an item, such as the summary form, which selectResult
// shows instead.
bool Form_Return::selectObject(CTaxData_Form *object)
{
    QTreeWidgetItem *item = findItem(object);
    if (!item)
        return false;
    ui->treeFolders->setCurrentItem(item);
    return true;
}

bool Form_Return::selectFormById(int formId)
{
    return selectObject(m_document->GetFormByID(static_cast<ENUMTYPE_FORM>(formId)));
}

void Form_Return::selectResult()
{
    ui->treeFolders->setCurrentItem(ui->treeFolders->topLevelItem(0));
}

Form_Return::ItemKind Form_Return::selectedKind() const
{
    QTreeWidgetItem *item = ui->treeFolders->currentItem();
    return item ? static_cast<ItemKind>(item->data(0, KindRole).toInt()) : ItemNone;
}

// Null means that there is nothing to remove: no current item, a branch heading, Result, or the
// main form of the return.
CTaxData_Form *Form_Return::removableSelection() const
{
    QTreeWidgetItem *item = ui->treeFolders->currentItem();
    if (!item)
        return nullptr;
    switch (item->data(0, KindRole).toInt()) {
    case ItemForm: {
        CTaxData_Form *form = objectOf(item);
        return form && !isMainFormId(form->getFormID()) ? form : nullptr;
    }
    case ItemSlip:
    case ItemIssuedSlip:
    case ItemNote:
        return objectOf(item);
    default:
        return nullptr;
    }
}

void Form_Return::onFolderViewSelChange()
{
    if (m_rebuildingTree)
        return;
    QTreeWidgetItem *item = ui->treeFolders->currentItem();
    ItemKind const kind = item ? static_cast<ItemKind>(item->data(0, KindRole).toInt()) : ItemNone;
    CTaxData_Form *object = nullptr;
    // Result has no object of its own and borrows the pages of the summary form. If the return
    // holds no such form, object stays null and no pages are shown.
    if (kind == ItemResult)
        object = m_document->GetFormByID(FORM_SUMMARY);
    else if (kind == ItemForm || kind == ItemSlip || kind == ItemIssuedSlip || kind == ItemNote)
        object = objectOf(item);

    // Choosing again what is already shown keeps its pages as they are, with their scroll position
    // and focus.
    if (kind != m_currentKind || object != m_current) {
        // Has to come before showFormPages, which cuts off and disables the page that holds the
        // unfinished edit; its value would be lost.
        finishPendingEdit();
        m_currentKind = kind;
        showFormPages(object);
    }
    emit selectionChanged();
}

// ---------------------------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------------------------

QString Form_Return::pageStyleSheet() const
{
    // One point size for every widget of a page (the layouts' own sizes give way, bold stays),
    // thin vertical margins, framed grey buttons and the frame lines as orange bars.
    return QStringLiteral("QWidget { font-size: %1pt; margin-top: 1px; margin-bottom: 1px; }\n"
                          "QPushButton { border: 1px solid #8f8f91; border-radius: 3px; padding: 2px 8px; "
                          "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f7fa, stop:1 #dadbde); }\n"
                          "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                          "stop:0 #dadbde, stop:1 #f6f7fa); }\n"
                          "QFrame[frameShape=\"4\"], QFrame[frameShape=\"5\"] { border: none; background: #E67112; }")
        .arg(m_fontPointSize);
}

void Form_Return::clearTabs()
{
    // The pages go with their holders, later: a page may be the sender of the signal being
    // handled. Until then they are cut off from the window and the document.
    for (BaseTaxPage *page : madePages())
        disconnect(page, nullptr, this, nullptr);
    // A page made before its tab was shown (by a form that makes its pages all at once) has no
    // holder to go with.
    for (UIPageMaker const &maker : qAsConst(m_pageMakers)) {
        if (maker.made && !m_pages.contains(maker.made))
            maker.made->deleteLater();
    }
    // Removing a tab moves the current one, which would make the page of a tab never shown from
    // the makers being cleared: the tabs go quietly, and the lists after them. The current tab
    // goes last: removed while others remain, it would first show one of them, holder and all.
    {
        QSignalBlocker quiet(ui->tabPages);
        auto const removeTabAt = [this](int index) {
            QWidget *holder = ui->tabPages->widget(index);
            ui->tabPages->removeTab(index);
            // The holder lives on until the event loop deletes it, so it is disabled to take no
            // more input in the meantime.
            holder->setEnabled(false);
            holder->deleteLater();
        };
        int const current = ui->tabPages->currentIndex();
        // Goes backwards, so that removing a tab does not shift the indexes still to come. With
        // four tabs and tab 1 current, tabs 3, 2 and 0 go here, and the loop below removes the
        // last one, by then at index 0.
        for (int i = ui->tabPages->count() - 1; i >= 0; --i) {
            if (i != current)
                removeTabAt(i);
        }
        while (ui->tabPages->count() > 0)
            removeTabAt(0);
    }
    m_pageMakers.clear();
    m_pages.clear();
}

void Form_Return::showFormPages(CTaxData_Form *object)
{
    // The old pages are cut off while m_current still names their object. A null object stops
    // after this step and leaves the window without tabs.
    clearTabs();
    m_current = object;
    if (!object)
        return;

    QString failure;
    {
        WaitCursor wait;
        // An exception does not empty m_pageMakers: makers added before it still get their tabs,
        // and the failure is reported at the end, once those stand.
        try {
            object->getUIPageMakers(m_pageMakers, this);
        } catch (std::exception const &e) {
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failure = tr("unknown error");
        }
    }

    // A tab per page, each with its holder; a page is made when its tab is first shown, and a
    // page already made goes in at once.
    // Each holder is made in the tab widget's page stack, where addTab puts it: made elsewhere, it
    // would be moved there and, holding style sheets of its own, styled at once with every widget
    // in it, long before it is shown.
    QWidget *const stack = tabPageStack();
    ui->tabPages->setUpdatesEnabled(false);
    {
        // Adding the first tab makes it current, which would call makePage while the lists are
        // only partly filled.
        QSignalBlocker quiet(ui->tabPages);
        for (UIPageMaker const &maker : qAsConst(m_pageMakers)) {
            ui->tabPages->addTab(new ScrollTaxForm(QStringLiteral("#ffffff"), stack, nullptr), maker.title);
            // One null for each maker keeps the tab, its maker and its page at the same index, on
            // which makePage relies.
            m_pages << nullptr;
        }
    }
    // The blocked signal made no page for the current tab, so that is done here. With four makers,
    // the third already made and tab 0 current, tabs 0 and 2 get their pages now, and tabs 1 and 3
    // when they are first shown.
    for (int i = 0; i < m_pageMakers.size(); ++i) {
        if (m_pageMakers[i].made || i == ui->tabPages->currentIndex())
            makePage(i);
    }
    ui->tabPages->setUpdatesEnabled(true);

    if (!failure.isEmpty())
        shellPrompts().warning(this, tr("Not every page of %1 could be shown: %2")
                                         .arg(displayNameOf(*object), failure));
}

QWidget *Form_Return::tabPageStack() const
{
    // The stack that holds the tab widget's pages; the tab widget itself if it has none by that
    // name, whose pages addTab then moves into its stack.
    auto *stack = ui->tabPages->findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                                            Qt::FindDirectChildrenOnly);
    return stack ? static_cast<QWidget *>(stack) : ui->tabPages;
}

void Form_Return::makePage(int index)
{
    // This runs on each change of tab, so it must put up with -1 when no tab is left, with a page
    // made earlier and with a window that shows no object. Both lists are checked because the
    // tabs, the makers and the pages do not change in one step.
    if (index < 0 || index >= m_pages.size() || index >= m_pageMakers.size() || m_pages[index] || !m_current)
        return;
    auto *holder = qobject_cast<ScrollTaxForm *>(ui->tabPages->widget(index));
    if (!holder)
        return;
    // The page is made where it stays, under the style it keeps, so that each of its widgets is
    // styled once, when it is first shown; moved in or restyled afterwards, every widget of it
    // would be styled again.
    holder->setPageStyleSheet(pageStyleSheet());
    UIPageMaker const &maker = m_pageMakers[index];
    BaseTaxPage *page = maker.made;
    QString failure;
    // A page the form has already made is used as it is; otherwise the maker builds it inside the
    // holder. After a failure m_pages[index] stays null, so the next showing of the tab tries once
    // more.
    if (!page) {
        WaitCursor wait;
        try {
            page = maker.make ? maker.make(holder->pageParent()) : nullptr;
        } catch (std::exception const &e) {
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failure = tr("unknown error");
        }
        // Events a page forwards go to the window, as those of the pages a form makes all at once.
        if (page)
            page->setOwnerWidget(this);
    }
    if (!page) {
        if (!failure.isEmpty())
            shellPrompts().warning(this, tr("Not every page of %1 could be shown: %2")
                                             .arg(displayNameOf(*m_current), failure));
        return;
    }
    holder->setContent(page);
    m_pages[index] = page;
    // The signal is connected only after this call, so a signalCalc sent while the page takes its
    // data starts no recalculation.
    page->syncData();
    connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc);
}

// Refills pages that exist. A tab not shown so far has none and gets its data in makePage.
void Form_Return::refreshPages()
{
    for (BaseTaxPage *page : madePages())
        page->GetDataFromDoc();
}

// Neither argument is used: whatever was edited, the whole return is recalculated, so callers
// without a form or field at hand pass null.
void Form_Return::onSignalCalc(CTaxData_Form *, CField *)
{
    // An edit finished while the return is being recalculated (a page refilled, a message
    // shown) is taken into one more round instead of a nested one.
    if (m_calculating) {
        m_calcPending = true;
        return;
    }
    m_calculating = true;
    bool treeChanged = false;
    {
        WaitCursor wait;
        do {
            // Cleared at the start of the round, so an edit that arrives during it sets the flag
            // again and gets a round of its own. One edit finished during refreshPages, for
            // example, leads to a second CalculateAll, while the tree is still rebuilt only once.
            m_calcPending = false;
            int const added = m_document->CalculateAll();
            // Forms added or removed by the edit itself count as well as those of the calculation.
            if (added != 0 || objectCount() != m_treeObjectCount)
                treeChanged = true;
            refreshPages();
        } while (m_calcPending);
    }
    // Cleared before the tree, result line and modified flag are renewed: a signal that arrives
    // during those steps starts a full recalculation instead of waiting for a loop that has ended.
    m_calculating = false;
    // treeChanged gathers over the rounds, so a form added in the first and none in the second
    // still rebuilds the tree. Otherwise refreshing the labels is enough and the items stay.
    if (treeChanged)
        rebuildTree();
    else
        refreshTreeLabels();
    updateResultText();
    updateModifiedState();
}

void Form_Return::updateResultText()
{
    CString result;
    m_document->GetTaxReturnResult(result);
    ui->lblResult->setText(result.m_str);
}

// The copy stands for the contents of the file, so it may be taken only when the document and the
// file agree: right after opening or after a successful save.
void Form_Return::takeSavedCopy()
{
    if (m_savedCopy)
        *m_savedCopy = *m_document;
    else
        m_savedCopy = std::make_unique<IndividualTaxData>(*m_document);
}

void Form_Return::updateModifiedState()
{
    // Modified means different from the saved copy, not merely touched: a value changed from 100
    // to 200 and back leaves the return unmodified if the recalculation ends the same. A return
    // without a file stays modified whatever it holds.
    bool const modified = m_filePath.isEmpty() || !m_savedCopy || *m_document != *m_savedCopy;
    // The signal goes out only when the state flips, not after each recalculation.
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

// ---------------------------------------------------------------------------------------------
// Return actions
// ---------------------------------------------------------------------------------------------

bool Form_Return::refusedAsFull(ReturnFile::List list)
{
    QString const full = m_document->ListFullMessage(list);
    // An empty text from ListFullMessage means that the list has room.
    if (full.isEmpty())
        return false;
    shellPrompts().information(this, full);
    return true;
}

CTaxData_Form *Form_Return::addForm(int formId)
{
    if (formId <= FORM_NA || formId >= GLOBAL_FORMS_COUNT)
        return nullptr;
    finishPendingEdit();
    // The limit matters only if a form would really be added: one that may occur more than once,
    // or one the return lacks. A single form already held passes even when the list is full, so
    // that it can be selected below.
    if (IsMultiForm(static_cast<ENUMTYPE_FORM>(formId)) || !m_document->GetFormByID(static_cast<ENUMTYPE_FORM>(formId))) {
        if (refusedAsFull(ReturnFile::List::Forms))
            return nullptr;
    }
    size_t const before = m_document->Forms().size();
    CTaxData_Form *form = m_document->AddForm(static_cast<ENUMTYPE_FORM>(formId));
    if (!form) {
        shellPrompts().information(this, tr("%1 cannot be added with this version of Tavrel 2025.")
                                             .arg(formTitle(formId)));
        return nullptr;
    }
    // The same count as before means that AddForm gave back the form already in the return. The
    // user is told, and the form is selected all the same.
    if (m_document->Forms().size() == before)
        shellPrompts().information(this, tr("The return already holds %1.").arg(formTitle(formId)));
    // onSignalCalc rebuilds the tree itself when the count has changed, but if a recalculation is
    // already running it only queues a round and returns. The explicit rebuild makes sure that
    // selectObject finds the new item.
    onSignalCalc(form, nullptr);
    rebuildTree();
    selectObject(form);
    return form;
}

CTaxData_Form *Form_Return::addReceivedSlip(int slipType)
{
    finishPendingEdit();
    if (refusedAsFull(ReturnFile::List::ReceivedSlips))
        return nullptr;
    CTaxData_Form *slip =
        m_document->AddSlip(static_cast<ENUMTYPE_SLIP>(slipType), IndividualTaxData::kReceivedSlip);
    if (!slip) {
        shellPrompts().information(this, tr("This slip cannot be added with this version of Tavrel 2025."));
        return nullptr;
    }
    onSignalCalc(slip, nullptr);
    rebuildTree();
    selectObject(slip);
    return slip;
}

CTaxData_Form *Form_Return::issueT3Slip()
{
    finishPendingEdit();
    if (refusedAsFull(ReturnFile::List::IssuedSlips))
        return nullptr;
    CTaxData_Form *slip = m_document->AddSlip(SLIP_ISSUING_T3, IndividualTaxData::kIssuedSlip);
    if (!slip) {
        shellPrompts().information(this, tr("T3 slips cannot be issued with this version of Tavrel 2025."));
        return nullptr;
    }
    // The slip is made out to a beneficiary of Schedule 15; without one, or without a choice,
    // it stays empty for the preparer to fill.
    if (auto *t3 = dynamic_cast<TaxData_Slip_T3_Issuing *>(slip)) {
        // SelectBeneficiary is given the way to ask: it calls the lambda with the labels to choose
        // from. Of its results only -1, for no beneficiaries, leads to a message here; the slip is
        // kept in each case.
        int const selected = m_document->SelectBeneficiary(*t3, [this](QStringList const &labels) {
            return shellPrompts().chooseItem(this, tr("Select Beneficiary"),
                                             tr("Issue this T3 slip to the beneficiary:"), labels);
        });
        if (selected == -1)
            shellPrompts().informationTitled(this, tr("No Beneficiaries"),
                                             tr("No beneficiaries found in Schedule 15."));
    }
    onSignalCalc(slip, nullptr);
    rebuildTree();
    selectObject(slip);
    return slip;
}

// Stamps each issued T3 slip in the return with the same confirmation and today's date, so it fits
// only after a batch that held them all. The stamps are in the open return only; the refreshed
// modified flag shows that a save is due.
void Form_Return::recordIssuedSlipsSent(QString const &batchId)
{
    CString const sentOn(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The service may accept a batch without giving an id; a word then takes the place of the
    // confirmation, so the slip still shows that it was sent.
    CString const confirmation(batchId.isEmpty() ? tr("accepted") : batchId);
    for (CTaxData_Form *slip : m_document->IssuedSlips()) {
        if (auto *t3 = dynamic_cast<TaxData_Slip_T3_Issuing *>(slip))
            t3->updateConfirmationCode(confirmation, sentOn);
    }
    refreshPages();
    updateModifiedState();
}

CTaxData_Form *Form_Return::addNote()
{
    finishPendingEdit();
    if (refusedAsFull(ReturnFile::List::Notes))
        return nullptr;
    TaxData_TaxNote *note = m_document->AddTaxNote(0);
    if (!note)
        return nullptr;
    onSignalCalc(note, nullptr);
    rebuildTree();
    selectObject(note);
    return note;
}

bool Form_Return::removeSelected()
{
    // An unfinished edit is taken first: its recalculation may add forms and build the tree anew.
    finishPendingEdit();
    QTreeWidgetItem *item = ui->treeFolders->currentItem();
    CTaxData_Form *object = removableSelection();
    if (!item || !object) {
        shellPrompts().information(this, tr("Select a form, slip or note in the tree first. The return's main "
                                            "form cannot be removed."));
        return false;
    }
    return removeItem(item, object);
}

// Goes by the object whose pages are shown and not by the tree's current item, since the request
// comes from such a page.
bool Form_Return::removeShownSlip()
{
    if (m_currentKind != ItemSlip && m_currentKind != ItemIssuedSlip)
        return false;
    finishPendingEdit();
    // Looked up only now, because finishing the edit may have rebuilt the tree. If the slip went
    // away with it, there is no item and the result is false.
    QTreeWidgetItem *item = m_current ? findItem(m_current) : nullptr;
    return item && removeItem(item, m_current);
}

bool Form_Return::removeItem(QTreeWidgetItem *item, CTaxData_Form *object)
{
    // The item is read before the question: the tree may be built anew while it is open.
    int const kind = item->data(0, KindRole).toInt();
    int const noteId = item->data(0, NoteIdRole).toInt();
    if (!shellPrompts().question(this, tr("Remove %1 from the return?").arg(item->text(0))))
        return false;
    // The pages of the object go first: they point into it.
    if (m_current == object) {
        clearTabs();
        m_current = nullptr;
        m_currentKind = ItemNone;
    }
    // Stays -1 for a kind that has no remove call, so the method then reports a failure.
    int result = -1;
    if (kind == ItemForm)
        result = m_document->RemoveForm(object);
    else if (kind == ItemSlip || kind == ItemIssuedSlip)
        result = m_document->RemoveSlip(object);
    else if (kind == ItemNote)
        result = m_document->RemoveTaxNote(noteId);
    // Done before the recalculation, so that onSignalCalc does not work on a tree that still holds
    // the removed object's address.
    rebuildTree();
    onSignalCalc(nullptr, nullptr);
    return result == 0;
}

// ---------------------------------------------------------------------------------------------
// Events from the pages
// ---------------------------------------------------------------------------------------------

bool Form_Return::event(QEvent *e)
{
    // The requests of the pages come as custom events, whose numbers are not names of
    // QEvent::Type, hence the cast to int. True means that the event was dealt with, even if the
    // user declined the action; other events go on to QWidget.
    switch (static_cast<int>(e->type())) {
    case EVENT_T183_REQUEST_SIGNATURE:
        sendT183ForESignature();
        return true;
    case EVENT_T183_SIGNATURE_STATUS:
        checkESignatureStatus();
        return true;
    case EVENT_DELETE_SLIP:
        removeShownSlip();
        return true;
    case EVENT_FORWARD_EDIT:
        if (auto *forward = dynamic_cast<MyEvent *>(e))
            offerForwardToForm(forward->value());
        return true;
    default:
        return QWidget::event(e);
    }
}

void Form_Return::sendT183ForESignature()
{
    if (!m_document->GetT183()) {
        shellPrompts().information(this, tr("Form[%1] is not in the tax return.").arg(formCode(FORM_T183TRUST)));
        return;
    }
    TabWndApp *app = OnlineSettings::appOrTell(this);
    if (!app)
        return;
    if (!ensureSaved(tr("Form T183 is printed from the saved return. Save the return now?")))
        return;
    // A kept id means that the form went out before. Sending again stores the new id in the same
    // place, and the earlier one is then no longer in the return, so the preparer is asked first.
    QString const earlier = CT183ESignature::requestId(*m_document);
    if (!earlier.isEmpty()
        && !shellPrompts().question(this, tr("Form T183 was already sent for electronic signature (request %1). "
                                             "Print it and send it again?")
                                              .arg(earlier)))
        return;
    requestT183ESignature(*app);
}

// Expects a saved return that holds form T183; both callers see to that. The steps are print,
// show, name the signer, take the address, confirm the host and send, and giving up at one of them
// means that nothing is sent.
void Form_Return::requestT183ESignature(TabWndApp &app)
{
    // Printed first and shown, so that the preparer sees what the trustee will sign.
    CT183ESignature::Services services = OnlineSettings::onlineServices(app, false);
    // For a return file Estate.2025.x the PDF's base name is "Estate.2025 T183". The suffix keeps
    // it apart from the printout of the whole return, which printReturn puts into the same folder
    // as "Estate.2025".
    QString const pdfName = QFileInfo(m_filePath).completeBaseName() + QStringLiteral(" T183");
    QString pdfPath;
    QString message;
    // Declared outside the block because the block's end closes the wait display, which must be
    // gone before a message box opens.
    bool printed = false;
    {
        OnlineWait wait(this, tr("Printing form T183…"));
        printed = CT183ESignature::printT183(*m_document, m_filePath, pdfName, services, pdfPath, message);
    }
    if (!printed) {
        shellPrompts().warning(this, message);
        return;
    }
    QString const shownPath = QDir::toNativeSeparators(pdfPath);
    // A missing viewer does not end the request: the preparer gets the path and can open the file
    // before answering the question that follows.
    if (!shellPrompts().openDocument(this, pdfPath))
        shellPrompts().information(this, tr("No viewer opened %1.").arg(shownPath));

    // Then the question, naming who signs and confirming where the request goes.
    QString const signer = CT183ESignature::signerName(*m_document);
    if (signer.isEmpty()) {
        shellPrompts().warning(this, tr("Form T183 names no trustee to sign it. Enter the trustee on the return "
                                        "first."));
        return;
    }
    if (!shellPrompts().question(this, tr("Form T183 was printed to %1.\n\nSend it to %2 for electronic "
                                          "signature?")
                                           .arg(shownPath, signer)))
        return;
    // The address is kept by the trust's account number, so the next request for the same trust
    // starts with the address used last.
    QString const emailKey = QStringLiteral("T183SignerEmail/") + CT183ESignature::trustAccount(*m_document);
    QString email = app.store().value(CSqliteDBManager::Table::Taxpayers, emailKey);
    // Repeats until the text passes isEmailAddress or the preparer cancels. A refused text stays
    // in email and is offered again for correction.
    for (;;) {
        if (!shellPrompts().inputText(this, tr("The e-mail address of %1, to which the request to sign form T183 "
                                               "goes:")
                                                .arg(signer),
                                      email))
            return;
        email = email.trimmed();
        if (CT183ESignature::isEmailAddress(email))
            break;
        shellPrompts().warning(this, tr("\"%1\" is not an e-mail address.").arg(email));
    }

    if (!OnlineSettings::confirmCredentialHost(this, app, OnlineSettings::Credential::SignaraToken,
                                               services.signaraUrl))
        return;
    // The services were first read with false; only now, with the host confirmed, are they read
    // with true to obtain the token.
    services.signaraToken = OnlineSettings::onlineServices(app, true).signaraToken;
    bool sent = false;
    {
        OnlineWait wait(this, tr("Sending form T183 to Signara for signature…"));
        sent = CT183ESignature::sendForSignature(*m_document, pdfPath, email, services, message);
    }
    if (!sent) {
        shellPrompts().warning(this, message);
        return;
    }
    // Kept only after a successful send, so a mistyped address of a failed one is not offered next
    // time. If the store refuses it, a line in the log is enough, as the request is already out.
    if (!app.store().setValue(CSqliteDBManager::Table::Taxpayers, emailKey, email))
        app.log().warning(QStringLiteral("Signer's e-mail address not kept: %1").arg(app.store().lastError()));
    // Sending stored the request id in the return, so the pages and the modified flag have to
    // follow.
    refreshPages();
    updateModifiedState();
    shellPrompts().information(this, message);
}

void Form_Return::checkESignatureStatus()
{
    // Without form T183 there is no request id either.
    if (CT183ESignature::requestId(*m_document).isEmpty()) {
        shellPrompts().information(this, tr("Form T183 E-Signature request has not been initiated!"));
        return;
    }
    TabWndApp *app = OnlineSettings::appOrTell(this);
    if (!app)
        return;
    if (!OnlineSettings::confirmCredentialHost(this, *app, OnlineSettings::Credential::SignaraToken,
                                               OnlineSettings::onlineServices(*app, false).signaraUrl))
        return;
    CT183ESignature::Services const services = OnlineSettings::onlineServices(*app, true);
    QString message;
    bool changed = false;
    {
        OnlineWait wait(this, tr("Asking Signara for the status of the signature of form T183…"));
        changed = CT183ESignature::checkESignatureStatus(*m_document, services, message);
    }
    // True means that the return changed, not that the call succeeded. A signature still open or a
    // service error leaves the return alone, and the message below tells the user in each case.
    if (changed) {
        refreshPages();
        updateModifiedState();
    }
    shellPrompts().information(this, message);
}

// ---------------------------------------------------------------------------------------------
// Online services
// ---------------------------------------------------------------------------------------------

void Form_Return::setSaveHandler(SaveHandler handler)
{
    m_saveHandler = std::move(handler);
}

// A handler, when set, takes over the whole save and its answer is final. The window's own save
// below can only write to a path it already has, so a return without a file is refused there.
bool Form_Return::saveReturn()
{
    if (m_saveHandler)
        return m_saveHandler(this);
    if (m_filePath.isEmpty()) {
        shellPrompts().warning(this, tr("Save the return first (File > Save)."));
        return false;
    }
    QString message;
    if (saveTo(m_filePath, message) != 0) {
        shellPrompts().warning(this, message);
        return false;
    }
    return true;
}

// True when the file holds the return as it stands, which printing needs because the print service
// is given the file. isModified() first takes in the edit under way. The last test covers a save
// handler that reports success but leaves the window without a path.
bool Form_Return::ensureSaved(QString const &question)
{
    if (!m_filePath.isEmpty() && !isModified())
        return true;
    if (!shellPrompts().question(this, question))
        return false;
    return saveReturn() && !m_filePath.isEmpty();
}

// The messages are read in two ways. With stopped they are the reasons of a refusal and are shown
// together in one box; otherwise each is a question of its own, and the first No ends the action.
// No messages and no stop passes without a question.
bool Form_Return::confirmManagerMessages(bool stopped, QStringList const &messages, QString const &stoppedText)
{
    if (stopped) {
        shellPrompts().warning(this, messages.isEmpty() ? stoppedText : messages.join(QLatin1Char('\n')));
        return false;
    }
    for (QString const &message : messages) {
        if (!shellPrompts().question(this, message + QStringLiteral("\n\n") + tr("Continue?")))
            return false;
    }
    return true;
}

// Takes the return through one filing: consent, host, checks, request, dialog, sending, recording
// and report. A refusal before transmit() just returns with nothing sent; after it, no path leaves
// the method before record() has run.
void Form_Return::onT3InternetFiling()
{
    finishPendingEdit();
    commitCurrentPage();
    TabWndApp *app = OnlineSettings::appOrTell(this);
    if (!app)
        return;

    // An accepted return goes again only when the preparer says so.
    if (TaxData_T3Base *main = m_document->GetMainForm(); main && main->fld_ws_FileStatus.m_value == 1) {
        QString const date = main->fld_ws_FileDate.m_value.m_str.trimmed();
        QString const confirmation = main->fld_ws_ConfirmCode.m_value.m_str.trimmed();
        // A status set by hand may come without the date and the confirmation.
        QString const question =
            date.isEmpty() && confirmation.isEmpty()
                ? tr("This return is marked as filed successfully. Send it again?")
                : tr("This return was accepted on %1 with confirmation %2. Send it again?").arg(date, confirmation);
        // No is the default answer, so that pressing Enter by habit does not send the return a
        // second time.
        if (!shellPrompts().questionNoByDefault(this, question))
            return;
    }

    // The passwords go to the filing host only once the preparer knows where that is.
    if (!OnlineSettings::confirmCredentialHost(
            this, *app, OnlineSettings::Credential::EfilePasswords,
            CT3FilingTransmitter::filingUrl(app->config().craHost(), m_document->GetReturnKind())))
        return;
    CT3FilingRun::Options options = OnlineSettings::filingOptions(*app);
    options.save = [this](QString &message) {
        // The pages show the recorded outcome first: the save writes the current page back.
        refreshPages();
        updateModifiedState();
        if (saveReturn())
            return true;
        message = tr("The filing is recorded in the open return, but the return was not saved. Save it before "
                     "closing it.");
        return false;
    };
    CT3FilingRun run(*m_document, std::move(options));

    QString message;
    // checkReady, validate, managerMessages and buildRequest are called on one run object in this
    // order, and each can end the filing with its own message. The number and address shown in the
    // dialog are read from the run only after buildRequest has succeeded.
    if (!run.checkReady(message)) {
        shellPrompts().warning(this, message);
        return;
    }
    QStringList messages;
    bool valid = false;
    {
        WaitCursor wait;
        valid = run.validate(messages);
    }
    // Stricter than printing: a failed validation ends the filing here, while printReturn lets the
    // preparer go on.
    if (!valid) {
        shellPrompts().warning(this, tr("The return cannot be filed while the validation finds messages (%1). "
                                        "Correct them first:")
                                             .arg(messages.size())
                                         + QStringLiteral("\n\n") + listOfMessages(messages));
        return;
    }
    bool const go = run.managerMessages(messages);
    if (!confirmManagerMessages(!go, messages, tr("This return cannot be filed over the Internet.")))
        return;
    if (!run.buildRequest(message)) {
        shellPrompts().warning(this, message);
        return;
    }

    DlgFiling dialog(this);
    dialog.setReturnName(displayName());
    dialog.setDCN(run.dcn());
    dialog.setResultSummary(resultText());
    // The user name, password and path are cut from the address, leaving the host the preparer has
    // to recognise.
    dialog.setStatusText(tr("Ready to send the return to %1.")
                             .arg(QUrl(run.filingUrl()).toString(QUrl::RemoveUserInfo | QUrl::RemovePath)));
    if (shellPrompts().exec(&dialog) != QDialog::Accepted)
        return;

    CT3FilingTransmitter::Result result;
    {
        OnlineWait wait(this, tr("Sending the return to the T3 filing service…"));
        result = run.transmit();
    }
    // The same dialog is shown a second time, now with the outcome. Its result is not looked at,
    // since nothing is left to decide.
    dialog.setStatusText(CT3FilingTransmitter::resultText(result));
    dialog.setAcceptText(tr("OK"));
    dialog.setCancelAllowed(false);
    shellPrompts().exec(&dialog);

    // The outcome is recorded however the dialog was closed: the return was sent.
    QString saveMessage;
    bool const saved = run.record(saveMessage);
    // Repeated after record() so that the window shows the outcome even if the save callback did
    // not get to run.
    refreshPages();
    updateModifiedState();
    if (!saved)
        shellPrompts().warning(this, saveMessage);

    QString detail;
    if (result.accepted)
        detail = tr("accepted %1").arg(result.confirmationNumber);
    else if (result.cancelled)
        // Whether the service took it is not known: the preparer checks before sending it again.
        detail = result.mayHaveReached ? tr("cancelled while waiting for the service")
                                       : tr("cancelled before it was sent");
    else
        detail = tr("not accepted: %1").arg(result.message);
    // Logged for an accepted, a cancelled and a refused filing alike, and also when the save
    // failed; the report below is narrower.
    app->recordReturnEvent(QString::fromLatin1(CSqliteDBManager::EventFiling), m_filePath, detail);

    // A cancelled filing has no known outcome, so no report.
    nlohmann::ordered_json const report = run.filingReport();
    // The order of the tests matters: the preparer is asked to confirm the host only when reports
    // are switched on and there is one to send.
    if (app->config().m_enableFilingReport && !report.is_null()
        && OnlineSettings::confirmCredentialHost(this, *app, OnlineSettings::Credential::SignaraToken,
                                                 OnlineSettings::onlineServices(*app, false).signaraUrl)) {
        CT183ESignature::Services const services = OnlineSettings::onlineServices(*app, true);
        QString reportMessage;
        bool reported = false;
        {
            OnlineWait wait(this, tr("Reporting the filing to Signara…"));
            reported = CSignaraClient::reportFiling(services.signaraUrl, services.signaraToken, report,
                                                    services.timeoutMs, reportMessage);
        }
        // The filing is already recorded by now, so a failed report is logged and shown but
        // changes nothing in the return.
        if (!reported) {
            app->log().warning(QStringLiteral("Filing report not sent: %1").arg(reportMessage));
            shellPrompts().warning(this, tr("The filing could not be reported to Signara: %1").arg(reportMessage));
        }
    }
}

// Clears a row of checks before anything goes to the print service. Validation messages and
// missing forms can be overruled by the preparer; a return that is not eligible, or a -1 from the
// provincial managers, cannot.
void Form_Return::printReturn()
{
    TabWndApp *app = OnlineSettings::appOrTell(this);
    if (!app)
        return;
    if (!ensureSaved(tr("The return must be saved before it is printed. Save it now?")))
        return;

    IndividualTaxData::ValidationMessages found;
    int count = 0;
    {
        WaitCursor wait;
        count = m_document->Validate(0, found);
    }
    if (count > 0) {
        QStringList messages;
        for (auto const &entry : found)
            for (CString const &text : entry.second)
                messages << text.m_str;
        // The question rests on the count that Validate returned; the texts are added only if some
        // were collected.
        QString question = tr("The validation finds messages (%1).").arg(count);
        if (!messages.isEmpty())
            question += QStringLiteral("\n\n") + listOfMessages(messages);
        question += QStringLiteral("\n\n") + tr("Print the return anyway?");
        if (!shellPrompts().question(this, question))
            return;
    }
    QStringList const missing = m_document->MissingMandatoryForms();
    if (!missing.isEmpty()
        && !shellPrompts().question(this, tr("The return's tax is not complete without these forms:") + QLatin1Char('\n')
                                              + missing.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                                              + tr("Print anyway?")))
        return;
    CString eligibility;
    // Only 0 lets the printing go on. Another value stops it, with a general text when no reason
    // was given.
    if (m_document->IsEligibleForPurpose(kPrinting, eligibility) != 0) {
        shellPrompts().warning(this, eligibility.m_str.isEmpty() ? tr("This return cannot be printed.")
                                                                 : eligibility.m_str);
        return;
    }
    std::list<CString> managerList;
    int const managers = m_document->ProvTaxMgr().AnyMsgBeforePrint(m_document->GetT3Ret(), managerList);
    QStringList managerTexts;
    for (CString const &text : managerList)
        managerTexts << text.m_str;
    if (!confirmManagerMessages(managers == -1, managerTexts, tr("This return cannot be printed.")))
        return;

    CT183ESignature::Services const services = OnlineSettings::onlineServices(*app, false);
    CPrintServiceClient::Result printed;
    {
        OnlineWait wait(this, tr("Printing the return…"));
        printed = CPrintServiceClient::printReturnFile(services.printServiceUrl, m_filePath, QStringLiteral("all"),
                                                       services.pdfFolder, QFileInfo(m_filePath).completeBaseName(),
                                                       services.timeoutMs);
    }
    if (!printed.ok) {
        shellPrompts().warning(this, printed.message);
        return;
    }
    app->recordReturnEvent(QString::fromLatin1(CSqliteDBManager::EventPrint), m_filePath, printed.pdfPath);

    DlgPrintResult dialog(printed.pdfPath, this);
    // Signara's electronic delivery has no request this version knows.
    dialog.setEDeliveryAvailable(false);
    // Only the signature choice leads to more work. Open PDF was already carried out by the dialog
    // itself, and Close needs nothing. The return was saved before printing, as
    // requestT183ESignature expects.
    switch (shellPrompts().exec(&dialog)) {
    case DlgPrintResult::RequestESignature:
        if (!m_document->GetT183())
            shellPrompts().information(this, tr("Form[%1] is not in the tax return.").arg(formCode(FORM_T183TRUST)));
        else
            requestT183ESignature(*app);
        break;
    default:
        break;
    }
}

void Form_Return::offerForwardToForm(int formId)
{
    QString const title = formTitle(formId);
    // The id comes from a page's event; one outside the table has no title and is dropped here,
    // before it is used to look up a form.
    if (title.isEmpty())
        return;
    CTaxData_Form *form = m_document->GetFormByID(static_cast<ENUMTYPE_FORM>(formId));
    if (!form) {
        shellPrompts().information(this, tr("This line is calculated on %1, which is not in the return. Add the "
                                            "form through Return > Add Form to fill it in.")
                                             .arg(title));
        return;
    }
    // Going to the form means selecting it in the tree, from where its pages open as after a
    // click.
    if (shellPrompts().question(this, tr("This line is calculated on %1. Go to that form?").arg(title)))
        selectObject(form);
}
