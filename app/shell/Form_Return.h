#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "TaxDataForm.h"

class BaseTaxPage;
class CField;
class CTaxData_Form;
class IndividualTaxData;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TabWndApp;

namespace ReturnFile {
enum class List;
}

namespace Ui {
class Form_Return;
}

// The window of one open return: the folder tree of the return's forms, slips and notes, the
// pages of the selected object as tabs, and a status line with the return's result text.
//
// Every edit on a page reaches onSignalCalc, which recalculates the whole return and refreshes
// the pages. A copy of the document as it was last opened or saved tells whether the return was
// modified.
class Form_Return : public QWidget
{
    Q_OBJECT

public:
    // What a tree item stands for (the item's Qt::UserRole data).
    enum ItemKind {
        ItemNone = 0,
        ItemResult,         // the fixed entry "Result": the pages of the summary form
        ItemFormsBranch,    // "Tax Forms"
        ItemForm,
        ItemSlipsBranch,    // "Received Slips"
        ItemSlip,
        ItemIssuedBranch,   // "Issued Slips"
        ItemIssuedSlip,
        ItemNotesBranch,    // "Notes"
        ItemNote
    };
    static constexpr int KindRole = Qt::UserRole;
    static constexpr int ObjectRole = Qt::UserRole + 1;
    static constexpr int NoteIdRole = Qt::UserRole + 2;

    // Takes over the document, which must have been recalculated. An empty path stands for a
    // return that was never saved (a new or an imported return); it counts as modified.
    Form_Return(std::unique_ptr<IndividualTaxData> document, QString const &filePath, QWidget *parent = nullptr);
    ~Form_Return() override;

    IndividualTaxData *document() const;
    QString filePath() const;
    // The file's name, or the trust's name for a return that was never saved.
    QString displayName() const;

    // Whether the return differs from the copy last opened or saved; a return that was never
    // saved always does. A typed amount or text whose edit is not finished yet counts.
    bool isModified();
    // Finishes the edit of a line that has the keyboard focus, as leaving the line would.
    void finishPendingEdit();
    // The modified state as last worked out (after the last edit, save or check), for the
    // marker in the titles.
    bool modifiedMarker() const { return m_modified; }

    // Writes the page of the current tab back into the document and recalculates, as before a
    // save or a filing.
    void commitCurrentPage();

    // Writes the current page back, recalculates and writes the return to the file. Returns 0,
    // or the reader/writer's code with its message; the old file is then untouched and the
    // return stays modified.
    int saveTo(QString const &path, QString &message);

    // The width the form tree opens with: the one the preparer last gave it in any return
    // window (kept in the store when a window closes), or kDefaultTreeWidth; 0 when closed.
    static constexpr int kDefaultTreeWidth = 220;
    static constexpr int kMaxTreeWidth = 2000;
    static int rememberedTreeWidth();
    static void rememberTreeWidth(int width);
    // Keeps the remembered width in the store when it changed; nothing without an open store.
    static void storeTreeWidth();
    // The form tree's width in this window.
    int treeWidth() const;

    // The folder tree and the page tabs.
    QTreeWidget *folderTree() const;
    QTabWidget *pageTabs() const;
    // The pages of the object shown, in tab order. A page is made when its tab is first shown;
    // the pages not made yet are made here.
    QList<BaseTaxPage *> pages();
    // The object whose pages are shown (null for none).
    CTaxData_Form *currentObject() const;
    // The text of the status line.
    QString resultText() const;

    // Selects an object in the tree and shows its pages; false when the tree does not list it.
    bool selectObject(CTaxData_Form *object);
    // Selects the first form of the id; false when the return has none.
    bool selectFormById(int formId);
    void selectResult();
    // The tree item of the selection.
    ItemKind selectedKind() const;
    // The object selected in the tree that can be removed (a form other than the main form, a
    // slip or a note); null otherwise.
    CTaxData_Form *removableSelection() const;

    // The menu's return actions; each shows its own messages. Each returns the object added,
    // or null when nothing was added (also when its list holds as many objects as a return file
    // can: the message names that number).
    CTaxData_Form *addForm(int formId);
    CTaxData_Form *addReceivedSlip(int slipType);
    // A new issued T3 slip, made out to the beneficiary of Schedule 15 the preparer chooses.
    CTaxData_Form *issueT3Slip();
    CTaxData_Form *addNote();
    // Notes on every issued T3 slip that Wexrow accepted it in the batch (its id, today's date);
    // the return is then modified.
    void recordIssuedSlipsSent(QString const &batchId);
    // Removes the selected form, slip or note after asking; true when it was removed.
    bool removeSelected();
    // Removes the slip whose page is shown after asking, as removeSelected does (a slip page's
    // "Delete this slip"); false when no slip is shown or it was not removed.
    bool removeShownSlip();

    // Saves the return for an online action (print, filing, electronic signature); the main
    // window asks for a file name when the return has none and shows its own messages. True when
    // the return was saved.
    using SaveHandler = std::function<bool(Form_Return *)>;
    void setSaveHandler(SaveHandler handler);

    // The online services. Each shows its own questions and messages; every request shows the
    // wait cursor and, while it waits, a progress dialog naming the step, whose Cancel ends it.
    // T3 Internet filing: commits the page, asks before sending a return that was accepted
    // already, checks the return (its mandatory forms among them) and the e-filer settings,
    // validates (every message stops it), confirms the provincial messages one by one, shows the
    // filing dialog with the DCN and the result, sends, records the outcome in the return and on
    // the shown pages (saved after an accepted filing), and writes the filing log and the history
    // row; with filing reports enabled it reports the filing to Signara (not a cancelled one).
    void onT3InternetFiling();
    // Printing: the return is saved first, validated, asked about when it lacks mandatory forms,
    // checked for printing and the provincial messages confirmed; the saved file goes to the
    // print service and the PDF into the PDF folder; a dialog offers to open it or to request the
    // electronic signature of form T183.
    void printReturn();

    // The point size of every widget on the pages.
    int pageFontSize() const;
    // The style sheet of every page: the page font size, margins, buttons and frame lines.
    QString pageStyleSheet() const;
    void setPageFontSize(int points);

signals:
    void modifiedChanged(bool modified);
    void selectionChanged();

public slots:
    // Recalculates the whole return after an edit of the field (null: of the whole form), then
    // refreshes the pages, the tree when forms came or went, the status line and the marker.
    void onSignalCalc(CTaxData_Form *form, CField *field);
    void onFolderViewSelChange();
    // Clears the tabs and shows the pages of the object (none for null).
    void showFormPages(CTaxData_Form *object);
    // Fills every shown page from the document.
    void refreshPages();
    // Rebuilds the folder tree, keeping the selection.
    void rebuildTree();
    void refreshTreeLabels();

protected:
    // 1831 and 1832 from the T183 page (electronic signature), 1235 from a page whose line is
    // computed on another form, 1900 from a slip page (delete the slip); everything else goes to
    // the widget.
    bool event(QEvent *e) override;

    // The electronic-signature requests of the T183 page.
    virtual void sendT183ForESignature();
    virtual void checkESignatureStatus();
    // The offer to go to the form that computes a line.
    void offerForwardToForm(int formId);

private:
    // True, after showing why, when the list takes no further object (ListFullMessage).
    bool refusedAsFull(ReturnFile::List list);
    // Saves through the save handler, or under the return's own name without one.
    bool saveReturn();
    // True when the file on disk is the return as shown; otherwise asks the question and saves.
    bool ensureSaved(QString const &question);
    // Shows the provincial managers' messages one by one, each to confirm; false when the
    // managers stopped the operation or the user declined one.
    bool confirmManagerMessages(bool stopped, QStringList const &messages, QString const &stoppedText);
    // Prints form T183 and shows it; then, when the preparer says so, sends it to Signara for the
    // signature of the trustee at the e-mail address the preparer confirms (offered from the last
    // request for this trust); the request id is kept in the return.
    void requestT183ESignature(TabWndApp &app);

    // Asks, then removes the object of the tree item from the return (its pages first).
    bool removeItem(QTreeWidgetItem *item, CTaxData_Form *object);
    void clearTabs();
    // Makes the page of the tab, unless made, and fills it from the document.
    void makePage(int index);
    // The widget the page holders are made in (see showFormPages).
    QWidget *tabPageStack() const;
    // The pages made so far.
    QList<BaseTaxPage *> madePages() const;
    void updateResultText();
    void updateModifiedState();
    void takeSavedCopy();
    QTreeWidgetItem *findItem(CTaxData_Form *object) const;
    QTreeWidgetItem *addBranch(QString const &title, ItemKind kind);
    CTaxData_Form *objectOf(QTreeWidgetItem *item) const;
    size_t objectCount() const;

    Ui::Form_Return *ui;
    std::unique_ptr<IndividualTaxData> m_document;
    std::unique_ptr<IndividualTaxData> m_savedCopy;
    QString m_filePath;
    CTaxData_Form *m_current = nullptr;
    ItemKind m_currentKind = ItemNone;
    // The page of each tab, null until made, and how to make it.
    QList<BaseTaxPage *> m_pages;
    QList<UIPageMaker> m_pageMakers;
    int m_fontPointSize;
    bool m_modified = true;
    bool m_calculating = false;
    bool m_calcPending = false;
    bool m_rebuildingTree = false;
    // The number of forms, slips and notes the tree was last built with.
    size_t m_treeObjectCount = 0;
    SaveHandler m_saveHandler;
};
