#pragma once

#include "formkit_global.h"

#include <QtGlobal>

#include <vector>

class CField;

// What the recalculation learns of the changes to fields without copying their values. Every store
// that changes the value of an amount, integer or flag field (FieldValue) counts once; for a field
// listed in a form that took its fields in (CTaxData_Form::takeInFields), it also stamps that form
// with the count and, while a round of the recalculation is open, notes the field's value before
// its first change in the round. Fields change on the program's one thread only.
namespace FieldChanges {

// The stores so far that changed a value; 1 before the first.
FORMKIT_EXPORT quint64 count();

// Whether the recalculation skips what the changes show to be needless (the correction of forms
// that did not change, the refill of issued slips from unchanged sources) and ends its rounds by
// the changes noted. Off, every step runs in full and each round compares every value, as a check
// of the shortcuts. On unless set.
FORMKIT_EXPORT bool shortcutsEnabled();
FORMKIT_EXPORT void setShortcutsEnabled(bool enabled);

// The changes of one round at a time: the value each listed field held before its first change in
// the round. It notes only while open, and at most one is open at a time; its memory is kept from
// round to round.
class FORMKIT_EXPORT RoundJournal
{
public:
    RoundJournal() = default;
    ~RoundJournal();
    RoundJournal(RoundJournal const &) = delete;
    RoundJournal &operator=(RoundJournal const &) = delete;

    // Keeps the journal open while it lives.
    class Opened
    {
    public:
        explicit Opened(RoundJournal &journal);
        ~Opened();
        Opened(Opened const &) = delete;
        Opened &operator=(Opened const &) = delete;
    };

    // Starts a round: the changes noted so far are forgotten.
    void beginRound();
    // True when every listed field changed in the round holds its value from before the round
    // again (two amounts that are not numbers are equal) and no form that took its fields in was
    // deleted in the round.
    bool roundChangedNothing() const;

    // Called for a listed field's first change in the round.
    void note(CField *field, double before) { m_entries.push_back({field, before}); }

private:
    struct Entry {
        CField *field;
        double before;
    };
    std::vector<Entry> m_entries;
    quint64 m_formsGoneAtStart = 0;
};

// Told by a form that took its fields in when it is deleted.
FORMKIT_EXPORT void noteListedFormGone();

} // namespace FieldChanges
