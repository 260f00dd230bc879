#pragma once

#include "BaseTaxPage.h"

#include <memory>

// A form page built from its generated layout class (Ui::X of X.ui) and bound by the base page's
// AssociateFormData, which binds every input to the field of its name. A page with nothing of its
// own is only a name for it:
//
//     namespace Ui { class TaxForm_X_tab1; }
//     using TaxForm_X_tab1 = DesignedTaxPage<Ui::TaxForm_X_tab1>;
//
// and the form's listPageMakers, in a file that includes "ui_TaxForm_X_tab1.h", lists a maker of it.
// A page that enables, connects or binds something more derives from it, reaches its widgets
// through `ui` and overrides AssociateFormData, calling the base first.
//
// Building a large layout (setupUi) is costly to compile. A form with several large pages builds
// each in a source of its own: the page's header declares
//
//     extern template class DesignedTaxPage<Ui::TaxForm_X_tab1>;
//
// and the page's source, which includes "ui_TaxForm_X_tab1.h", instantiates it
// (`template class DesignedTaxPage<Ui::TaxForm_X_tab1>;`); the page list then needs no layout
// header.
template <class Ui>
class DesignedTaxPage : public BaseTaxPage
{
public:
    DesignedTaxPage(int pageNumber, CTaxData_Form *form, QWidget *parent);
    DesignedTaxPage(char const *title, CTaxData_Form *form, QWidget *parent);

    // The layout object is deleted through a function made where it was created, so a header that
    // only declares Ui::X can name and derive from the page.
    using Layout = std::unique_ptr<Ui, void (*)(Ui *)>;
    Layout ui;

    // The layout alone, set up on a plain widget, and its texts set again on the widget it was set
    // up on: for checks of a layout itself. Where the page's header declares its instantiation
    // (extern template, above), they are built with the page, and such a check needs no layout
    // header of its own.
    static Layout setUpLayout(QWidget *widget);
    static void translateLayout(Ui *layout, QWidget *widget);

private:
    static void deleteLayout(Ui *layout) { delete layout; }
};

// Defined outside the class, so that they are not inline: a declared instantiation (extern
// template) is then built only where it is instantiated.
template <class Ui>
DesignedTaxPage<Ui>::DesignedTaxPage(int pageNumber, CTaxData_Form *form, QWidget *parent)
    : BaseTaxPage(pageNumber, form, parent)
    , ui(new Ui, &deleteLayout)
{
    ui->setupUi(this);
}

template <class Ui>
DesignedTaxPage<Ui>::DesignedTaxPage(char const *title, CTaxData_Form *form, QWidget *parent)
    : BaseTaxPage(title, form, parent)
    , ui(new Ui, &deleteLayout)
{
    ui->setupUi(this);
}

template <class Ui>
typename DesignedTaxPage<Ui>::Layout DesignedTaxPage<Ui>::setUpLayout(QWidget *widget)
{
    Layout layout(new Ui, &deleteLayout);
    layout->setupUi(widget);
    return layout;
}

template <class Ui>
void DesignedTaxPage<Ui>::translateLayout(Ui *layout, QWidget *widget)
{
    layout->retranslateUi(widget);
}
