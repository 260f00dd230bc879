#pragma once

#include "fedforms_global.h"

class BaseTaxPage;
class CStringField;
class StringLineEdit;

// The industry code edit of a statement's first page. Its input mask "999999" ends an edit only
// for all six digits, so a shorter code would never reach the statement: from here on, leaving the
// edit with such a code (one to five digits, or none) stores it, trimmed, and asks for the
// recalculation once, unless it is what the statement holds already. The statement's validation
// then names the incomplete code. Called from the page's AssociateFormData, after the binding.
FEDFORMS_EXPORT void storeIncompleteIndustryCode(BaseTaxPage &page, StringLineEdit *edit, CStringField &code);
