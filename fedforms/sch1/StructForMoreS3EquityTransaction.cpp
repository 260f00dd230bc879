/*
 * Stores, copies, compares and calculates one extra share entry. members() is the single list of
 * the fields in archive order, and serializeEntry, fixedArchiveBytes, writeArchive and readArchive
 * all walk it, so the stream form and the block form keep the same layout. A caller asks
 * fixedArchiveBytes first and uses the block calls only when it is not -1. calculateRow needs the
 * entered amounts in place and overwrites the gain and the scaled amounts.
 */
#include "sch1/StructForMoreS3EquityTransaction.h"

#include "MyDataStream.h"

// The name and year take 40 + 12 = 52 bytes and the five unscaled amounts 5 * 8 = 40, which makes
// 92; the five scaled amounts add 40 more, which makes 132.
int StructForMoreS3EquityTransaction::archiveBytes(unsigned int version)
{
    // Seven amounts of 8 bytes, the name and the year; five more amounts in newer archives.
    return version >= kShareScaledVersion ? 132 : 92;
}

// The order is the file format: moving or inserting a member here would misread entries already
// stored. The pointers lead into this object, so they must not outlive it or be used for a copy of
// it.
std::array<std::pair<char const *, CField *>, 12> StructForMoreS3EquityTransaction::members()
{
    return {{{"fld_num", &fld_num},
             {"fld_num_percent", &fld_num_percent},
             {"fld_name", &fld_name},
             {"fld_year", &fld_year},
             {"fld_disposition", &fld_disposition},
             {"fld_costbase", &fld_costbase},
             {"fld_expenses", &fld_expenses},
             {"fld_gain", &fld_gain},
             {"fld_disposition_percent", &fld_disposition_percent},
             {"fld_costbase_percent", &fld_costbase_percent},
             {"fld_expenses_percent", &fld_expenses_percent},
             {"fld_gain_percent", &fld_gain_percent}}};
}

StructForMoreS3EquityTransaction &
StructForMoreS3EquityTransaction::copyEntryValues(StructForMoreS3EquityTransaction const &other)
{
    // The fields' own assignments copy the value only.
    fld_num = other.fld_num;
    fld_num_percent = other.fld_num_percent;
    fld_name = other.fld_name;
    fld_year = other.fld_year;
    fld_disposition = other.fld_disposition;
    fld_costbase = other.fld_costbase;
    fld_expenses = other.fld_expenses;
    fld_gain = other.fld_gain;
    fld_disposition_percent = other.fld_disposition_percent;
    fld_costbase_percent = other.fld_costbase_percent;
    fld_expenses_percent = other.fld_expenses_percent;
    fld_gain_percent = other.fld_gain_percent;
    return *this;
}

bool StructForMoreS3EquityTransaction::entryValuesDiffer(StructForMoreS3EquityTransaction const &other) const
{
    // 10.00 and 10.005 count as equal amounts, 10.00 and 10.01 do not.
    return fld_num != other.fld_num || fld_num_percent != other.fld_num_percent
           || fld_name.m_value.m_str != other.fld_name.m_value.m_str
           || fld_year.m_value.m_str != other.fld_year.m_value.m_str || fld_disposition != other.fld_disposition
           || fld_costbase != other.fld_costbase || fld_expenses != other.fld_expenses || fld_gain != other.fld_gain
           || fld_disposition_percent != other.fld_disposition_percent
           || fld_costbase_percent != other.fld_costbase_percent
           || fld_expenses_percent != other.fld_expenses_percent || fld_gain_percent != other.fld_gain_percent;
}

void StructForMoreS3EquityTransaction::serializeEntry(unsigned int version, MyDataStream &ar)
{
    for (auto const &member : members())
        member.second->Serialize(version, ar);
}

namespace {

// The width each member takes in the archive of the version, in archive order: 8 for an amount,
// the fixed width of a text, 0 for a member outside its window, -1 for a text in its long form.
int fixedWidth(CField const *field, unsigned int version)
{
    if (field->getFieldType() == FIELD_TYPE_FLOAT)
        return static_cast<CFloatField const *>(field)->archiveBytes(version);
    if (field->getFieldType() == FIELD_TYPE_STRING)
        return static_cast<CStringField const *>(field)->fixedArchiveBytes(version);
    // A field of another type counts as having no fixed width, which sends the whole entry the
    // member-by-member way.
    return -1;
}

} // namespace

int StructForMoreS3EquityTransaction::fixedArchiveBytes(unsigned int version)
{
    int bytes = 0;
    for (auto const &member : members()) {
        const int width = fixedWidth(member.second, version);
        if (width < 0)
            return -1;
        bytes += width;
    }
    return bytes;
}

void StructForMoreS3EquityTransaction::writeArchive(unsigned int version, char *out)
{
    for (auto const &member : members()) {
        CField const *field = member.second;
        const int width = fixedWidth(field, version);
        // A width of 0 is a member the version does not have: it writes nothing and takes no room,
        // so the next member follows directly.
        if (width <= 0)
            continue;
        if (field->getFieldType() == FIELD_TYPE_FLOAT)
            static_cast<CFloatField const *>(field)->writeArchive(out);
        else
            static_cast<CStringField const *>(field)->writeFixedArchive(out);
        out += width;
    }
}

void StructForMoreS3EquityTransaction::readArchive(unsigned int version, char const *in)
{
    for (auto const &member : members()) {
        CField *field = member.second;
        const int width = fixedWidth(field, version);
        // A member the version lacks uses up no input and keeps the value it had, 0 in a fresh
        // entry.
        if (width <= 0)
            continue;
        if (field->getFieldType() == FIELD_TYPE_FLOAT)
            static_cast<CFloatField *>(field)->readArchive(version, in);
        else
            static_cast<CStringField *>(field)->readFixedArchive(in);
        in += width;
    }
}

void StructForMoreS3EquityTransaction::calculateRow(double sharePercent)
{
    fld_gain = fld_disposition.m_value - fld_costbase.m_value - fld_expenses.m_value;
    fld_num_percent = sharePercent * fld_num.m_value / 100.0;
    fld_disposition_percent = sharePercent * fld_disposition.m_value / 100.0;
    fld_costbase_percent = sharePercent * fld_costbase.m_value / 100.0;
    fld_expenses_percent = sharePercent * fld_expenses.m_value / 100.0;
    // Taken from the rounded amounts so that the scaled column adds up. At 33 percent, proceeds of
    // 10.01 and a cost of 5.02 become 3.30 and 1.66, so the gain is 1.64, where 33 percent of the
    // unscaled gain of 4.99 would give 1.65.
    fld_gain_percent =
        fld_disposition_percent.m_value - fld_costbase_percent.m_value - fld_expenses_percent.m_value;
}
