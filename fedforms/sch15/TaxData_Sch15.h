#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <nlohmann/json_fwd.hpp>

#include <list>

// Schedule 15, "Beneficial Ownership Information of a Trust". One class serves two form ids:
// FORM_SCH15 (35), the main schedule, with Part A (this year's report), the first reportable
// entity (Part B) and Part C (beneficiaries that cannot be listed by name), at most one a return;
// and FORM_SCH15_PARTB (36), one further reportable entity each, any number a return.
//
// Answers are the ids of the page's radio buttons, from 0 in the order the page shows them, -1
// while unanswered: yes/no questions 0 yes, 1 no. The schedule has no amounts and no netfile
// lines; it files the "benoSubmission" block of the T3 Internet filing, which the filing builder
// assembles from WriteJsonFile of the main schedule and WriteJsonFileEntity of each schedule.
//
// The recalculation copies the main schedule's Part A answers into every Part B instance
// (syncFromMainSch15) and runs Calculate01 on each schedule.
class FEDFORMS_EXPORT TaxData_Sch15 : public CTaxDataBase01
{
    Q_OBJECT

public:
    // The value of a yes-or-no choice answered yes.
    static constexpr int kYes = 0;

    explicit TaxData_Sch15(ENUMTYPE_FORM formId = FORM_SCH15);
    ~TaxData_Sch15() override;

    // Page 1 (Parts A and B) and, on the main schedule only, page 2 (Part C), each made when its
    // tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The main schedule always comes along into the next year; a Part B instance unless its
    // entity's association with the trust ended (answered yes).
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // Next year (nothing changes while the import copies all old data): Part A and the action
    // asked again (first report "no", the change, the action and the association's end
    // unanswered). The main schedule whose own entity's association ended keeps Part A and Part C
    // and clears its Part B.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // The checks of Part A and, where Part B is needed, of the entity. Appends the messages and
    // returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // Answers that follow from others: a first report has nothing changed since the last one
    // (change "no"); an entity being added has no association that ended (end "no"). Returns 0.
    int Calculate01();
    // Copies the main schedule's two Part A answers into this instance.
    void syncFromMainSch15(TaxData_Sch15 const *main);
    // Whether this schedule's entity must be filled in and filed: always for a Part B instance;
    // for the main schedule unless both Part A questions are answered "no".
    bool isPartBNeeded() const;

    // The filing texts of the action, the entity type and the classification; "unknown" for an
    // answer outside the list.
    static char const *_getActionType(int answer);
    static char const *_getEntityType(int answer);
    static char const *_getEntityClass(int answer);

    // "taxIdentificationNumberType" and "taxIdentificationNumber" when a number is given: 0;
    // -1 and nothing written otherwise.
    int getTaxIdNumberType(nlohmann::ordered_json &entity) const;
    // "otherCountryOfResidence" for a residence in the United States or another named country:
    // 0 (nothing written for another country without a name); -1 and nothing written otherwise.
    int getOtherCountryResidence(nlohmann::ordered_json &entity) const;
    // The Part A keys "firstTrustDeclaration" and "trustChanged" of the "benoSubmission" block.
    // The mode is not used.
    void WriteJsonFile(unsigned char mode, nlohmann::ordered_json &block) const;
    // The reportable entity of this schedule, nothing when its Part B is not needed. The mode is
    // not used.
    void WriteJsonFileEntity(unsigned char mode, nlohmann::ordered_json &entity) const;

    // Part A: is this the first time the trust provides beneficial ownership information? Has it
    // changed?
    CIntField fld_bFirstYear{{this, "fld_bFirstYear"}, 0, -1, FIELD_ATTR_NONE};
    CIntField fld_partATrustChanged{{this, "fld_partATrustChanged"}, 0, -1, FIELD_ATTR_NONE};
    // Part B: 0 add a reportable entity, 1 modify one reported before.
    CIntField fld_partBAddOrMod{{this, "fld_partBAddOrMod"}, 0, -1, FIELD_ATTR_NONE};
    // 0 trustee, 1 settlor, 2 beneficiary, 3 controlling person.
    CIntField fld_partBEntityType{{this, "fld_partBEntityType"}, 0, -1, FIELD_ATTR_NONE};
    // 0 natural person, 1 corporation, 2 trust, 3 other.
    CIntField fld_partBEntityClass{{this, "fld_partBEntityClass"}, 0, -1, FIELD_ATTR_NONE};
    // The name of an entity that is not a natural person; a natural person's names and birth date.
    CStringField fld_entityName{{this, "fld_entityName"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_firstName{{this, "fld_firstName"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_lastName{{this, "fld_lastName"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_dob{{this, "fld_dob"}, 0, FIELD_ATTR_NONE};
    // Tax identification number: 0 SIN, 1 TTN, 2 ITN, 3 BN, 4 TN, 5 international; the number as
    // typed.
    CIntField fld_taxNumberTypes{{this, "fld_taxNumberTypes"}, 0, -1, FIELD_ATTR_NONE};
    CStringField fld_taxNumber{{this, "fld_taxNumber"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Country of residence: 0 Canada, 1 United States, 2 the other country named.
    CIntField fld_resCountry{{this, "fld_resCountry"}, 0, -1, FIELD_ATTR_NONE};
    CStringField fld_otherCountry{{this, "fld_otherCountry"}, 0, "", 80, kFieldFirstArchiveVersion};
    // The address; its country a row of Global_Countries_Info (0 none chosen), its province or
    // state a row of Global_Provs_Info (0 none chosen).
    CStringField fld_addr{{this, "fld_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_iCountry{{this, "fld_iCountry"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_city{{this, "fld_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_iProv{{this, "fld_iProv"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_postalCode{{this, "fld_postalCode"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Did the entity's association with the trust end during the year?
    CIntField fld_associationEnd{{this, "fld_associationEnd"}, 0, -1, FIELD_ATTR_NONE};
    // Part C, main schedule only: twelve lines on beneficiaries that cannot be listed by name.
    // Kept with the return; the filing does not carry them.
    CStringField fld_beneExtra_1{{this, "fld_beneExtra_1"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_2{{this, "fld_beneExtra_2"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_3{{this, "fld_beneExtra_3"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_4{{this, "fld_beneExtra_4"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_5{{this, "fld_beneExtra_5"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_6{{this, "fld_beneExtra_6"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_7{{this, "fld_beneExtra_7"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_8{{this, "fld_beneExtra_8"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_9{{this, "fld_beneExtra_9"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_10{{this, "fld_beneExtra_10"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_11{{this, "fld_beneExtra_11"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField fld_beneExtra_12{{this, "fld_beneExtra_12"}, 0, "", 120, kFieldFirstArchiveVersion};
};
