#pragma once

#include "CodeTables.h"

class CTaxData_Form;
class TaxData_TaxNote;

// The factories of the return document. Each creates its object with new; the caller (the
// document) owns it and deletes it through the virtual destructor. A form or slip of a type whose
// class is not part of this build gives null, and the caller skips it.

// A federal form, a schedule or a main form of a return kind. Provincial forms are made by the
// manager of their province (T2AllProvTaxMgr::NewFormData), never here.
CTaxData_Form *NewFederalFormData(ENUMTYPE_FORM formId);

// A received slip (origin 1) or an issued slip (types 1000 and 1002, which keep origin 3 whatever
// is passed).
CTaxData_Form *NewSlipData(ENUMTYPE_SLIP slipType, int origin);

// Whether the preparer enters a received slip of the type on a page of its own, so that Add Slip
// offers it. Plain-text documents and T4NR slips have no page: they come only with a return file
// (and are read, written, copied and rolled forward like the others).
bool ReceivedSlipHasPage(ENUMTYPE_SLIP slipType);

// An empty tax note.
TaxData_TaxNote *NewTaxNoteData();
