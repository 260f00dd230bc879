/*
 * Finds the prescribed rate of a capital cost allowance class by searching a constant table from
 * its start. The lookup on a plain double holds the rules, and the overload for a field's value
 * goes through it. The class 52 test shares the tolerance but does not consult the table. The
 * extra-row constructor stands apart from the lookups and gives its text and nine amounts the same
 * archive version.
 */
#include "statements/CcaClassTable.h"

#include <cmath>

namespace {

// Two class numbers closer than this name one class.
constexpr double kClassTolerance = 0.009;

CCAClassRate const *findClass(double classNumber)
{
    // The closest numbers in the table are 0.1 apart, far more than the tolerance, so no number
    // can match two rows: 10.1 misses class 10 by 0.1 and goes on to its own row.
    for (CCAClassRate const &row : CCAClassRateTable) {
        if (std::fabs(classNumber - row.classNumber) < kClassTolerance)
            return &row;
    }
    return nullptr;
}

CFloatField extraRowAmount(unsigned int firstVersion)
{
    return CFloatField(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, firstVersion);
}

} // namespace

// The rates of the Canada Revenue Agency's "Classes of depreciable property" in force for 2025.
CCAClassRate const CCAClassRateTable[] = {
    {1, 4},     {2, 6},     {3, 5},     {4, 6},     {5, 10},    {6, 10},    {7, 15},
    {8, 20},    {8.1, 33.33}, {9, 25},  {10, 30},   {10.1, 30}, {11, 35},   {12, 100},
    {13, 0},    {14, 0},    {14.1, 5},  {15, 0},    {16, 40},   {17, 8},    {18, 60},
    {19, 20},   {20, 0},    {21, 0},    {22, 50},   {23, 100},  {24, 0},    {25, 100},
    {26, 5},    {27, 0},    {28, 30},   {29, 0},    {30, 40},   {31, 5},    {32, 10},
    {33, 15},   {34, 0},    {35, 7},    {36, 0},    {37, 15},   {38, 30},   {39, 25},
    {40, 30},   {41, 25},   {42, 12},   {43, 30},   {43.1, 30}, {43.2, 50}, {44, 25},
    {45, 45},   {46, 30},   {47, 8},    {48, 15},   {49, 8},    {50, 55},   {51, 6},
    {52, 100},  {53, 50},   {54, 30},   {55, 40},   {56, 30},
};

bool LookupCCARate(double classNumber, bool keepEnteredRate, double &rate)
{
    if (keepEnteredRate)
        return false;
    CCAClassRate const *row = findClass(classNumber);
    const double tableRate = row ? row->rate : 0.0;
    // An unknown class and a class listed at 0 both end here, before the write, so with class 13 a
    // rate of 12.5 stays 12.5.
    if (std::fabs(tableRate) < kClassTolerance)
        return false;
    rate = tableRate;
    return true;
}

bool LookupCCARate(double classNumber, bool keepEnteredRate, FieldValue<double> &rate)
{
    // The lookup works on a copy, so the field's value is assigned only when a rate was found.
    double found = rate;
    if (!LookupCCARate(classNumber, keepEnteredRate, found))
        return false;
    rate = found;
    return true;
}

bool IsNotCCAClass52(double classNumber)
{
    return !(std::fabs(classNumber - 52) < kClassTolerance);
}

CCCAClassTable::CCCAClassTable(unsigned int firstVersion)
    : m_rowText(0, "", 10, firstVersion)
    , m_amounts{{extraRowAmount(firstVersion), extraRowAmount(firstVersion), extraRowAmount(firstVersion),
                 extraRowAmount(firstVersion), extraRowAmount(firstVersion), extraRowAmount(firstVersion),
                 extraRowAmount(firstVersion), extraRowAmount(firstVersion), extraRowAmount(firstVersion)}}
{
}

CCCAClassTable::~CCCAClassTable() = default;
