#pragma once

#include "fedforms_global.h"

#include "Fields.h"

#include <array>

// The capital cost allowance classes and their prescribed rates, shared by the business,
// farming, fishing and rental statements.

// One class: its number (a decimal such as 10.1) and its rate in percent. A rate of 0 marks a
// class whose allowance is no fixed percentage (13, 14, 15, ...): its rate is the one the user
// enters.
struct CCAClassRate {
    double classNumber;
    double rate;
};

constexpr int kCCAClassRateCount = 61;

// In ascending class order. Numbers with a decimal part (8.1, 10.1, 14.1, 43.1, 43.2) are classes
// of their own, not neighbours of the whole numbers.
extern FEDFORMS_EXPORT CCAClassRate const CCAClassRateTable[kCCAClassRateCount];

// Puts the rate of the class into `rate` and returns true. Returns false and leaves `rate` as it
// is when `keepEnteredRate` is set, when no class lies within 0.009 of the number, or when the
// class has no fixed rate.
FEDFORMS_EXPORT bool LookupCCARate(double classNumber, bool keepEnteredRate, double &rate);
// The same into a field's value.
FEDFORMS_EXPORT bool LookupCCARate(double classNumber, bool keepEnteredRate, FieldValue<double> &rate);

// False for class 52 (within 0.009), true for every other number: the half-year rule applies to
// every class but 52.
FEDFORMS_EXPORT bool IsNotCCAClass52(double classNumber);

// One extra CCA row of the business statement beyond its eighteen class rows. Only the number of
// such rows is stored with a statement; a row keeps its construction values for its whole life.
class FEDFORMS_EXPORT CCCAClassTable
{
public:
    static constexpr int kAmounts = 9;

    explicit CCCAClassTable(unsigned int firstVersion);
    virtual ~CCCAClassTable();

    CCCAClassTable(CCCAClassTable const &) = default;
    CCCAClassTable &operator=(CCCAClassTable const &) = default;

    CStringField m_rowText;
    std::array<CFloatField, kAmounts> m_amounts;
};
