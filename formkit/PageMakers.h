#pragma once

#include "BaseTaxPage.h"
#include "TaxDataForm.h"

// Makers of a form's pages for CTaxData_Form::listPageMakers: each makes its page as
// Page(number or title, form, parent) when the return window first shows the page's tab, and the
// tab is titled as the page titles itself.
//
//     bool TaxData_X::listPageMakers(QList<UIPageMaker> &makers)
//     {
//         makers << pageMaker<TaxForm_X_Page1>(1, this) << pageMaker<TaxForm_X_Page2>("Details", this);
//         return true;
//     }

template <class Page, class Form>
UIPageMaker pageMaker(int pageNumber, Form *form)
{
    return {BaseTaxPage::titleOf(pageNumber, QString()),
            [pageNumber, form](QWidget *parent) -> BaseTaxPage * { return new Page(pageNumber, form, parent); }};
}

template <class Page, class Form>
UIPageMaker pageMaker(char const *title, Form *form)
{
    return {BaseTaxPage::titleOf(0, QString::fromLatin1(title ? title : "")),
            [title, form](QWidget *parent) -> BaseTaxPage * { return new Page(title, form, parent); }};
}
