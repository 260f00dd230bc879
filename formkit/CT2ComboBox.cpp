/*
 * Fills a combo box from the global code tables, storing each row's Latin-1 name as the item text
 * and its id as the item data. The selection should be read through that data, since an item's
 * index need not equal its table row or id. LoadProvs clears the box first; the other loaders
 * append to what is there, so calling one twice repeats its rows.
 */
#include "CT2ComboBox.h"

namespace {

const QString kComboStyle = QStringLiteral("QComboBox {color:black;border: 1px solid #32414B;                                     border-radius:4px;padding: 1px 0px 1px 3px;}                          QComboBox::focus { background-color:#DEAC37;}");

// Rows 0 to 13 of the jurisdiction table: the "choose" row and the provinces and territories.
constexpr int kLastProvinceRow = 13;
constexpr int kLastSpecialRow = 17;
constexpr int kMultipleJurisdictionRow = 16;
// The countries offered: ids 0 to 39; the last row ("Other Country", 999) is left out.
constexpr int kOfferedCountries = 40;

} // namespace

CT2ComboBox::CT2ComboBox(QWidget *parent)
    : StyledComboBox(parent)
{
    setStyleSheet(kComboStyle);
}

void CT2ComboBox::loadRelationCode(STRUCT_GENERAL_RELATION_CODE_INFO const *rows, int count)
{
    for (int i = 0; rows && i < count; ++i)
        addItem(QString::fromLatin1(rows[i].label), rows[i].id);
    setCurrentIndex(0);
}

void CT2ComboBox::LoadProvs(int mode)
{
    clear();
    // Special rows extend the list to rows 0 to 17, 18 items; the other modes stop at row 13, 14
    // items.
    const int last = mode == PROVS_WITH_SPECIAL_ROWS ? kLastSpecialRow : kLastProvinceRow;
    for (int row = 0; row <= last; ++row)
        addItem(QString::fromLatin1(Global_Provs_Info[row].name), Global_Provs_Info[row].id);
    // Table row 16 lands at item index 14 here, directly after the provinces, so only its id
    // identifies it.
    if (mode == PROVS_WITH_MULTIPLE_JURISDICTION) {
        STRUCT_PROV_INFO const &multiple = Global_Provs_Info[kMultipleJurisdictionRow];
        addItem(QString::fromLatin1(multiple.name), multiple.id);
    }
}

void CT2ComboBox::LoadCAUSProvs()
{
    for (int row = 0; row < GLOBAL_PROVS_COUNT; ++row)
        addItem(QString::fromLatin1(Global_Provs_Info[row].name), Global_Provs_Info[row].id);
    setCurrentIndex(0);
}

void CT2ComboBox::LoadCountries()
{
    // The second bound keeps the loop inside the table should it hold fewer than 40 rows.
    for (int row = 0; row < kOfferedCountries && row < GLOBAL_COUNTRIES_COUNT; ++row)
        addItem(QString::fromLatin1(Global_Countries_Info[row].name), Global_Countries_Info[row].id);
}

void CT2ComboBox::loadT3Types()
{
    loadRelationCode(Global_T3Type_Info, GLOBAL_T3TYPE_COUNT);
}

bool CT2ComboBox::LoadCodeTable(QString const &name)
{
    // Names are matched exactly, case included; an unknown one adds nothing and returns false.
    if (name == QLatin1String("countries"))
        LoadCountries();
    else if (name == QLatin1String("provinces"))
        LoadProvs();
    else if (name == QLatin1String("provincesAndStates"))
        LoadCAUSProvs();
    else if (name == QLatin1String("provincesAndMultipleJurisdiction"))
        LoadProvs(PROVS_WITH_MULTIPLE_JURISDICTION);
    else
        return false;
    return true;
}

void CT2ComboBox::offerForm(int formId, QString const &filter)
{
    // The form id doubles as the row number in Global_Forms_Info, so it is checked before it is
    // used as an index.
    if (formId < 0 || formId >= GLOBAL_FORMS_COUNT)
        return;
    const QString title = QString::fromLatin1(Global_Forms_Info[formId].title);
    if (filter.isEmpty() || title.contains(filter, Qt::CaseInsensitive))
        addItem(title, formId);
}

void CT2ComboBox::LoadTaxForms(unsigned char kindMask, std::list<unsigned int> provinces, CString const &filter)
{
    // Added without the filter, so this row stays first even when no form matches, and the final
    // setCurrentIndex(0) selects it in a box that began empty.
    addItem(tr("Choose a Form Type"), 0);
    for (unsigned int province : provinces) {
        // The number is unsigned, so this one comparison covers the whole range; a province
        // outside the table is skipped and the rest still load.
        if (province >= static_cast<unsigned int>(PROVINCE_FORMS_COUNT))
            continue;
        STRUCT_PROVINCE_FORMS_INFO const &list = Province_Forms_Info[province];
        for (int i = 0; list.forms && i < list.count; ++i)
            offerForm(list.forms[i].formId, filter.m_str);
    }
    for (int row = 0; row < Federal_Forms_Num; ++row) {
        STRUCT_FEDERAL_FORM_INFO const &form = Federal_Forms_Info[row];
        // One shared bit is enough: with kindMask 6, a form mask of 4 passes and a mask of 1 is
        // skipped. Provincial forms above are not tested against the mask.
        if ((form.returnTypeMask & kindMask) == 0)
            continue;
        // The return kinds themselves and the summary are never added by hand.
        if ((form.formId >= FORM_T3RET && form.formId <= FORM_T3GENERAL_12) || form.formId == FORM_SUMMARY)
            continue;
        offerForm(form.formId, filter.m_str);
    }
    setCurrentIndex(0);
}
