#include "FieldChanges.h"

#include "Field.h"
#include "FieldBool.h"
#include "FieldFloat.h"
#include "FieldInt.h"
#include "TaxDataForm.h"

#include <cmath>

namespace FieldChanges {

namespace {

quint64 s_count = 1;
quint64 s_formsGone = 0;
bool s_shortcuts = true;
RoundJournal *s_journal = nullptr;
// Rounds are numbered over the whole run, so that a field's mark of an earlier round never
// matches the current one.
unsigned s_round = 1;

// The value of an amount, integer or flag field as the journal keeps it.
double valueOf(CField const &field)
{
    switch (field.getFieldType()) {
    case FIELD_TYPE_FLOAT:
        return static_cast<CFloatField const &>(field).m_value;
    case FIELD_TYPE_INT:
        return static_cast<CIntField const &>(field).m_value;
    case FIELD_TYPE_BOOL:
        return static_cast<CBoolField const &>(field).m_value;
    default:
        return 0.0;
    }
}

} // namespace

quint64 count()
{
    return s_count;
}

bool shortcutsEnabled()
{
    return s_shortcuts;
}

void setShortcutsEnabled(bool enabled)
{
    s_shortcuts = enabled;
}

void noteListedFormGone()
{
    ++s_formsGone;
}

RoundJournal::~RoundJournal()
{
    if (s_journal == this)
        s_journal = nullptr;
}

RoundJournal::Opened::Opened(RoundJournal &journal)
{
    Q_ASSERT(!s_journal);
    s_journal = &journal;
}

RoundJournal::Opened::~Opened()
{
    s_journal = nullptr;
}

void RoundJournal::beginRound()
{
    m_entries.clear();
    m_formsGoneAtStart = s_formsGone;
    ++s_round;
}

bool RoundJournal::roundChangedNothing() const
{
    // A form deleted in the round may have taken noted fields with it.
    if (s_formsGone != m_formsGoneAtStart)
        return false;
    for (Entry const &entry : m_entries) {
        double const now = valueOf(*entry.field);
        if (!(now == entry.before || (std::isnan(now) && std::isnan(entry.before))))
            return false;
    }
    return true;
}

} // namespace FieldChanges

void CField::noteChange(double before)
{
    using namespace FieldChanges;
    ++s_count;
    if (!m_listing.form)
        return;
    m_listing.form->noteFieldChange(s_count);
    if (m_listing.corrects && !m_listing.awaitsCorrection) {
        m_listing.awaitsCorrection = true;
        m_listing.form->noteAmountToCorrect(this);
    }
    if (s_journal && m_listing.notedInRound != s_round) {
        m_listing.notedInRound = s_round;
        s_journal->note(this, before);
    }
}

void CField::noteMarked()
{
    if (m_listing.form)
        m_listing.form->noteMarkedField(this);
}
