// The recipient of a new issued T3 slip, chosen among the beneficiaries of Schedule 15.
#include "core/IndividualTaxData.h"

#include "sch15/TaxData_Sch15.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"

#include <QObject>

namespace {

// The first two are values of Schedule 15 fields, the last two of the slip's entity type. Both
// person codes are 0, but they belong to different fields and are not interchangeable.
constexpr int kBeneficiary = 2;
constexpr int kNaturalPerson = 0;
constexpr int kSlipPerson = 0;
constexpr int kSlipCorporation = 1;

void addBeneficiary(TaxData_Sch15 const *schedule, std::vector<IndividualTaxData::BeneficiaryChoice> &choices)
{
    // A dynamic_cast that fails in BeneficiaryCandidates arrives here as null and is passed over,
    // like an entity of another type.
    if (!schedule || schedule->fld_partBEntityType.m_value != kBeneficiary)
        return;
    QString label = schedule->fld_partBEntityClass.m_value == kNaturalPerson
                        ? schedule->fld_firstName.m_value.m_str + QLatin1Char(' ') + schedule->fld_lastName.m_value.m_str
                        : schedule->fld_entityName.m_value.m_str;
    // When one of the two names is empty, the joining blank is left at an end; when both are,
    // trimming leaves nothing and the placeholder is used.
    label = label.trimmed();
    if (label.isEmpty())
        label = QObject::tr("(Unnamed Beneficiary)");
    // The choice only borrows the schedule, so it is valid only while the document keeps that
    // form.
    choices.push_back({label, schedule});
}

} // namespace

std::vector<IndividualTaxData::BeneficiaryChoice> IndividualTaxData::BeneficiaryCandidates() const
{
    std::vector<BeneficiaryChoice> choices;
    addBeneficiary(dynamic_cast<TaxData_Sch15 const *>(GetFormByID(FORM_SCH15)), choices);
    for (CTaxData_Form const *form : GetFormsByID(FORM_SCH15_PARTB))
        addBeneficiary(dynamic_cast<TaxData_Sch15 const *>(form), choices);
    return choices;
}

// Returns -1 without calling choose when there is nobody to pick, 111 when the answer is not a
// valid index, and 0 once the slip is filled. In the first two cases the slip is unchanged.
int IndividualTaxData::SelectBeneficiary(TaxData_Slip_T3_Issuing &slip,
                                         std::function<int(QStringList const &)> const &choose) const
{
    std::vector<BeneficiaryChoice> const choices = BeneficiaryCandidates();
    if (choices.empty())
        return -1;
    QStringList labels;
    for (BeneficiaryChoice const &choice : choices)
        labels << choice.label;
    // Labels and choices share one order, so the answer indexes both.
    int const index = choose(labels);
    if (index < 0 || index >= int(choices.size()))
        return 111;

    // A natural person is a person on the slip, with a SIN; every other entity (corporation,
    // trust or other) is one with a business number.
    TaxData_Sch15 const &entity = *choices[size_t(index)].entity;
    if (entity.fld_partBEntityClass.m_value == kNaturalPerson) {
        slip.box_EntityType.m_value = kSlipPerson;
        slip.box_name.m_value = entity.fld_firstName.m_value;
        slip.box_lastname.m_value = entity.fld_lastName.m_value;
    } else {
        slip.box_EntityType.m_value = kSlipCorporation;
        slip.box_name.m_value = entity.fld_entityName.m_value;
    }
    // The slip's texts are shorter than the schedule's.
    slip.box_id.m_value = entity.fld_taxNumber.m_value.m_str.left(slip.box_id.m_maxLength);
    slip.box_addr.m_value = entity.fld_addr.m_value;
    slip.box_city.m_value = entity.fld_city.m_value;
    slip.box_iProv.m_value = entity.fld_iProv.m_value;
    slip.box_iCountry.m_value = entity.fld_iCountry.m_value;
    slip.box_PostalCode.m_value = entity.fld_postalCode.m_value.m_str.left(slip.box_PostalCode.m_maxLength);
    return 0;
}
