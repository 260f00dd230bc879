#pragma once

#include "CString.h"
#include "CodeTables.h"
#include "StyledWidgets.h"
#include "formkit_global.h"

#include <list>

// The combo box of the code lists: each loader appends the rows of one table, the row's label as
// text and its id or code as item data, so that an integer field stores the chosen row's code.
class FORMKIT_EXPORT CT2ComboBox : public StyledComboBox
{
    Q_OBJECT

public:
    // Modes of LoadProvs.
    enum { PROVS_WITH_SPECIAL_ROWS = 1, PROVS_WITH_MULTIPLE_JURISDICTION = 331 };

    explicit CT2ComboBox(QWidget *parent = nullptr);

    // Appends the first `count` rows (id as data, label as text); selects item 0.
    void loadRelationCode(STRUCT_GENERAL_RELATION_CODE_INFO const *rows, int count);
    // Replaces the items with the jurisdictions: "Choose A Province" and the 13 provinces and
    // territories; mode 1 adds the four special rows, mode 331 only "Multiple Jurisdiction".
    void LoadProvs(int mode = 0);
    // Appends every row of the jurisdiction table, the American states included; selects item 0.
    void LoadCAUSProvs();
    // Appends the countries with ids 0 to 39 ("Other Country" is not offered).
    void LoadCountries();
    // Appends the trust return kinds; selects item 0.
    void loadT3Types();
    // Loads the code table that a layout names in a box's "codeTable" property (kCodeTableProperty):
    // "countries" (LoadCountries), "provinces" (LoadProvs()), "provincesAndMultipleJurisdiction"
    // (LoadProvs(PROVS_WITH_MULTIPLE_JURISDICTION)) or "provincesAndStates" (LoadCAUSProvs). Another
    // name loads nothing and gives false.
    bool LoadCodeTable(QString const &name);
    static constexpr char const *kCodeTableProperty = "codeTable";
    // Appends "Choose a Form Type" (data 0), the forms of the given jurisdictions, then the
    // federal forms that a return kind of `kindMask` may hold; with a filter only the titles that
    // contain it (any case). Selects item 0.
    void LoadTaxForms(unsigned char kindMask, std::list<unsigned int> provinces, CString const &filter);

private:
    void offerForm(int formId, QString const &filter);
};
