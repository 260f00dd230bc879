#pragma once

#include <QDialog>
#include <functional>
#include <list>

namespace Ui {
class DlgAddForm;
}

// Chooses a form to add to the return: "Choose a Form Type", then the forms of the given
// jurisdictions, then the federal forms a trust return may hold (except the return kinds and the
// summary) that the return can make, optionally narrowed to the titles that contain a text. A
// return of another kind (T3ATH-IND, T3-RCA, T3M, T3S) is offered forms T2000 and T183 only. OK is
// offered only once a form is chosen.
class DlgAddForm : public QDialog
{
    Q_OBJECT

public:
    // Whether the return can make the form of an id (its factory or its province's plug-in).
    using CanMake = std::function<bool(int formId)>;

    // The return kind is the main form's id. Without `canMake`, every form of the lists is offered.
    DlgAddForm(int returnKind, std::list<unsigned int> const &provinces, CanMake canMake = {},
               QWidget *parent = nullptr);
    ~DlgAddForm() override;

    // The chosen form id; 0 while none is chosen.
    int selectedFormId() const;
    // Picks the entry of the form id; false when the list does not offer it.
    bool selectFormId(int formId);
    void setFilter(QString const &text);
    // The form ids offered, in list order, without the leading "Choose a Form Type".
    QList<int> offeredFormIds() const;

private slots:
    void on_edtFilter_textChanged(QString const &text);
    void on_cmbForms_currentIndexChanged(int index);

private:
    void reload(QString const &filter);
    void updateOkButton();

    Ui::DlgAddForm *ui;
    int m_returnKind;
    std::list<unsigned int> m_provinces;
    CanMake m_canMake;
};
