#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

// The summary of a return (form 22, "Summary"): the result of the return (taxes, net and taxable
// income and two percentages, page 1) and the preparer's invoice for preparing it (an invoice
// number, eight fee lines, the sales tax on the fee and the total, page 2), with identification,
// filing-status, preparer and time fields that are stored with the return and otherwise left
// alone.
//
// Every return holds one: the recalculation creates it when it is missing and calculates it last,
// the writer puts it first in the file, the roll-forward keeps it unchanged. The return tree opens
// it from its "Result" entry, not among the forms. It files nothing and checks nothing.
class FEDFORMS_EXPORT TaxData_T1KSNew : public CTaxDataBase01
{
    Q_OBJECT

public:
    explicit TaxData_T1KSNew(ENUMTYPE_FORM form = FORM_SUMMARY);
    ~TaxData_T1KSNew() override;

    // Page 1, the result summary, and page 2, the invoice; returns 1.
    // Its two pages, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // True: the summary always goes into the next year's return, unchanged.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // When storing, stamps fld_DateOfSavingFile with today's date first (the program's "now").
    void Serialize(unsigned int version, CString const &key, MyDataStream &ar) override;
    // No message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // True: the summary's line codes never reach the filing.
    bool shouldSkipWriteNetfile() override;

    // The two percentages (unrounded, 0 for a divisor below 0.009 in magnitude), the fee tax when
    // a rate of 0.009 or more is given (unrounded; else the fee tax typed stays), the subtotal and
    // the total (in cents); returns 0.
    int Calculate();

    // Whether the fee tax is the one the preparer types: no rate (below 0.009 in magnitude) is
    // given, so Calculate leaves it alone.
    bool feeTaxIsTyped() const;

    static constexpr int kInvoiceLines = 8;
    // Invoice line 1..8: its amount and its "Tax N/A" switch.
    CFloatField &itemAmount(int line);
    CBoolField &itemNoTax(int line);

    // The trust's business name, telephone, addresses, authorized person, language and e-filing
    // number: stored with the return; no page shows them and nothing sets them.
    CStringField fld_BusiName{{this, "fld_BusiName"}, "", 200};
    CStringField fld_Phone{{this, "fld_Phone"}, "", 16};
    CStringField fld_AuditLegalTxt{{this, "fld_AuditLegalTxt"}, "", 160};
    CStringField fld_AddrForPrint{{this, "fld_AddrForPrint"}, "", 160};
    CStringField fld_Addr{{this, "fld_Addr"}, "", 80};
    CStringField fld_Careof{{this, "fld_Careof"}, "", 80};
    CStringField fld_LargerPOBox{{this, "fld_LargerPOBox"}, "", 80};
    CStringField fld_LargerCity{{this, "fld_LargerCity"}, "", 80};
    CStringField fld_Province{{this, "fld_Province"}, "", 40};
    CStringField fld_PostCode{{this, "fld_PostCode"}, "", 8};
    CStringField fld_AuthPerson{{this, "fld_AuthPerson"}, "", 100};
    CIntField fld_nLanguage{{this, "fld_nLanguage"}, -1, FIELD_ATTR_NONE};
    CStringField fld_EFileNumber{{this, "fld_EFileNumber"}, "", 20};
    CStringField fld_EFileConfirmation{{this, "fld_EFileConfirmation"}, "", 40};
    // The day the return was last written to a file (set by Serialize).
    CDateField fld_DateOfSavingFile{{this, "fld_DateOfSavingFile"}, 0, FIELD_ATTR_NONE};
    // Filing statuses, confirmation codes and filing dates: stored only.
    CIntField fld_FileStatus{{this, "fld_FileStatus"}, -1, FIELD_ATTR_NONE};
    CStringField fld_ConfirmCode{{this, "fld_ConfirmCode"}, "", 80};
    CStringField fld_FileDate{{this, "fld_FileDate"}, "", 80};
    CIntField fld_AT1FileStatus{{this, "fld_AT1FileStatus"}, -1, FIELD_ATTR_NONE};
    CStringField fld_AT1ConfirmCode{{this, "fld_AT1ConfirmCode"}, "", 80};
    CStringField fld_AT1FileDate{{this, "fld_AT1FileDate"}, "", 80};
    // Page 1, the result summary; negative amounts are kept.
    CFloatField fld_BusinessLimit{{this, "fld_BusinessLimit"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_fedtax{{this, "fld_fedtax"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_400{{this, "fld_400"}, 0.0, 400, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_provtax{{this, "fld_provtax"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_700{{this, "fld_700"}, 0.0, 700, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_totaltax{{this, "fld_totaltax"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_712{{this, "fld_712"}, 0.0, 712, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Provincial tax as a percentage of total tax (set by Calculate, unrounded)
    CPercentField fld_PcntProvTax{{this, "fld_PcntProvTax"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_netincome{{this, "fld_netincome"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_taxincome{{this, "fld_taxincome"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Total tax as a percentage of taxable income (set by Calculate, unrounded)
    CPercentField fld_PcntTaxInc{{this, "fld_PcntTaxInc"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    // Refunds, balances, rates and time counts: stored only.
    CFloatField fld_432{{this, "fld_432"}, 0.0, 432};
    CFloatField fld_Refund{{this, "fld_Refund"}, 0.0, 484};
    CFloatField fld_Balance{{this, "fld_Balance"}, 0.0, 485};
    CFloatField fld_taxrate{{this, "fld_taxrate"}, 0.0, 0};
    CFloatField fld_AT1Refund{{this, "fld_AT1Refund"}, 0.0, 484};
    CFloatField fld_AT1Balance{{this, "fld_AT1Balance"}, 0.0, 485};
    CFloatField fld_AT1taxrate{{this, "fld_AT1taxrate"}, 0.0, 0};
    CFloatField fld_time01{{this, "fld_time01"}, 0.0, 0};
    CFloatField fld_time02{{this, "fld_time02"}, 0.0, 0};
    // The preparer's name, telephone and address, and the switch of the time counts: stored only.
    CStringField fld_profname{{this, "fld_profname"}, "", 160};
    CStringField fld_profphone{{this, "fld_profphone"}, "", 20};
    CStringField fld_profaddr1{{this, "fld_profaddr1"}, "", 80};
    CStringField fld_profaddr2{{this, "fld_profaddr2"}, "", 80};
    CStringField fld_profaddr3{{this, "fld_profaddr3"}, "", 80};
    CBoolField fld_bStartTimer{{this, "fld_bStartTimer"}, 0, 0};
    // Page 2, the invoice: its number; line 1, the preparation fee (fixed caption), and lines 2
    // to 8 with their descriptions; each line's "Tax N/A" switch keeps it out of the fee tax.
    CStringField fld_InvNumber{{this, "fld_InvNumber"}, "", 20};
    CBoolField fld_item_notax_1{{this, "fld_item_notax_1"}, 0, 0};
    CFloatField fld_item_1{{this, "fld_item_1"}, 0.0, 0};
    CStringField fld_item_spec_2{{this, "fld_item_spec_2"}, "", 80};
    CBoolField fld_item_notax_2{{this, "fld_item_notax_2"}, 0, 0};
    CFloatField fld_item_2{{this, "fld_item_2"}, 0.0, 0};
    CStringField fld_item_spec_3{{this, "fld_item_spec_3"}, "", 80};
    CBoolField fld_item_notax_3{{this, "fld_item_notax_3"}, 0, 0};
    CFloatField fld_item_3{{this, "fld_item_3"}, 0.0, 0};
    CStringField fld_item_spec_4{{this, "fld_item_spec_4"}, "", 80};
    CBoolField fld_item_notax_4{{this, "fld_item_notax_4"}, 0, 0};
    CFloatField fld_item_4{{this, "fld_item_4"}, 0.0, 0};
    CStringField fld_item_spec_5{{this, "fld_item_spec_5"}, "", 80};
    CBoolField fld_item_notax_5{{this, "fld_item_notax_5"}, 0, 0};
    CFloatField fld_item_5{{this, "fld_item_5"}, 0.0, 0};
    CStringField fld_item_spec_6{{this, "fld_item_spec_6"}, "", 80};
    CBoolField fld_item_notax_6{{this, "fld_item_notax_6"}, 0, 0};
    CFloatField fld_item_6{{this, "fld_item_6"}, 0.0, 0};
    CStringField fld_item_spec_7{{this, "fld_item_spec_7"}, "", 80};
    CBoolField fld_item_notax_7{{this, "fld_item_notax_7"}, 0, 0};
    CFloatField fld_item_7{{this, "fld_item_7"}, 0.0, 0};
    CStringField fld_item_spec_8{{this, "fld_item_spec_8"}, "", 80};
    CBoolField fld_item_notax_8{{this, "fld_item_notax_8"}, 0, 0};
    CFloatField fld_item_8{{this, "fld_item_8"}, 0.0, 0};
    // The subtotal of the eight lines, the sales-tax rate in percent, the tax on the fee and the
    // total amount.
    CFloatField fld_sub_total{{this, "fld_sub_total"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CPercentField fld_tax_rate{{this, "fld_tax_rate"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_fee_tax{{this, "fld_fee_tax"}, 0.0, 0};
    CFloatField fld_fee_total{{this, "fld_fee_total"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
};
