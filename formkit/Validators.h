#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <QChar>

// Checks of Canadian and United States identifiers and the small character
// classes they share. Every function is a pure test of its argument: it keeps
// no state and reports nothing but its result; the messages shown to the user
// belong to the callers.
//
// Texts handed in as `char const*` are tested byte by byte; a null text is
// refused. Functions that take a CString and need bytes use its UTF-8 form;
// those that walk it character by character see each character's Latin-1
// value (0 for a character above 255).

// ---- Character classes ----------------------------------------------------

FORMKIT_EXPORT bool IsDigitChar(char c);
FORMKIT_EXPORT bool isNumeric(char c);
FORMKIT_EXPORT bool isAlphabetic(char c);
FORMKIT_EXPORT bool Is26NormalChar(char c);
// ASCII letters and the seven signs "-_+$%<>".
FORMKIT_EXPORT bool IsAlphaChar(char c);
// Accented Latin-1 letters U+00C0 to U+00FF, except the ring and tilde forms
// of A and O (U+00C5, U+00D5, U+00E5, U+00F5).
FORMKIT_EXPORT bool isCharDiacritic(QChar c);

// ---- Whole texts -------------------------------------------------------------

// Not empty, and every byte a digit.
FORMKIT_EXPORT bool IsDigits(char const *text);
// Every character a digit; empty text passes. The width is not used.
FORMKIT_EXPORT bool CheckIsDigitStr(CString const &text, int width = 0);
// Every character "0"; empty text passes.
FORMKIT_EXPORT bool IsAllZeroString(CString text);
// The digits of the text in their order. The other arguments are not used.
FORMKIT_EXPORT CString GetNumStr(CString const &text, bool unusedFlag = false, int unusedWidth = 0);
// Appends every digit of the text to `digits` (which is not cleared first).
FORMKIT_EXPORT void GetPureDigitStr(CString const &text, CString &digits);

// ---- Check digits and identifiers -------------------------------------------

// An odd number of digits whose last is the Luhn check digit of the others.
FORMKIT_EXPORT bool CheckMod10(char const *digits);
// Social insurance number: an entry of `accepted` (a null-terminated list,
// compared without regard to case), else nine digits passing the Luhn test.
FORMKIT_EXPORT bool CheckSIN(char const *sin, char const **accepted);
FORMKIT_EXPORT bool CheckSIN(char const *sin);
// PIN of a net income stabilization account: 8 digits, the first 0, 1 or 2,
// the last the Luhn check digit of the first seven.
FORMKIT_EXPORT bool CheckNISAPIN(char const *pin);
// Business number with the RC program account, or "NR".
FORMKIT_EXPORT bool CheckBusiNum2(char const *number);
// GST/HST account: a program account number with program RT; the root's check
// digit is not tested.
FORMKIT_EXPORT bool CheckGSTAccountNumber(CString const &number);
// Partnership identifier: 9 digits passing the Luhn test, "RZ", 4 digits.
FORMKIT_EXPORT bool CheckPartnershipID(char const *id);
// Trust account number: "T", "t" or "A" and eight digits, or an entry of
// `accepted`.
FORMKIT_EXPORT bool CheckTrustNumber(char const *number, char const **accepted = nullptr);
// Tax shelter number: "TS" in either case and six digits.
FORMKIT_EXPORT bool CheckTaxShelterNumber(CString const &number);
// Nine digits, no check digit.
FORMKIT_EXPORT bool CheckPartnershipIDOrFileID(CString const &number);
FORMKIT_EXPORT bool CheckPartnershipNumber(CString const &number);
// Research field code: 7 characters, each a digit or ".".
FORMKIT_EXPORT bool CheckSREDFieldCode(char const *code);
// The first 8 bytes are digits (no calendar check).
FORMKIT_EXPORT bool CheckDate(char const *yyyymmdd);
// Three capital ASCII letters.
FORMKIT_EXPORT bool CheckCountryCode(char const *code);
// A6A6A6 or A6A 6A6 / A6A-6A6 (letters in either case); bytes after the
// seventh are ignored.
FORMKIT_EXPORT bool CheckCAPostCode(char const *code);
// 5, 9 or 10 bytes, each a digit or "-".
FORMKIT_EXPORT bool CheckUSPostCode(char const *code);

// ---- Raw postal codes --------------------------------------------------------

// Up to six letters and digits picked alternately (letter first) from the
// text, in capitals: "k1a-0b1 Ottawa" gives "K1A0B1".
FORMKIT_EXPORT CString GetCARawPostcode(CString const &text);
FORMKIT_EXPORT CString GetRawPostcode(CString const &text);
// The trimmed text cut to its first 5 characters.
FORMKIT_EXPORT CString GetUSRawPostcode(CString const &text);

// ---- Identifiers as stored ---------------------------------------------------

// A Canadian postal code in the form the return stores and files: "m5h2n2", "M5H-2N2" and
// " m5h 2n2 " give "M5H 2N2". Any other text (a US ZIP code, text that is no postal code) comes
// back as it is.
FORMKIT_EXPORT CString StoredPostalCode(CString const &text);
// A trust account number as stored and filed: "t12345678" and " T12345678 " give "T12345678". Any
// other text comes back as it is.
FORMKIT_EXPORT CString StoredTrustNumber(CString const &text);
