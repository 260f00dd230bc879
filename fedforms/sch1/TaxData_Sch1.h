#pragma once

#include "fedforms_global.h"

#include "sch1/StructForMoreS3EquityTransaction.h"

#include "Fields.h"
#include "TaxDataBase01.h"

#include <QString>

#include <array>
#include <vector>

// Schedule 1 of the T3 return, "Dispositions of Capital Property" (form 13): the dispositions of
// eight sections, entered row by row at their full amounts and scaled by the trust's share of the
// section, the section totals on their government lines, and Part 3, which brings them, the slips'
// gains and the reserves to the taxable capital gain or net capital loss of line 1220.
//
// Field names: fld_ws_ names hold a row's amounts at 100 %, the sections' shares and the count of
// extra entries; names ending _percent_ plus the row number hold the row's amounts scaled by the
// section's share; fld_ plus a four-digit number is a government line, whose number is also its
// line code and netfile key. The order of the members is the order of the field list and of the
// stored form body.
//
// Section 3 also holds any number of extra share entries (up to kMaxMoreEquityEntries), kept after
// the form body in the return file. fld_ws_moreentry always equals their number.
class FEDFORMS_EXPORT TaxData_Sch1 : public CTaxDataBase01
{
    Q_OBJECT

public:
    // The most extra share entries a schedule holds.
    static constexpr int kMaxMoreEquityEntries = 10000;
    // The inclusion rate of capital gains, in percent.
    static constexpr double kInclusionRatePercent = 50.0;

    TaxData_Sch1();
    ~TaxData_Sch1() override;

    // Three pages: "Page 1" (sections 1 to 3 and the extra share entries), "Page 2" (sections 4 to
    // 7) and "Calculation" (Part 3, section 8 and line 1220), each made when its tab is first
    // shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Copies the fields and the extra share entries of another Schedule 1 (with their count and
    // the wanted number as the source holds it); the Schedule 1A amounts and the trust-type flag
    // stay as they are.
    CTaxData_Form &operator=(CTaxData_Form const &other) override;
    // True when a field or an extra share entry differs, or the number of entries.
    bool operator!=(CTaxData_Form const &other) override;
    // The form body, then the extra share entries. A stored count that is above the limit or that
    // the rest of the stream cannot hold marks the stream ReadCorruptData and reads no entry; a
    // negative count reads as none.
    void Serialize(unsigned int version, CString const &key, MyDataStream &ar) override;
    // A prior year's schedule kept in the return (the import keeps every form): amounts become 0
    // as in every form, the extra entries' amounts too, unless the import copies all old data;
    // texts stay. The trust's shares of the sections are kept, and the wanted number of extra
    // entries is their count.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // The fields' own correction, then the shares of sections 1 to 5 kept within 0 to 100, as
    // the percentage fields of sections 6 to 8 are.
    int ValidateAndCorrect() override;
    // The schedule has no checks of its own: 0, no message.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 1011 to 1220 in whole dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;
    // Developer print class: the form's fields, then the extra-entry class and its array, and a
    // reader that takes the entries after the form body.
    void WriteJavaFileDeclaration(FILE *out) override;
    void WriteJavaFileImplementation(FILE *out) override;

    // --- Calculation ---------------------------------------------------------------------------

    // Every row and extra entry with its share-scaled amounts, and the two totals of each of the
    // eight sections.
    void calculatePrd2();
    // calculatePrd2, then Part 3 and line 1220; returns 0. Every computed amount is stored rounded
    // to cents and read back rounded by the later steps.
    int Calculate();
    // kInclusionRatePercent.
    double getInclusionRate() const;
    // From line 1220: the taxable capital gain (gain true) or the net capital loss as a positive
    // amount (gain false); 0 for the other, and for both when the line is within 0.009 of 0.
    double getGainOrLoss(bool gain) const;

    // --- Extra share entries -------------------------------------------------------------------

    // Resizes the entries to the count (at most kMaxMoreEquityEntries, none for 0 or less),
    // keeping the leading ones; new entries are empty. fld_ws_moreentry follows, the wanted number
    // fld_ws_moreentry_num does not. The old entries stay when building the new list fails.
    void AllocateMoreEquityEntries(int count);
    // Removes every entry; fld_ws_moreentry and fld_ws_moreentry_num become 0.
    void FreeMoreEquityEntries();
    // Replaces the entries with the given ones (at most kMaxMoreEquityEntries are taken) and sets
    // both counts.
    void setMoreEquityEntries(std::vector<StructForMoreS3EquityTransaction> entries);
    int moreEquityEntryCount() const { return static_cast<int>(m_moreEquityEntries.size()); }
    std::vector<StructForMoreS3EquityTransaction> const &moreEquityEntries() const { return m_moreEquityEntries; }
    // Entry `index` (0 to moreEquityEntryCount() - 1).
    StructForMoreS3EquityTransaction &moreEquityEntry(int index) { return m_moreEquityEntries.at(index); }

    // --- Copied in by the recalculation before Calculate ---------------------------------------

    // Schedule 1A's amounts for lines 1032, 1042 and 1052 (0 without Schedule 1A). Neither copied,
    // compared nor stored.
    double m_sch1AAmountFor1032 = 0.0;
    double m_sch1AAmountFor1042 = 0.0;
    double m_sch1AAmountFor1052 = 0.0;
    // The trust-type flag (graduated rate estate or qualified disability trust) is the base's
    // m_isGREorQDT.

    // --- Fields --------------------------------------------------------------------------------

    // --- Section 1: qualified small business corporation shares ---
    // Row 1: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_1{{this, "fld_ws_SmCorp_numofshares_1"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_1{{this, "fld_SmCorp_numofshares_percent_1"}, 0.0, 0};
    CStringField fld_SmCorp_name_1{{this, "fld_SmCorp_name_1"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_1{{this, "fld_SmCorp_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_1{{this, "fld_ws_SmCorp_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_1{{this, "fld_ws_SmCorp_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_1{{this, "fld_ws_SmCorp_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_1{{this, "fld_ws_SmCorp_gain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_1{{this, "fld_SmCorp_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_1{{this, "fld_SmCorp_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_1{{this, "fld_SmCorp_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_1{{this, "fld_SmCorp_gain_percent_1"}, 0.0, 0};
    // Row 2: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_2{{this, "fld_ws_SmCorp_numofshares_2"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_2{{this, "fld_SmCorp_numofshares_percent_2"}, 0.0, 0};
    CStringField fld_SmCorp_name_2{{this, "fld_SmCorp_name_2"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_2{{this, "fld_SmCorp_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_2{{this, "fld_ws_SmCorp_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_2{{this, "fld_ws_SmCorp_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_2{{this, "fld_ws_SmCorp_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_2{{this, "fld_ws_SmCorp_gain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_2{{this, "fld_SmCorp_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_2{{this, "fld_SmCorp_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_2{{this, "fld_SmCorp_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_2{{this, "fld_SmCorp_gain_percent_2"}, 0.0, 0};
    // Row 3: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_3{{this, "fld_ws_SmCorp_numofshares_3"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_3{{this, "fld_SmCorp_numofshares_percent_3"}, 0.0, 0};
    CStringField fld_SmCorp_name_3{{this, "fld_SmCorp_name_3"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_3{{this, "fld_SmCorp_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_3{{this, "fld_ws_SmCorp_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_3{{this, "fld_ws_SmCorp_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_3{{this, "fld_ws_SmCorp_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_3{{this, "fld_ws_SmCorp_gain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_3{{this, "fld_SmCorp_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_3{{this, "fld_SmCorp_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_3{{this, "fld_SmCorp_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_3{{this, "fld_SmCorp_gain_percent_3"}, 0.0, 0};
    // Row 4: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_4{{this, "fld_ws_SmCorp_numofshares_4"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_4{{this, "fld_SmCorp_numofshares_percent_4"}, 0.0, 0};
    CStringField fld_SmCorp_name_4{{this, "fld_SmCorp_name_4"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_4{{this, "fld_SmCorp_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_4{{this, "fld_ws_SmCorp_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_4{{this, "fld_ws_SmCorp_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_4{{this, "fld_ws_SmCorp_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_4{{this, "fld_ws_SmCorp_gain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_4{{this, "fld_SmCorp_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_4{{this, "fld_SmCorp_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_4{{this, "fld_SmCorp_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_4{{this, "fld_SmCorp_gain_percent_4"}, 0.0, 0};
    // Row 5: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_5{{this, "fld_ws_SmCorp_numofshares_5"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_5{{this, "fld_SmCorp_numofshares_percent_5"}, 0.0, 0};
    CStringField fld_SmCorp_name_5{{this, "fld_SmCorp_name_5"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_5{{this, "fld_SmCorp_year_5"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_5{{this, "fld_ws_SmCorp_disposition_5"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_5{{this, "fld_ws_SmCorp_costbase_5"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_5{{this, "fld_ws_SmCorp_expenses_5"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_5{{this, "fld_ws_SmCorp_gain_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_5{{this, "fld_SmCorp_disposition_percent_5"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_5{{this, "fld_SmCorp_costbase_percent_5"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_5{{this, "fld_SmCorp_expenses_percent_5"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_5{{this, "fld_SmCorp_gain_percent_5"}, 0.0, 0};
    // Row 6: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_6{{this, "fld_ws_SmCorp_numofshares_6"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_6{{this, "fld_SmCorp_numofshares_percent_6"}, 0.0, 0};
    CStringField fld_SmCorp_name_6{{this, "fld_SmCorp_name_6"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_6{{this, "fld_SmCorp_year_6"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_6{{this, "fld_ws_SmCorp_disposition_6"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_6{{this, "fld_ws_SmCorp_costbase_6"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_6{{this, "fld_ws_SmCorp_expenses_6"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_6{{this, "fld_ws_SmCorp_gain_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_6{{this, "fld_SmCorp_disposition_percent_6"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_6{{this, "fld_SmCorp_costbase_percent_6"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_6{{this, "fld_SmCorp_expenses_percent_6"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_6{{this, "fld_SmCorp_gain_percent_6"}, 0.0, 0};
    // Row 7: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_7{{this, "fld_ws_SmCorp_numofshares_7"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_7{{this, "fld_SmCorp_numofshares_percent_7"}, 0.0, 0};
    CStringField fld_SmCorp_name_7{{this, "fld_SmCorp_name_7"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_7{{this, "fld_SmCorp_year_7"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_7{{this, "fld_ws_SmCorp_disposition_7"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_7{{this, "fld_ws_SmCorp_costbase_7"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_7{{this, "fld_ws_SmCorp_expenses_7"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_7{{this, "fld_ws_SmCorp_gain_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_7{{this, "fld_SmCorp_disposition_percent_7"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_7{{this, "fld_SmCorp_costbase_percent_7"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_7{{this, "fld_SmCorp_expenses_percent_7"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_7{{this, "fld_SmCorp_gain_percent_7"}, 0.0, 0};
    // Row 8: number of shares and its share, name of the corporation, year of acquisition
    CFloatField fld_ws_SmCorp_numofshares_8{{this, "fld_ws_SmCorp_numofshares_8"}, 0.0, 0};
    CFloatField fld_SmCorp_numofshares_percent_8{{this, "fld_SmCorp_numofshares_percent_8"}, 0.0, 0};
    CStringField fld_SmCorp_name_8{{this, "fld_SmCorp_name_8"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_SmCorp_year_8{{this, "fld_SmCorp_year_8"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_SmCorp_disposition_8{{this, "fld_ws_SmCorp_disposition_8"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_costbase_8{{this, "fld_ws_SmCorp_costbase_8"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_expenses_8{{this, "fld_ws_SmCorp_expenses_8"}, 0.0, 0};
    CFloatField fld_ws_SmCorp_gain_8{{this, "fld_ws_SmCorp_gain_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_SmCorp_disposition_percent_8{{this, "fld_SmCorp_disposition_percent_8"}, 0.0, 0};
    CFloatField fld_SmCorp_costbase_percent_8{{this, "fld_SmCorp_costbase_percent_8"}, 0.0, 0};
    CFloatField fld_SmCorp_expenses_percent_8{{this, "fld_SmCorp_expenses_percent_8"}, 0.0, 0};
    CFloatField fld_SmCorp_gain_percent_8{{this, "fld_SmCorp_gain_percent_8"}, 0.0, 0};
    // The trust's share of the section, in percent
    CFloatField fld_ws_SmCorp_percent{{this, "fld_ws_SmCorp_percent"}, 0.0, 0};
    // Totals of the share of the proceeds and of the gain or loss
    CFloatField fld_1011{{this, "fld_1011"}, false, 0.0, 1011, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_1012{{this, "fld_1012"}, false, 0.0, 1012, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 2: qualified farm and fishing property ---
    // Row 1: address of the property, year of acquisition
    CStringField fld_Farm_addr_1{{this, "fld_Farm_addr_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_1{{this, "fld_Farm_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_1{{this, "fld_ws_Farm_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_1{{this, "fld_ws_Farm_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_1{{this, "fld_ws_Farm_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_1{{this, "fld_ws_Farm_gain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_1{{this, "fld_Farm_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_1{{this, "fld_Farm_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_1{{this, "fld_Farm_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_1{{this, "fld_Farm_gain_percent_1"}, 0.0, 0};
    // Row 2: address of the property, year of acquisition
    CStringField fld_Farm_addr_2{{this, "fld_Farm_addr_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_2{{this, "fld_Farm_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_2{{this, "fld_ws_Farm_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_2{{this, "fld_ws_Farm_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_2{{this, "fld_ws_Farm_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_2{{this, "fld_ws_Farm_gain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_2{{this, "fld_Farm_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_2{{this, "fld_Farm_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_2{{this, "fld_Farm_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_2{{this, "fld_Farm_gain_percent_2"}, 0.0, 0};
    // Row 3: address of the property, year of acquisition
    CStringField fld_Farm_addr_3{{this, "fld_Farm_addr_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_3{{this, "fld_Farm_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_3{{this, "fld_ws_Farm_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_3{{this, "fld_ws_Farm_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_3{{this, "fld_ws_Farm_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_3{{this, "fld_ws_Farm_gain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_3{{this, "fld_Farm_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_3{{this, "fld_Farm_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_3{{this, "fld_Farm_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_3{{this, "fld_Farm_gain_percent_3"}, 0.0, 0};
    // Row 4: address of the property, year of acquisition
    CStringField fld_Farm_addr_4{{this, "fld_Farm_addr_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_4{{this, "fld_Farm_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_4{{this, "fld_ws_Farm_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_4{{this, "fld_ws_Farm_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_4{{this, "fld_ws_Farm_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_4{{this, "fld_ws_Farm_gain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_4{{this, "fld_Farm_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_4{{this, "fld_Farm_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_4{{this, "fld_Farm_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_4{{this, "fld_Farm_gain_percent_4"}, 0.0, 0};
    // Row 5: address of the property, year of acquisition
    CStringField fld_Farm_addr_5{{this, "fld_Farm_addr_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_5{{this, "fld_Farm_year_5"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_5{{this, "fld_ws_Farm_disposition_5"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_5{{this, "fld_ws_Farm_costbase_5"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_5{{this, "fld_ws_Farm_expenses_5"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_5{{this, "fld_ws_Farm_gain_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_5{{this, "fld_Farm_disposition_percent_5"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_5{{this, "fld_Farm_costbase_percent_5"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_5{{this, "fld_Farm_expenses_percent_5"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_5{{this, "fld_Farm_gain_percent_5"}, 0.0, 0};
    // Row 6: address of the property, year of acquisition
    CStringField fld_Farm_addr_6{{this, "fld_Farm_addr_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_6{{this, "fld_Farm_year_6"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_6{{this, "fld_ws_Farm_disposition_6"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_6{{this, "fld_ws_Farm_costbase_6"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_6{{this, "fld_ws_Farm_expenses_6"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_6{{this, "fld_ws_Farm_gain_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_6{{this, "fld_Farm_disposition_percent_6"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_6{{this, "fld_Farm_costbase_percent_6"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_6{{this, "fld_Farm_expenses_percent_6"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_6{{this, "fld_Farm_gain_percent_6"}, 0.0, 0};
    // Row 7: address of the property, year of acquisition
    CStringField fld_Farm_addr_7{{this, "fld_Farm_addr_7"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_7{{this, "fld_Farm_year_7"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_7{{this, "fld_ws_Farm_disposition_7"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_7{{this, "fld_ws_Farm_costbase_7"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_7{{this, "fld_ws_Farm_expenses_7"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_7{{this, "fld_ws_Farm_gain_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_7{{this, "fld_Farm_disposition_percent_7"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_7{{this, "fld_Farm_costbase_percent_7"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_7{{this, "fld_Farm_expenses_percent_7"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_7{{this, "fld_Farm_gain_percent_7"}, 0.0, 0};
    // Row 8: address of the property, year of acquisition
    CStringField fld_Farm_addr_8{{this, "fld_Farm_addr_8"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Farm_year_8{{this, "fld_Farm_year_8"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Farm_disposition_8{{this, "fld_ws_Farm_disposition_8"}, 0.0, 0};
    CFloatField fld_ws_Farm_costbase_8{{this, "fld_ws_Farm_costbase_8"}, 0.0, 0};
    CFloatField fld_ws_Farm_expenses_8{{this, "fld_ws_Farm_expenses_8"}, 0.0, 0};
    CFloatField fld_ws_Farm_gain_8{{this, "fld_ws_Farm_gain_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Farm_disposition_percent_8{{this, "fld_Farm_disposition_percent_8"}, 0.0, 0};
    CFloatField fld_Farm_costbase_percent_8{{this, "fld_Farm_costbase_percent_8"}, 0.0, 0};
    CFloatField fld_Farm_expenses_percent_8{{this, "fld_Farm_expenses_percent_8"}, 0.0, 0};
    CFloatField fld_Farm_gain_percent_8{{this, "fld_Farm_gain_percent_8"}, 0.0, 0};
    CFloatField fld_ws_Farm_percent{{this, "fld_ws_Farm_percent"}, 0.0, 0};
    CFloatField fld_1021{{this, "fld_1021"}, false, 0.0, 1021, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_1022{{this, "fld_1022"}, false, 0.0, 1022, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 3: mutual fund units and other shares ---
    // Row 1: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_1{{this, "fld_ws_Shares_num_1"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_1{{this, "fld_Shares_num_percent_1"}, 0.0, 0};
    CStringField fld_Shares_name_1{{this, "fld_Shares_name_1"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_1{{this, "fld_Shares_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_1{{this, "fld_ws_Shares_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_1{{this, "fld_ws_Shares_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_1{{this, "fld_ws_Shares_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_1{{this, "fld_ws_Shares_gain_1"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_1{{this, "fld_Shares_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_1{{this, "fld_Shares_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_1{{this, "fld_Shares_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_1{{this, "fld_Shares_gain_percent_1"}, 0.0, 0};
    // Row 2: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_2{{this, "fld_ws_Shares_num_2"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_2{{this, "fld_Shares_num_percent_2"}, 0.0, 0};
    CStringField fld_Shares_name_2{{this, "fld_Shares_name_2"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_2{{this, "fld_Shares_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_2{{this, "fld_ws_Shares_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_2{{this, "fld_ws_Shares_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_2{{this, "fld_ws_Shares_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_2{{this, "fld_ws_Shares_gain_2"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_2{{this, "fld_Shares_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_2{{this, "fld_Shares_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_2{{this, "fld_Shares_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_2{{this, "fld_Shares_gain_percent_2"}, 0.0, 0};
    // Row 3: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_3{{this, "fld_ws_Shares_num_3"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_3{{this, "fld_Shares_num_percent_3"}, 0.0, 0};
    CStringField fld_Shares_name_3{{this, "fld_Shares_name_3"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_3{{this, "fld_Shares_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_3{{this, "fld_ws_Shares_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_3{{this, "fld_ws_Shares_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_3{{this, "fld_ws_Shares_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_3{{this, "fld_ws_Shares_gain_3"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_3{{this, "fld_Shares_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_3{{this, "fld_Shares_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_3{{this, "fld_Shares_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_3{{this, "fld_Shares_gain_percent_3"}, 0.0, 0};
    // Row 4: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_4{{this, "fld_ws_Shares_num_4"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_4{{this, "fld_Shares_num_percent_4"}, 0.0, 0};
    CStringField fld_Shares_name_4{{this, "fld_Shares_name_4"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_4{{this, "fld_Shares_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_4{{this, "fld_ws_Shares_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_4{{this, "fld_ws_Shares_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_4{{this, "fld_ws_Shares_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_4{{this, "fld_ws_Shares_gain_4"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_4{{this, "fld_Shares_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_4{{this, "fld_Shares_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_4{{this, "fld_Shares_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_4{{this, "fld_Shares_gain_percent_4"}, 0.0, 0};
    // Row 5: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_5{{this, "fld_ws_Shares_num_5"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_5{{this, "fld_Shares_num_percent_5"}, 0.0, 0};
    CStringField fld_Shares_name_5{{this, "fld_Shares_name_5"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_5{{this, "fld_Shares_year_5"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_5{{this, "fld_ws_Shares_disposition_5"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_5{{this, "fld_ws_Shares_costbase_5"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_5{{this, "fld_ws_Shares_expenses_5"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_5{{this, "fld_ws_Shares_gain_5"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_5{{this, "fld_Shares_disposition_percent_5"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_5{{this, "fld_Shares_costbase_percent_5"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_5{{this, "fld_Shares_expenses_percent_5"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_5{{this, "fld_Shares_gain_percent_5"}, 0.0, 0};
    // Row 6: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_6{{this, "fld_ws_Shares_num_6"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_6{{this, "fld_Shares_num_percent_6"}, 0.0, 0};
    CStringField fld_Shares_name_6{{this, "fld_Shares_name_6"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_6{{this, "fld_Shares_year_6"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_6{{this, "fld_ws_Shares_disposition_6"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_6{{this, "fld_ws_Shares_costbase_6"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_6{{this, "fld_ws_Shares_expenses_6"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_6{{this, "fld_ws_Shares_gain_6"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_6{{this, "fld_Shares_disposition_percent_6"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_6{{this, "fld_Shares_costbase_percent_6"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_6{{this, "fld_Shares_expenses_percent_6"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_6{{this, "fld_Shares_gain_percent_6"}, 0.0, 0};
    // Row 7: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_7{{this, "fld_ws_Shares_num_7"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_7{{this, "fld_Shares_num_percent_7"}, 0.0, 0};
    CStringField fld_Shares_name_7{{this, "fld_Shares_name_7"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_7{{this, "fld_Shares_year_7"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_7{{this, "fld_ws_Shares_disposition_7"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_7{{this, "fld_ws_Shares_costbase_7"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_7{{this, "fld_ws_Shares_expenses_7"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_7{{this, "fld_ws_Shares_gain_7"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_7{{this, "fld_Shares_disposition_percent_7"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_7{{this, "fld_Shares_costbase_percent_7"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_7{{this, "fld_Shares_expenses_percent_7"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_7{{this, "fld_Shares_gain_percent_7"}, 0.0, 0};
    // Row 8: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_8{{this, "fld_ws_Shares_num_8"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_8{{this, "fld_Shares_num_percent_8"}, 0.0, 0};
    CStringField fld_Shares_name_8{{this, "fld_Shares_name_8"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_8{{this, "fld_Shares_year_8"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_8{{this, "fld_ws_Shares_disposition_8"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_8{{this, "fld_ws_Shares_costbase_8"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_8{{this, "fld_ws_Shares_expenses_8"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_8{{this, "fld_ws_Shares_gain_8"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_8{{this, "fld_Shares_disposition_percent_8"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_8{{this, "fld_Shares_costbase_percent_8"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_8{{this, "fld_Shares_expenses_percent_8"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_8{{this, "fld_Shares_gain_percent_8"}, 0.0, 0};
    // Row 9: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_9{{this, "fld_ws_Shares_num_9"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_9{{this, "fld_Shares_num_percent_9"}, 0.0, 0};
    CStringField fld_Shares_name_9{{this, "fld_Shares_name_9"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_9{{this, "fld_Shares_year_9"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_9{{this, "fld_ws_Shares_disposition_9"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_9{{this, "fld_ws_Shares_costbase_9"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_9{{this, "fld_ws_Shares_expenses_9"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_9{{this, "fld_ws_Shares_gain_9"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_9{{this, "fld_Shares_disposition_percent_9"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_9{{this, "fld_Shares_costbase_percent_9"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_9{{this, "fld_Shares_expenses_percent_9"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_9{{this, "fld_Shares_gain_percent_9"}, 0.0, 0};
    // Row 10: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_10{{this, "fld_ws_Shares_num_10"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_10{{this, "fld_Shares_num_percent_10"}, 0.0, 0};
    CStringField fld_Shares_name_10{{this, "fld_Shares_name_10"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_10{{this, "fld_Shares_year_10"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_10{{this, "fld_ws_Shares_disposition_10"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_10{{this, "fld_ws_Shares_costbase_10"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_10{{this, "fld_ws_Shares_expenses_10"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_10{{this, "fld_ws_Shares_gain_10"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_10{{this, "fld_Shares_disposition_percent_10"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_10{{this, "fld_Shares_costbase_percent_10"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_10{{this, "fld_Shares_expenses_percent_10"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_10{{this, "fld_Shares_gain_percent_10"}, 0.0, 0};
    // Row 11: number of units or shares and its share, name and class, year of acquisition
    CFloatField fld_ws_Shares_num_11{{this, "fld_ws_Shares_num_11"}, 0.0, 0};
    CFloatField fld_Shares_num_percent_11{{this, "fld_Shares_num_percent_11"}, 0.0, 0};
    CStringField fld_Shares_name_11{{this, "fld_Shares_name_11"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_Shares_year_11{{this, "fld_Shares_year_11"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Shares_disposition_11{{this, "fld_ws_Shares_disposition_11"}, 0.0, 0};
    CFloatField fld_ws_Shares_costbase_11{{this, "fld_ws_Shares_costbase_11"}, 0.0, 0};
    CFloatField fld_ws_Shares_expenses_11{{this, "fld_ws_Shares_expenses_11"}, 0.0, 0};
    CFloatField fld_ws_Shares_gain_11{{this, "fld_ws_Shares_gain_11"}, 0.0, 0};
    CFloatField fld_Shares_disposition_percent_11{{this, "fld_Shares_disposition_percent_11"}, 0.0, 0};
    CFloatField fld_Shares_costbase_percent_11{{this, "fld_Shares_costbase_percent_11"}, 0.0, 0};
    CFloatField fld_Shares_expenses_percent_11{{this, "fld_Shares_expenses_percent_11"}, 0.0, 0};
    CFloatField fld_Shares_gain_percent_11{{this, "fld_Shares_gain_percent_11"}, 0.0, 0};
    // Number of extra share entries held (always the size of the entry list)
    CIntField fld_ws_moreentry{{this, "fld_ws_moreentry"}, 0, 0, FIELD_ATTR_NONE};
    // The wanted number of extra entries, as page 1 shows it
    CFloatField fld_ws_moreentry_num{{this, "fld_ws_moreentry_num"}, 0.0, 0};
    // The trust's share of the section, rows and extra entries alike
    CFloatField fld_ws_Shares_percent{{this, "fld_ws_Shares_percent"}, 0.0, 0};
    // Proceeds; gain or loss with the Schedule 1A amount for line 1032
    CFloatField fld_1031{{this, "fld_1031"}, false, 0.0, 1031, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_1032{{this, "fld_1032"}, false, 0.0, 1032, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 4: bonds, debentures, promissory notes and other similar properties ---
    // Row 1: face value, maturity date as text, issuer, year of acquisition
    CFloatField fld_Bond_facevalue_1{{this, "fld_Bond_facevalue_1"}, 0.0, 0};
    CStringField fld_Bond_date_1{{this, "fld_Bond_date_1"}, 0, "", 10, kFieldFirstArchiveVersion};
    CStringField fld_Bond_issuer_1{{this, "fld_Bond_issuer_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Bond_year_1{{this, "fld_Bond_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Bond_disposition_1{{this, "fld_ws_Bond_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_Bond_costbase_1{{this, "fld_ws_Bond_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_Bond_expenses_1{{this, "fld_ws_Bond_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_Bond_gain_1{{this, "fld_ws_Bond_gain_1"}, 0.0, 0};
    CFloatField fld_Bond_disposition_percent_1{{this, "fld_Bond_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_Bond_costbase_percent_1{{this, "fld_Bond_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_Bond_expenses_percent_1{{this, "fld_Bond_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_Bond_gain_percent_1{{this, "fld_Bond_gain_percent_1"}, 0.0, 0};
    // Row 2: face value, maturity date as text, issuer, year of acquisition
    CFloatField fld_Bond_facevalue_2{{this, "fld_Bond_facevalue_2"}, 0.0, 0};
    CStringField fld_Bond_date_2{{this, "fld_Bond_date_2"}, 0, "", 10, kFieldFirstArchiveVersion};
    CStringField fld_Bond_issuer_2{{this, "fld_Bond_issuer_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Bond_year_2{{this, "fld_Bond_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Bond_disposition_2{{this, "fld_ws_Bond_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_Bond_costbase_2{{this, "fld_ws_Bond_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_Bond_expenses_2{{this, "fld_ws_Bond_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_Bond_gain_2{{this, "fld_ws_Bond_gain_2"}, 0.0, 0};
    CFloatField fld_Bond_disposition_percent_2{{this, "fld_Bond_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_Bond_costbase_percent_2{{this, "fld_Bond_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_Bond_expenses_percent_2{{this, "fld_Bond_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_Bond_gain_percent_2{{this, "fld_Bond_gain_percent_2"}, 0.0, 0};
    // Row 3: face value, maturity date as text, issuer, year of acquisition
    CFloatField fld_Bond_facevalue_3{{this, "fld_Bond_facevalue_3"}, 0.0, 0};
    CStringField fld_Bond_date_3{{this, "fld_Bond_date_3"}, 0, "", 10, kFieldFirstArchiveVersion};
    CStringField fld_Bond_issuer_3{{this, "fld_Bond_issuer_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Bond_year_3{{this, "fld_Bond_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Bond_disposition_3{{this, "fld_ws_Bond_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_Bond_costbase_3{{this, "fld_ws_Bond_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_Bond_expenses_3{{this, "fld_ws_Bond_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_Bond_gain_3{{this, "fld_ws_Bond_gain_3"}, 0.0, 0};
    CFloatField fld_Bond_disposition_percent_3{{this, "fld_Bond_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_Bond_costbase_percent_3{{this, "fld_Bond_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_Bond_expenses_percent_3{{this, "fld_Bond_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_Bond_gain_percent_3{{this, "fld_Bond_gain_percent_3"}, 0.0, 0};
    // Row 4: face value, maturity date as text, issuer, year of acquisition
    CFloatField fld_Bond_facevalue_4{{this, "fld_Bond_facevalue_4"}, 0.0, 0};
    CStringField fld_Bond_date_4{{this, "fld_Bond_date_4"}, 0, "", 10, kFieldFirstArchiveVersion};
    CStringField fld_Bond_issuer_4{{this, "fld_Bond_issuer_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_Bond_year_4{{this, "fld_Bond_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_Bond_disposition_4{{this, "fld_ws_Bond_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_Bond_costbase_4{{this, "fld_ws_Bond_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_Bond_expenses_4{{this, "fld_ws_Bond_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_Bond_gain_4{{this, "fld_ws_Bond_gain_4"}, 0.0, 0};
    CFloatField fld_Bond_disposition_percent_4{{this, "fld_Bond_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_Bond_costbase_percent_4{{this, "fld_Bond_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_Bond_expenses_percent_4{{this, "fld_Bond_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_Bond_gain_percent_4{{this, "fld_Bond_gain_percent_4"}, 0.0, 0};
    CFloatField fld_ws_Bond_percent{{this, "fld_ws_Bond_percent"}, 0.0, 0};
    CFloatField fld_1041{{this, "fld_1041"}, 0.0, 1041};
    CFloatField fld_1042{{this, "fld_1042"}, 0.0, 1042};

    // --- Section 5: real estate and depreciable property ---
    // Row 1: address or legal description, province (jurisdiction id, 0 none), year of acquisition
    CStringField fld_REDP_addr_1{{this, "fld_REDP_addr_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_REDP_prov_1{{this, "fld_REDP_prov_1"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_REDP_year_1{{this, "fld_REDP_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_REDP_disposition_1{{this, "fld_ws_REDP_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_REDP_costbase_1{{this, "fld_ws_REDP_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_REDP_expenses_1{{this, "fld_ws_REDP_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_REDP_gain_1{{this, "fld_ws_REDP_gain_1"}, 0.0, 0};
    CFloatField fld_REDP_disposition_percent_1{{this, "fld_REDP_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_REDP_costbase_percent_1{{this, "fld_REDP_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_REDP_expenses_percent_1{{this, "fld_REDP_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_REDP_gain_percent_1{{this, "fld_REDP_gain_percent_1"}, 0.0, 0};
    // Row 2: address or legal description, province (jurisdiction id, 0 none), year of acquisition
    CStringField fld_REDP_addr_2{{this, "fld_REDP_addr_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_REDP_prov_2{{this, "fld_REDP_prov_2"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_REDP_year_2{{this, "fld_REDP_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_REDP_disposition_2{{this, "fld_ws_REDP_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_REDP_costbase_2{{this, "fld_ws_REDP_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_REDP_expenses_2{{this, "fld_ws_REDP_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_REDP_gain_2{{this, "fld_ws_REDP_gain_2"}, 0.0, 0};
    CFloatField fld_REDP_disposition_percent_2{{this, "fld_REDP_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_REDP_costbase_percent_2{{this, "fld_REDP_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_REDP_expenses_percent_2{{this, "fld_REDP_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_REDP_gain_percent_2{{this, "fld_REDP_gain_percent_2"}, 0.0, 0};
    // Row 3: address or legal description, province (jurisdiction id, 0 none), year of acquisition
    CStringField fld_REDP_addr_3{{this, "fld_REDP_addr_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_REDP_prov_3{{this, "fld_REDP_prov_3"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_REDP_year_3{{this, "fld_REDP_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_REDP_disposition_3{{this, "fld_ws_REDP_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_REDP_costbase_3{{this, "fld_ws_REDP_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_REDP_expenses_3{{this, "fld_ws_REDP_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_REDP_gain_3{{this, "fld_ws_REDP_gain_3"}, 0.0, 0};
    CFloatField fld_REDP_disposition_percent_3{{this, "fld_REDP_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_REDP_costbase_percent_3{{this, "fld_REDP_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_REDP_expenses_percent_3{{this, "fld_REDP_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_REDP_gain_percent_3{{this, "fld_REDP_gain_percent_3"}, 0.0, 0};
    // Row 4: address or legal description, province (jurisdiction id, 0 none), year of acquisition
    CStringField fld_REDP_addr_4{{this, "fld_REDP_addr_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_REDP_prov_4{{this, "fld_REDP_prov_4"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_REDP_year_4{{this, "fld_REDP_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_REDP_disposition_4{{this, "fld_ws_REDP_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_REDP_costbase_4{{this, "fld_ws_REDP_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_REDP_expenses_4{{this, "fld_ws_REDP_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_REDP_gain_4{{this, "fld_ws_REDP_gain_4"}, 0.0, 0};
    CFloatField fld_REDP_disposition_percent_4{{this, "fld_REDP_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_REDP_costbase_percent_4{{this, "fld_REDP_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_REDP_expenses_percent_4{{this, "fld_REDP_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_REDP_gain_percent_4{{this, "fld_REDP_gain_percent_4"}, 0.0, 0};
    CFloatField fld_ws_REDP_percent{{this, "fld_ws_REDP_percent"}, 0.0, 0};
    CFloatField fld_1051{{this, "fld_1051"}, 0.0, 1051};
    CFloatField fld_1052{{this, "fld_1052"}, 0.0, 1052};

    // --- Section 6: personal-use property ---
    // Row 1: description, year of acquisition
    CStringField fld_PUP_desc_1{{this, "fld_PUP_desc_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_PUP_year_1{{this, "fld_PUP_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_PUP_disposition_1{{this, "fld_ws_PUP_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_PUP_costbase_1{{this, "fld_ws_PUP_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_PUP_expenses_1{{this, "fld_ws_PUP_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_PUP_gain_1{{this, "fld_ws_PUP_gain_1"}, 0.0, 0};
    CFloatField fld_PUP_disposition_percent_1{{this, "fld_PUP_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_PUP_costbase_percent_1{{this, "fld_PUP_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_PUP_expenses_percent_1{{this, "fld_PUP_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_PUP_gain_percent_1{{this, "fld_PUP_gain_percent_1"}, 0.0, 0};
    // Row 2: description, year of acquisition
    CStringField fld_PUP_desc_2{{this, "fld_PUP_desc_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_PUP_year_2{{this, "fld_PUP_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_PUP_disposition_2{{this, "fld_ws_PUP_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_PUP_costbase_2{{this, "fld_ws_PUP_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_PUP_expenses_2{{this, "fld_ws_PUP_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_PUP_gain_2{{this, "fld_ws_PUP_gain_2"}, 0.0, 0};
    CFloatField fld_PUP_disposition_percent_2{{this, "fld_PUP_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_PUP_costbase_percent_2{{this, "fld_PUP_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_PUP_expenses_percent_2{{this, "fld_PUP_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_PUP_gain_percent_2{{this, "fld_PUP_gain_percent_2"}, 0.0, 0};
    // Row 3: description, year of acquisition
    CStringField fld_PUP_desc_3{{this, "fld_PUP_desc_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_PUP_year_3{{this, "fld_PUP_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_PUP_disposition_3{{this, "fld_ws_PUP_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_PUP_costbase_3{{this, "fld_ws_PUP_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_PUP_expenses_3{{this, "fld_ws_PUP_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_PUP_gain_3{{this, "fld_ws_PUP_gain_3"}, 0.0, 0};
    CFloatField fld_PUP_disposition_percent_3{{this, "fld_PUP_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_PUP_costbase_percent_3{{this, "fld_PUP_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_PUP_expenses_percent_3{{this, "fld_PUP_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_PUP_gain_percent_3{{this, "fld_PUP_gain_percent_3"}, 0.0, 0};
    // Row 4: description, year of acquisition
    CStringField fld_PUP_desc_4{{this, "fld_PUP_desc_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_PUP_year_4{{this, "fld_PUP_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_PUP_disposition_4{{this, "fld_ws_PUP_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_PUP_costbase_4{{this, "fld_ws_PUP_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_PUP_expenses_4{{this, "fld_ws_PUP_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_PUP_gain_4{{this, "fld_ws_PUP_gain_4"}, 0.0, 0};
    CFloatField fld_PUP_disposition_percent_4{{this, "fld_PUP_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_PUP_costbase_percent_4{{this, "fld_PUP_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_PUP_expenses_percent_4{{this, "fld_PUP_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_PUP_gain_percent_4{{this, "fld_PUP_gain_percent_4"}, 0.0, 0};
    CPercentField fld_ws_PUP_percent{{this, "fld_ws_PUP_percent"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    // Proceeds and gain, neither below 0
    CFloatField fld_1061{{this, "fld_1061"}, false, 0.0, 1061, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_1062{{this, "fld_1062"}, false, 0.0, 1062, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 7: listed personal property ---
    // Row 1: description, year of acquisition
    CStringField fld_LPP_desc_1{{this, "fld_LPP_desc_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_LPP_year_1{{this, "fld_LPP_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_LPP_disposition_1{{this, "fld_ws_LPP_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_LPP_costbase_1{{this, "fld_ws_LPP_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_LPP_expenses_1{{this, "fld_ws_LPP_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_LPP_gain_1{{this, "fld_ws_LPP_gain_1"}, 0.0, 0};
    CFloatField fld_LPP_disposition_percent_1{{this, "fld_LPP_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_LPP_costbase_percent_1{{this, "fld_LPP_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_LPP_expenses_percent_1{{this, "fld_LPP_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_LPP_gain_percent_1{{this, "fld_LPP_gain_percent_1"}, 0.0, 0};
    // Row 2: description, year of acquisition
    CStringField fld_LPP_desc_2{{this, "fld_LPP_desc_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_LPP_year_2{{this, "fld_LPP_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_LPP_disposition_2{{this, "fld_ws_LPP_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_LPP_costbase_2{{this, "fld_ws_LPP_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_LPP_expenses_2{{this, "fld_ws_LPP_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_LPP_gain_2{{this, "fld_ws_LPP_gain_2"}, 0.0, 0};
    CFloatField fld_LPP_disposition_percent_2{{this, "fld_LPP_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_LPP_costbase_percent_2{{this, "fld_LPP_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_LPP_expenses_percent_2{{this, "fld_LPP_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_LPP_gain_percent_2{{this, "fld_LPP_gain_percent_2"}, 0.0, 0};
    // Row 3: description, year of acquisition
    CStringField fld_LPP_desc_3{{this, "fld_LPP_desc_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_LPP_year_3{{this, "fld_LPP_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_LPP_disposition_3{{this, "fld_ws_LPP_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_LPP_costbase_3{{this, "fld_ws_LPP_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_LPP_expenses_3{{this, "fld_ws_LPP_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_LPP_gain_3{{this, "fld_ws_LPP_gain_3"}, 0.0, 0};
    CFloatField fld_LPP_disposition_percent_3{{this, "fld_LPP_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_LPP_costbase_percent_3{{this, "fld_LPP_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_LPP_expenses_percent_3{{this, "fld_LPP_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_LPP_gain_percent_3{{this, "fld_LPP_gain_percent_3"}, 0.0, 0};
    // Row 4: description, year of acquisition
    CStringField fld_LPP_desc_4{{this, "fld_LPP_desc_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_LPP_year_4{{this, "fld_LPP_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_LPP_disposition_4{{this, "fld_ws_LPP_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_LPP_costbase_4{{this, "fld_ws_LPP_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_LPP_expenses_4{{this, "fld_ws_LPP_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_LPP_gain_4{{this, "fld_ws_LPP_gain_4"}, 0.0, 0};
    CFloatField fld_LPP_disposition_percent_4{{this, "fld_LPP_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_LPP_costbase_percent_4{{this, "fld_LPP_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_LPP_expenses_percent_4{{this, "fld_LPP_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_LPP_gain_percent_4{{this, "fld_LPP_gain_percent_4"}, 0.0, 0};
    CPercentField fld_ws_LPP_percent{{this, "fld_ws_LPP_percent"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_1071{{this, "fld_1071"}, false, 0.0, 1071, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Gain, never below 0
    CFloatField fld_1072{{this, "fld_1072"}, false, 0.0, 1072, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Listed-personal-property losses of other periods and years applied
    CFloatField fld_1080{{this, "fld_1080"}, 0.0, 1080};
    // Net gain from listed personal property: line 1072 less line 1080, never below 0
    CFloatField fld_after_1080{{this, "fld_after_1080"}, 0.0, 0};

    // --- Part 3: total capital gains (or losses) ---
    // Capital gains from T3 information slips (set by the recalculation)
    CFloatField fld_1100{{this, "fld_1100"}, 0.0, 1100};
    // Kept with the schedule; nothing reads or sets them
    CFloatField fld_1100_fromslips{{this, "fld_1100_fromslips"}, 0.0, 0};
    CFloatField fld_1100_other{{this, "fld_1100_other"}, 0.0, 0};
    // Capital gains from T5, T5013 and T4PS information slips (set by the recalculation)
    CFloatField fld_1101{{this, "fld_1101"}, 0.0, 1101};
    // Subtotal: the gains of sections 1 to 7 and the slips
    CFloatField fld_after_1101{{this, "fld_after_1101"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Capital loss from a reduction in business investment loss
    CFloatField fld_1130{{this, "fld_1130"}, 0.0, 1130};
    // Total before reserves
    CFloatField fld_AmtB4Reserve{{this, "fld_AmtB4Reserve"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Reserves from Schedule 2 (set by the recalculation)
    CFloatField fld_1170{{this, "fld_1170"}, 0.0, 1170};
    CFloatField fld_after_1170{{this, "fld_after_1170"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Gains on gifts eligible for the 0% inclusion rate, from Schedule 1A (set by the recalculation)
    CFloatField fld_ZeroIncRateAmt{{this, "fld_ZeroIncRateAmt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_b4_1191{{this, "fld_b4_1191"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Capital gains from gifts of other capital property
    CFloatField fld_1191{{this, "fld_1191"}, 0.0, 1191};
    // Capital losses transferred under subsection 164(6)
    CFloatField fld_1646{{this, "fld_1646"}, 0.0, 1646};
    // Capital gains (or losses): lines 1191 and 1646 added to the subtotal
    CFloatField fld_TotalCapGain{{this, "fld_TotalCapGain"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Capital gains (or losses) at the inclusion rate, and a copy of it
    CFloatField fld_ln22{{this, "fld_ln22"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_ln22_1{{this, "fld_ln22_1"}, 0.0, 0};

    // --- Section 8: non-qualified investments of TFSA, RRSP, RDSP and RESP trusts ---
    // Row 1: description, year of acquisition
    CStringField fld_NonQ_desc_1{{this, "fld_NonQ_desc_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_NonQ_year_1{{this, "fld_NonQ_year_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_NonQ_disposition_1{{this, "fld_ws_NonQ_disposition_1"}, 0.0, 0};
    CFloatField fld_ws_NonQ_costbase_1{{this, "fld_ws_NonQ_costbase_1"}, 0.0, 0};
    CFloatField fld_ws_NonQ_expenses_1{{this, "fld_ws_NonQ_expenses_1"}, 0.0, 0};
    CFloatField fld_ws_NonQ_gain_1{{this, "fld_ws_NonQ_gain_1"}, 0.0, 0};
    CFloatField fld_NonQ_disposition_percent_1{{this, "fld_NonQ_disposition_percent_1"}, 0.0, 0};
    CFloatField fld_NonQ_costbase_percent_1{{this, "fld_NonQ_costbase_percent_1"}, 0.0, 0};
    CFloatField fld_NonQ_expenses_percent_1{{this, "fld_NonQ_expenses_percent_1"}, 0.0, 0};
    CFloatField fld_NonQ_gain_percent_1{{this, "fld_NonQ_gain_percent_1"}, 0.0, 0};
    // Row 2: description, year of acquisition
    CStringField fld_NonQ_desc_2{{this, "fld_NonQ_desc_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_NonQ_year_2{{this, "fld_NonQ_year_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_NonQ_disposition_2{{this, "fld_ws_NonQ_disposition_2"}, 0.0, 0};
    CFloatField fld_ws_NonQ_costbase_2{{this, "fld_ws_NonQ_costbase_2"}, 0.0, 0};
    CFloatField fld_ws_NonQ_expenses_2{{this, "fld_ws_NonQ_expenses_2"}, 0.0, 0};
    CFloatField fld_ws_NonQ_gain_2{{this, "fld_ws_NonQ_gain_2"}, 0.0, 0};
    CFloatField fld_NonQ_disposition_percent_2{{this, "fld_NonQ_disposition_percent_2"}, 0.0, 0};
    CFloatField fld_NonQ_costbase_percent_2{{this, "fld_NonQ_costbase_percent_2"}, 0.0, 0};
    CFloatField fld_NonQ_expenses_percent_2{{this, "fld_NonQ_expenses_percent_2"}, 0.0, 0};
    CFloatField fld_NonQ_gain_percent_2{{this, "fld_NonQ_gain_percent_2"}, 0.0, 0};
    // Row 3: description, year of acquisition
    CStringField fld_NonQ_desc_3{{this, "fld_NonQ_desc_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_NonQ_year_3{{this, "fld_NonQ_year_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_NonQ_disposition_3{{this, "fld_ws_NonQ_disposition_3"}, 0.0, 0};
    CFloatField fld_ws_NonQ_costbase_3{{this, "fld_ws_NonQ_costbase_3"}, 0.0, 0};
    CFloatField fld_ws_NonQ_expenses_3{{this, "fld_ws_NonQ_expenses_3"}, 0.0, 0};
    CFloatField fld_ws_NonQ_gain_3{{this, "fld_ws_NonQ_gain_3"}, 0.0, 0};
    CFloatField fld_NonQ_disposition_percent_3{{this, "fld_NonQ_disposition_percent_3"}, 0.0, 0};
    CFloatField fld_NonQ_costbase_percent_3{{this, "fld_NonQ_costbase_percent_3"}, 0.0, 0};
    CFloatField fld_NonQ_expenses_percent_3{{this, "fld_NonQ_expenses_percent_3"}, 0.0, 0};
    CFloatField fld_NonQ_gain_percent_3{{this, "fld_NonQ_gain_percent_3"}, 0.0, 0};
    // Row 4: description, year of acquisition
    CStringField fld_NonQ_desc_4{{this, "fld_NonQ_desc_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_NonQ_year_4{{this, "fld_NonQ_year_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_ws_NonQ_disposition_4{{this, "fld_ws_NonQ_disposition_4"}, 0.0, 0};
    CFloatField fld_ws_NonQ_costbase_4{{this, "fld_ws_NonQ_costbase_4"}, 0.0, 0};
    CFloatField fld_ws_NonQ_expenses_4{{this, "fld_ws_NonQ_expenses_4"}, 0.0, 0};
    CFloatField fld_ws_NonQ_gain_4{{this, "fld_ws_NonQ_gain_4"}, 0.0, 0};
    CFloatField fld_NonQ_disposition_percent_4{{this, "fld_NonQ_disposition_percent_4"}, 0.0, 0};
    CFloatField fld_NonQ_costbase_percent_4{{this, "fld_NonQ_costbase_percent_4"}, 0.0, 0};
    CFloatField fld_NonQ_expenses_percent_4{{this, "fld_NonQ_expenses_percent_4"}, 0.0, 0};
    CFloatField fld_NonQ_gain_percent_4{{this, "fld_NonQ_gain_percent_4"}, 0.0, 0};
    // The trust's share; 0 in a new schedule, unlike the other seven
    CPercentField fld_ws_NonQ_percent{{this, "fld_ws_NonQ_percent"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_1091{{this, "fld_1091"}, false, 0.0, 1091, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Gain or loss, counted in full on line 1220
    CFloatField fld_1092{{this, "fld_1092"}, false, 0.0, 1092, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // Total taxable capital gains (or net capital losses)
    CFloatField fld_1220{{this, "fld_1220"}, false, 0.0, 1220, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

private:
    // The fields of one entry row of a section: the eight amount columns and, in sections 1 and
    // 3, the number of shares with its share.
    struct RowFields {
        CFloatField *disposition;
        CFloatField *costbase;
        CFloatField *expenses;
        CFloatField *gain;
        CFloatField *dispositionShare;
        CFloatField *costbaseShare;
        CFloatField *expensesShare;
        CFloatField *gainShare;
        CFloatField *number = nullptr;
        CFloatField *numberShare = nullptr;
    };
    // A section's share and its rows.
    struct SectionFields {
        CFloatField *share;
        std::vector<RowFields> rows;
    };
    enum Section { SmCorp, Farm, Shares, Bond, REDP, PUP, LPP, NonQ, SectionCount };

    void findSectionFields();
    // The rows of a section at its share; returns the sums of the scaled proceeds and of the
    // scaled gains, each of the stored rounded values.
    std::pair<double, double> calculateRows(Section section);

    std::array<SectionFields, SectionCount> m_sections;
    std::vector<StructForMoreS3EquityTransaction> m_moreEquityEntries;
};
