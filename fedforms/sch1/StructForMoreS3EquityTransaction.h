#pragma once

#include "fedforms_global.h"

#include "Fields.h"

#include <array>
#include <utility>

class MyDataStream;

// One extra share entry of section 3 of Schedule 1 (mutual fund units and other shares), a
// disposition beyond the section's eleven rows. Schedule 1 owns a list of them and stores them in
// the return file right after its form body, each member in its fixed width: 132 bytes an entry
// (92 in archives older than version 65858, which lack the five share-scaled amounts).
//
// The fields carry no name and belong to no field list: they never reach the form body, a page
// binding or the netfile lines. The user gives the number, name, year, proceeds, cost base and
// outlays; the calculation sets the gain and the share-scaled amounts. No correction runs on an
// entry, so every amount keeps what it is given.
struct FEDFORMS_EXPORT StructForMoreS3EquityTransaction {
    // First archive version of the share-scaled amounts.
    static constexpr unsigned int kShareScaledVersion = 65858;
    // Bytes of an entry in the archive of the given version.
    static int archiveBytes(unsigned int version);

    // Number of shares or units
    CFloatField fld_num{0.0, 0};
    // The number times the section's share
    CFloatField fld_num_percent{0.0, 0, true, kShareScaledVersion, FIELD_ATTR_NONE};
    // Name of the shares or fund (40 bytes in the archive)
    CStringField fld_name{"", 40};
    // Year of acquisition (12 bytes in the archive)
    CStringField fld_year{"", 12};
    // Proceeds of disposition (selling price)
    CFloatField fld_disposition{0.0, 0};
    // Adjusted cost base (buying price)
    CFloatField fld_costbase{0.0, 0};
    // Outlays and expenses (commission)
    CFloatField fld_expenses{0.0, 0};
    // Gain or loss: proceeds less cost base less outlays
    CFloatField fld_gain{0.0, 0};
    // The trust's share of the proceeds, the cost base, the outlays and the gain or loss
    CFloatField fld_disposition_percent{0.0, 0, true, kShareScaledVersion, FIELD_ATTR_NONE};
    CFloatField fld_costbase_percent{0.0, 0, true, kShareScaledVersion, FIELD_ATTR_NONE};
    CFloatField fld_expenses_percent{0.0, 0, true, kShareScaledVersion, FIELD_ATTR_NONE};
    CFloatField fld_gain_percent{0.0, 0, true, kShareScaledVersion, FIELD_ATTR_NONE};

    // The twelve members with their names, in archive order.
    std::array<std::pair<char const *, CField *>, 12> members();

    // Copies the values of the other entry's twelve members, amounts unrounded.
    StructForMoreS3EquityTransaction &copyEntryValues(StructForMoreS3EquityTransaction const &other);
    // True when a member differs: amounts 0.009 or more apart, texts not equal character for
    // character (letter case counts).
    bool entryValuesDiffer(StructForMoreS3EquityTransaction const &other) const;
    // Stores or loads the twelve members in order, each within its archive window.
    void serializeEntry(unsigned int version, MyDataStream &ar);
    // The bytes serializeEntry moves in the archive of the version when each member has a fixed
    // width there, as every member has unless the long text form covers the name or the year;
    // -1 otherwise. The entries of a schedule then go to and from the archive as one block.
    int fixedArchiveBytes(unsigned int version);
    // The bytes serializeEntry writes, into fixedArchiveBytes(version) bytes, and the values it
    // reads from them; only for a version in which that is not -1.
    void writeArchive(unsigned int version, char *out);
    void readArchive(unsigned int version, char const *in);
    // The gain and the amounts scaled by the section's share (in percent), each stored rounded to
    // cents; the scaled gain is the difference of the rounded scaled amounts.
    void calculateRow(double sharePercent);
};
