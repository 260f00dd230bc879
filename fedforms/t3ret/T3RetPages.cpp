#include "t3ret/TaxData_T3Ret.h"

#include "t3ret/TaxForm_T3Ret_tab1.h"
#include "t3ret/TaxForm_T3Ret_tab2.h"
#include "t3ret/TaxForm_T3Ret_tab3.h"
#include "t3ret/TaxForm_T3Ret_tab4.h"
#include "t3ret/TaxForm_T3Ret_tab5.h"

#include "ui_TaxForm_T3Ret_tab1.h"
#include "ui_TaxForm_T3Ret_tab2.h"
#include "ui_TaxForm_T3Ret_tab3.h"
#include "ui_TaxForm_T3Ret_tab4.h"
#include "ui_TaxForm_T3Ret_tab5.h"

namespace {

template <class Page>
UIPageMaker titledPage(char const *title, TaxData_T3Ret *form)
{
    return {QString::fromLatin1(title),
            [title, form](QWidget *parent) -> BaseTaxPage * { return new Page(title, form, parent); }};
}

} // namespace

int TaxData_T3Ret::getUIPageMakers(QList<UIPageMaker> &makers, QWidget * /*parent*/)
{
    makers << titledPage<TaxForm_T3Ret_tab1>("Identification", this)
           << titledPage<TaxForm_T3Ret_tab2>("Total Income", this)
           << titledPage<TaxForm_T3Ret_tab3>("Net Income", this)
           << titledPage<TaxForm_T3Ret_tab4>("Taxable Income", this)
           << titledPage<TaxForm_T3Ret_tab5>("Result", this);
    return 1;
}

int TaxData_T3Ret::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    QList<UIPageMaker> makers;
    getUIPageMakers(makers, parent);
    makePages(makers, pages, parent);
    return 1;
}
