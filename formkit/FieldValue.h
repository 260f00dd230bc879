#pragma once

#include <cmath>
#include <type_traits>

class CField;

// The value of an amount, integer or flag field (m_value). It reads as the plain value; a store
// that changes it tells its field first (CField::noteChange), so that the recalculation learns
// what changed without copying every value (FieldChanges.h). A store of an equal value (for
// amounts: equal, or both not a number) is written all the same and counts as no change.
//
// The value belongs to its field: it cannot be copied on its own (copy the plain value), and a
// field's copy constructor gives the copy's value to the copy.
template <class T>
class FieldValue
{
public:
    FieldValue(CField *field, T value)
        : m_value(value)
        , m_field(field)
    {
    }
    FieldValue(FieldValue const &) = delete;

    // Stores the other field's value, not its owner.
    FieldValue &operator=(FieldValue const &other) { return *this = other.m_value; }
    inline FieldValue &operator=(T value);

    operator T() const { return m_value; }
    T value() const { return m_value; }

    FieldValue &operator+=(T step) { return *this = m_value + step; }
    FieldValue &operator-=(T step) { return *this = m_value - step; }
    FieldValue &operator*=(T factor) { return *this = m_value * factor; }
    FieldValue &operator/=(T divisor) { return *this = m_value / divisor; }
    FieldValue &operator++() { return *this = m_value + 1; }
    FieldValue &operator--() { return *this = m_value - 1; }
    T operator++(int)
    {
        T const old = m_value;
        *this = m_value + 1;
        return old;
    }
    T operator--(int)
    {
        T const old = m_value;
        *this = m_value - 1;
        return old;
    }

private:
    static bool same(T a, T b)
    {
        if constexpr (std::is_floating_point<T>::value)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    T m_value;
    CField *m_field;
};
