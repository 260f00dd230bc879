/*
 * Keeps Schedule 1's fields and its list of extra share entries in step through construction,
 * copying, resizing, year change and archiving. The constructor finds the section lines in the
 * field list and keeps pointers to them by section and row. The list and its count in
 * fld_ws_moreentry belong together, and each method that resizes the list sets the count after it.
 * In the archive the form body comes first and carries the count, then the entries follow, so
 * loading must read the body before it can size the list. The Java writers produce a reader for
 * the same layout.
 */
#include "sch1/TaxData_Sch1.h"

#include "MyDataStream.h"
#include "PrintFileGenerators.h"

#include <QDataStream>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

// Prefix of each section's field names, in section order, with its number of entry rows and the
// name part of its number-of-shares column (sections 1 and 3 only).
struct SectionNames {
    char const *prefix;
    int rows;
    char const *numberColumn;
};
// The position in this table is the section's index in m_sections, so the order must match it, and
// the row counts must match the fields the schedule has.
constexpr SectionNames kSectionNames[] = {
    {"SmCorp", 8, "numofshares"}, {"Farm", 8, nullptr}, {"Shares", 11, "num"}, {"Bond", 4, nullptr},
    {"REDP", 4, nullptr},         {"PUP", 4, nullptr},  {"LPP", 4, nullptr},   {"NonQ", 4, nullptr},
};

// Section 3's row fields that were stored under fld_132_ names, in the order they are registered;
// the row number follows each name.
const std::pair<std::string, std::string> kFormerSharesNames[] = {
    {"fld_ws_Shares_num_", "fld_132_num_"},
    {"fld_Shares_name_", "fld_132_name_"},
    {"fld_Shares_year_", "fld_132_year_"},
    {"fld_ws_Shares_disposition_", "fld_132_disposition_"},
    {"fld_ws_Shares_costbase_", "fld_132_costbase_"},
    {"fld_ws_Shares_expenses_", "fld_132_expenses_"},
    {"fld_ws_Shares_gain_", "fld_132_gain_"},
};

} // namespace

TaxData_Sch1::TaxData_Sch1()
    : CTaxDataBase01(FORM_SCH1)
{
    fld_ws_SmCorp_percent.m_value = 100.0;
    fld_ws_Farm_percent.m_value = 100.0;
    fld_ws_Shares_percent.m_value = 100.0;
    fld_ws_Bond_percent.m_value = 100.0;
    fld_ws_REDP_percent.m_value = 100.0;
    fld_ws_PUP_percent.m_value = 100.0;
    fld_ws_LPP_percent.m_value = 100.0;

    // The same former names for every Schedule 1: registered once, copied into each one.
    static const std::map<std::string, std::list<std::string>> formerNames = [] {
        // A throwaway form collects the names through addFieldOldName, and only its map is kept.
        // Row 3 gives, for example, fld_132_num_3 as the former name of fld_ws_Shares_num_3.
        CTaxData_Form names;
        for (int n = 1; n <= 11; ++n) {
            const std::string row = std::to_string(n);
            for (auto const &pair : kFormerSharesNames)
                names.addFieldOldName((pair.first + row).c_str(), (pair.second + row).c_str());
        }
        return names.m_mapFieldOldNames;
    }();
    m_mapFieldOldNames = formerNames;
    findSectionFields();
}

TaxData_Sch1::~TaxData_Sch1() = default;

void TaxData_Sch1::findSectionFields()
{
    // The section lines are in the same places of the field list in every Schedule 1: they are
    // found by name in the first one made, and taken from their places in every later one.
    static std::vector<int> places;
    const bool placesKnown = !places.empty();
    std::unordered_map<std::string, int> byName;
    if (!placesKnown) {
        for (size_t i = 0; i < m_vecFields.size(); ++i) {
            // Only amounts are entered, which is what makes the cast to CFloatField below valid.
            if (m_vecFields[i]->getFieldType() == FIELD_TYPE_FLOAT)
                byName.emplace(m_vecFields[i]->m_name, static_cast<int>(i));
        }
    }
    std::vector<int> found;
    size_t next = 0;
    // Takes a function that makes the name rather than the name itself, so later objects skip
    // building the strings. A later run takes the places strictly in sequence, so the calls below
    // must come in the same order for every object, and each name must belong to an amount field.
    const auto amount = [&](auto const &name) {
        if (placesKnown)
            return static_cast<CFloatField *>(m_vecFields[static_cast<size_t>(places[next++])]);
        const auto place = byName.find(name());
        Q_ASSERT(place != byName.end());
        found.push_back(place->second);
        return static_cast<CFloatField *>(m_vecFields[static_cast<size_t>(place->second)]);
    };
    for (int s = 0; s < SectionCount; ++s) {
        SectionNames const &names = kSectionNames[s];
        const std::string prefix = names.prefix;
        SectionFields &section = m_sections[s];
        section.share = amount([&] { return "fld_ws_" + prefix + "_percent"; });
        section.rows.clear();
        for (int n = 1; n <= names.rows; ++n) {
            // start and column are captured by value because they are parameters of this lambda
            // and end when it returns, before amount calls the result. For Shares, row 3, the
            // first call below makes fld_ws_Shares_disposition_3.
            const auto line = [&](char const *start, char const *column) {
                return [&, start, column] { return start + prefix + column + "_" + std::to_string(n); };
            };
            RowFields fields;
            fields.disposition = amount(line("fld_ws_", "_disposition"));
            fields.costbase = amount(line("fld_ws_", "_costbase"));
            fields.expenses = amount(line("fld_ws_", "_expenses"));
            fields.gain = amount(line("fld_ws_", "_gain"));
            fields.dispositionShare = amount(line("fld_", "_disposition_percent"));
            fields.costbaseShare = amount(line("fld_", "_costbase_percent"));
            fields.expensesShare = amount(line("fld_", "_expenses_percent"));
            fields.gainShare = amount(line("fld_", "_gain_percent"));
            if (names.numberColumn) {
                const std::string number = std::string("_") + names.numberColumn;
                fields.number = amount([&] { return "fld_ws_" + prefix + number + "_" + std::to_string(n); });
                fields.numberShare =
                    amount([&] { return "fld_" + prefix + number + "_percent_" + std::to_string(n); });
            }
            section.rows.push_back(fields);
        }
    }
    // Stored only when complete, since a list that is not empty counts as known.
    if (!placesKnown)
        places = std::move(found);
}

CTaxData_Form &TaxData_Sch1::operator=(CTaxData_Form const &other)
{
    if (&other == this)
        return *this;
    CTaxData_Form::operator=(other);
    auto const *source = dynamic_cast<TaxData_Sch1 const *>(&other);
    if (!source)
        return *this;
    // The new list is built before the swap, so a failed allocation leaves the old entries.
    // m_sections is not copied here, as its pointers lead to this object's own fields.
    std::vector<StructForMoreS3EquityTransaction> entries(source->m_moreEquityEntries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].copyEntryValues(source->m_moreEquityEntries[i]);
    // The wanted number keeps the source's value, so that the copy compares equal to its source.
    m_moreEquityEntries.swap(entries);
    fld_ws_moreentry.m_value = moreEquityEntryCount();
    return *this;
}

bool TaxData_Sch1::operator!=(CTaxData_Form const &other)
{
    auto const *that = dynamic_cast<TaxData_Sch1 const *>(&other);
    if (!that)
        return CTaxData_Form::operator!=(other);
    if (fld_ws_moreentry.m_value != that->fld_ws_moreentry.m_value
        || m_moreEquityEntries.size() != that->m_moreEquityEntries.size())
        return true;
    for (size_t i = 0; i < m_moreEquityEntries.size(); ++i) {
        if (m_moreEquityEntries[i].entryValuesDiffer(that->m_moreEquityEntries[i]))
            return true;
    }
    return CTaxData_Form::operator!=(other);
}

void TaxData_Sch1::AllocateMoreEquityEntries(int count)
{
    // A request for -2 becomes 0. From five entries, a request for 3 keeps the first three, and a
    // larger one adds blank entries up to the maximum; fld_ws_moreentry_num is left as it is.
    count = std::max(0, std::min(count, kMaxMoreEquityEntries));
    if (count == moreEquityEntryCount()) {
        fld_ws_moreentry.m_value = count;
        return;
    }
    // The new list is complete before the old one goes, so a failed allocation changes nothing.
    std::vector<StructForMoreS3EquityTransaction> resized(static_cast<size_t>(count));
    const size_t kept = std::min(resized.size(), m_moreEquityEntries.size());
    for (size_t i = 0; i < kept; ++i)
        resized[i].copyEntryValues(m_moreEquityEntries[i]);
    m_moreEquityEntries.swap(resized);
    fld_ws_moreentry.m_value = count;
}

void TaxData_Sch1::FreeMoreEquityEntries()
{
    // Swapping with an empty list gives the memory back, where clear() would keep the capacity.
    std::vector<StructForMoreS3EquityTransaction>().swap(m_moreEquityEntries);
    fld_ws_moreentry.m_value = 0;
    fld_ws_moreentry_num.m_value = 0.0;
}

void TaxData_Sch1::setMoreEquityEntries(std::vector<StructForMoreS3EquityTransaction> entries)
{
    // A longer list loses its tail without notice, so a caller that must report it checks the size
    // first.
    if (entries.size() > static_cast<size_t>(kMaxMoreEquityEntries))
        entries.resize(kMaxMoreEquityEntries);
    m_moreEquityEntries.swap(entries);
    fld_ws_moreentry.m_value = moreEquityEntryCount();
    fld_ws_moreentry_num.m_value = moreEquityEntryCount();
}

void TaxData_Sch1::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    std::array<double, SectionCount> shares;
    for (int s = 0; s < SectionCount; ++s)
        shares[s] = m_sections[s].share->m_value;
    CTaxDataBase01::ChangeToNewYearData(param);
    // A share of 0 would silently take every disposition of its section out of the return.
    for (int s = 0; s < SectionCount; ++s)
        m_sections[s].share->m_value = shares[s];
    // Amounts go to 0, the number of shares and the scaled ones included, while the names, the
    // years and the count of entries carry over.
    if (!param.bCopyAllOldData) {
        for (StructForMoreS3EquityTransaction &entry : m_moreEquityEntries) {
            for (auto const &member : entry.members()) {
                if (member.second->getFieldType() == FIELD_TYPE_FLOAT)
                    static_cast<CFloatField *>(member.second)->m_value = 0.0;
            }
        }
    }
    fld_ws_moreentry_num.m_value = moreEquityEntryCount();
}

void TaxData_Sch1::Serialize(unsigned int version, CString const &key, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        // The body's count announces exactly the entries that follow it.
        fld_ws_moreentry.m_value = moreEquityEntryCount();
        CTaxDataBase01::Serialize(version, key, ar);
        if (m_moreEquityEntries.empty())
            return;
        // Entries of a fixed width go out as one block, the same bytes as one member at a time.
        const int width = m_moreEquityEntries.front().fixedArchiveBytes(version);
        // The entries share one set of field declarations, so the width of the first serves for
        // all.
        if (width < 0) {
            for (StructForMoreS3EquityTransaction &entry : m_moreEquityEntries)
                entry.serializeEntry(version, ar);
            return;
        }
        static thread_local std::vector<char> block;
        // Three entries of 132 bytes make a block of 396, written at offsets 0, 132 and 264. The
        // buffer is kept per thread, so later saves reuse its memory.
        block.resize(m_moreEquityEntries.size() * static_cast<size_t>(width));
        char *out = block.data();
        for (StructForMoreS3EquityTransaction &entry : m_moreEquityEntries) {
            entry.writeArchive(version, out);
            out += width;
        }
        if (!block.empty())
            ar.Write(block.data(), static_cast<int>(block.size()));
        return;
    }

    // Loading the body overwrites the count while the old list is still there, so the count is
    // kept to be put back if no entries are read.
    const int countBefore = moreEquityEntryCount();
    CTaxDataBase01::Serialize(version, key, ar);
    // A body that could not be read left the fields as they were; older archives hold no body,
    // so no count and no entries.
    if (ar.status() != QDataStream::Ok || version < kFirstXmlBodyVersion) {
        fld_ws_moreentry.m_value = countBefore;
        return;
    }
    // Held in 64 bits so that the product below cannot overflow.
    const qint64 count = fld_ws_moreentry.m_value;
    // Refuses a damaged count before memory is taken for it: 10 entries of the 132-byte form need
    // 1320 bytes still unread. A negative count passes here and is treated as 0 below.
    if (count > kMaxMoreEquityEntries || count * StructForMoreS3EquityTransaction::archiveBytes(version) > ar.BytesLeft()) {
        ar.setStatus(QDataStream::ReadCorruptData);
        FreeMoreEquityEntries();
        return;
    }
    std::vector<StructForMoreS3EquityTransaction> entries(static_cast<size_t>(std::max<qint64>(count, 0)));
    const int width = entries.empty() ? -1 : entries.front().fixedArchiveBytes(version);
    if (width < 0) {
        for (StructForMoreS3EquityTransaction &entry : entries)
            entry.serializeEntry(version, ar);
    } else if (width > 0) {
        // Entries of a fixed width come in as one block, read as one member at a time would be.
        static thread_local std::vector<char> block;
        block.resize(entries.size() * static_cast<size_t>(width));
        const int size = static_cast<int>(block.size());
        // A short read drops the entries altogether rather than keeping some of them unfilled.
        if (ar.Read(block.data(), size) != size) {
            ar.setStatus(QDataStream::ReadPastEnd);
            FreeMoreEquityEntries();
            return;
        }
        char const *in = block.data();
        for (StructForMoreS3EquityTransaction &entry : entries) {
            entry.readArchive(version, in);
            in += width;
        }
    }
    // Replaces the old list, with an empty one when the count was 0, and sets both count fields
    // from it.
    setMoreEquityEntries(std::move(entries));
}

void TaxData_Sch1::WriteJavaFileDeclaration(FILE *out)
{
    CTaxDataBase01::WriteJavaFileDeclaration(out);
    std::fprintf(out, "\n");
    std::fprintf(out, "public class StructForMoreS3EquityTransaction\n{\n");
    StructForMoreS3EquityTransaction entry;
    std::vector<CField *> fields;
    for (auto const &member : entry.members()) {
        // Entry fields carry no name of their own, so this local entry gets them here for the
        // declarations and the read calls.
        member.second->m_name = member.first;
        fields.push_back(member.second);
    }
    writeFormJavaDeclarations(out, fields);
    // The generated reader follows members(), so it reads in the order in which the entries are
    // stored.
    std::fprintf(out, "\npublic void readDataFromStream(LEDataInputStream instrm, int version) throws IOException\n{\n");
    for (CField const *field : fields)
        std::fprintf(out, "%s.readDataFromStream(instrm, version);\n", field->m_name.c_str());
    std::fprintf(out, "}\n}\n\n");
    std::fprintf(out, "StructForMoreS3EquityTransaction[] MoreS3EquityTransaction;\n");
}

void TaxData_Sch1::WriteJavaFileImplementation(FILE *out)
{
    std::fprintf(out, "\npublic void readDataFromStream(LEDataInputStream instrm, int version, String strPswd) "
                      "throws IOException\n{\n");
    // The generated method reads the body first because the count it needs next is one of the
    // body's fields.
    std::fprintf(out, "super.readDataFromStream(instrm, version, strPswd);\n");
    std::fprintf(out, "int count = fld_ws_moreentry.getInt();\n");
    std::fprintf(out, "if (count > 0) {\n");
    std::fprintf(out, "MoreS3EquityTransaction = new StructForMoreS3EquityTransaction[count];\n");
    std::fprintf(out, "for (int i = 0; i < count; i++) {\n");
    std::fprintf(out, "MoreS3EquityTransaction[i] = new StructForMoreS3EquityTransaction();\n");
    std::fprintf(out, "MoreS3EquityTransaction[i].readDataFromStream(instrm, version);\n");
    std::fprintf(out, "}\n}\n}\n");
}
