// Schedule 15's part of the T3 Internet filing: the Part A keys of the "benoSubmission" block and
// one object per reportable entity of "benoReportableEntities".
#include "sch15/TaxData_Sch15.h"

#include "JsonWriters.h"

#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

// Two sets of ids share these constants: the first is compared with fld_partBEntityClass, the
// other two with fld_resCountry, where 0 (Canada) writes no key.
constexpr int kNaturalPerson = 0;
constexpr int kResidentOfUnitedStates = 1;
constexpr int kResidentElsewhere = 2;
// Filing format of JsonDateField: "yyyy-MM-dd".
constexpr int kIsoDate = 19;

// The answer id is the position in the list, so the texts must stand in radio-button order. The
// returned pointer is a string literal and outlives the temporary list.
char const *textOf(int answer, std::initializer_list<char const *> texts, char const *other)
{
    // Stops -1 (unanswered) as well as ids past the end: with four texts, 0 to 3 are looked up and
    // 4 gives the fallback.
    if (answer < 0 || answer >= int(texts.size()))
        return other;
    return texts.begin()[answer];
}

} // namespace

char const *TaxData_Sch15::_getActionType(int answer)
{
    return textOf(answer, {"ADD_REPORTABLE_ENTITY", "MODIFY_REPORTABLE_ENTITY"}, "unknown");
}

char const *TaxData_Sch15::_getEntityType(int answer)
{
    return textOf(answer, {"TRUSTEE", "SETTLOR", "BENEFICIARY", "CONTROLLING_PERSON"}, "unknown");
}

char const *TaxData_Sch15::_getEntityClass(int answer)
{
    return textOf(answer, {"NATURAL_PERSON", "CORPORATION", "TRUST", "OTHER"}, "unknown");
}

int TaxData_Sch15::getTaxIdNumberType(ojson &entity) const
{
    // A number made of blanks only counts as not given, so no kind is filed without a number.
    if (fld_taxNumber.IsEmptyIfRemoveBlank())
        return -1;
    // An unanswered kind is filed as a social insurance number.
    entity["taxIdentificationNumberType"] =
        textOf(fld_taxNumberTypes.m_value, {"SIN", "TTN", "ITN", "BN", "TN", "INTERNATIONAL"}, "SIN");
    JsonStringField(entity, "taxIdentificationNumber", fld_taxNumber);
    return 0;
}

int TaxData_Sch15::getOtherCountryResidence(ojson &entity) const
{
    if (fld_resCountry.m_value == kResidentOfUnitedStates) {
        entity["otherCountryOfResidence"] = "United States";
        return 0;
    }
    if (fld_resCountry.m_value == kResidentElsewhere) {
        JsonStringField(entity, "otherCountryOfResidence", fld_otherCountry);
        return 0;
    }
    return -1;
}

void TaxData_Sch15::WriteJsonFile(unsigned char /*mode*/, ojson &block) const
{
    // Only an explicit yes files true; an unanswered question (-1) files false, just as a no does.
    block["firstTrustDeclaration"] = fld_bFirstYear.m_value == kYes;
    block["trustChanged"] = fld_partATrustChanged.m_value == kYes;
}

// The keys of an ordered_json keep their order of insertion, so the order of these statements is
// the order of the keys in the filing.
void TaxData_Sch15::WriteJsonFileEntity(unsigned char /*mode*/, ojson &entity) const
{
    if (!isPartBNeeded())
        return;
    entity["reportableEntityAction"] = _getActionType(fld_partBAddOrMod.m_value);
    entity["reportableEntityType"] = _getEntityType(fld_partBEntityType.m_value);
    entity["entityClassification"] = _getEntityClass(fld_partBEntityClass.m_value);
    // Every other value, the unanswered -1 included, takes the branch with the single entity name.
    if (fld_partBEntityClass.m_value == kNaturalPerson) {
        JsonStringField(entity, "naturalPersonGivenName", fld_firstName);
        JsonStringField(entity, "naturalPersonFamilyName", fld_lastName);
        JsonDateField(entity, "naturalPersonBirthDate", fld_dob, kIsoDate);
    } else {
        JsonStringField(entity, "notNaturalPersonEntityName", fld_entityName);
    }
    // The results of both calls can be dropped: -1 only reports that the keys were left out.
    getTaxIdNumberType(entity);
    getOtherCountryResidence(entity);
    ojson address;
    fillJsonAddr(address, JSON_ADDR_FILING, fld_addr, fld_city, fld_iProv, fld_postalCode, fld_iCountry);
    entity["benoAddress"] = address;
    entity["entityAssociationEndAction"] = fld_associationEnd.m_value == kYes;
}
