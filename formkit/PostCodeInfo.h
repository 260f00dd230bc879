#pragma once

#include "CodeTables.h"
#include "MemoryBlock.h"
#include "formkit_global.h"

// Jurisdiction ids of Global_Provs_Info: 1 to 13 are the Canadian provinces
// and territories, 18 to 76 the United States.
FORMKIT_EXPORT bool isCanProv(int jurisdiction);
FORMKIT_EXPORT bool isUsaState(int jurisdiction);

// The province or territory of a Canadian postal code, from the list of
// forward sortation areas (the first three characters of a code) compiled into
// formkit as ":/misc/res/postcode.txt". The list is a series of sections, each
// opened by the province code in square brackets ("[AB]") and followed by that
// province's areas.
//
// One instance serves the whole process; it loads the list at its first
// lookup and keeps it until the library unloads.
class FORMKIT_EXPORT CPostCodeInfo
{
public:
    CPostCodeInfo();
    virtual ~CPostCodeInfo();

    CPostCodeInfo(CPostCodeInfo const &) = delete;
    CPostCodeInfo &operator=(CPostCodeInfo const &) = delete;

    static CPostCodeInfo *GetInstance();

    // Loads the list once. A failed load leaves the instance unloaded, so the
    // next lookup tries again (and, meanwhile, finds nothing).
    void init();

    // The province id (1 to 13) of a postal code, or 0. The first three bytes
    // are looked up exactly as given: capitals, no space removed. An area
    // listed under two provinces (K1A) gives the later section's province.
    int ProvFromPostCode(char const *code);
    bool IsPostCodeFromProv(char const *code, ENUMTYPE_PROVINCE province);
    // True when the code's area (its first three bytes, as for ProvFromPostCode) is listed under
    // the province, also when it is listed under another one as well (K1A under Ontario and
    // Quebec).
    bool IsListedUnderProv(char const *code, int province);

    static CPostCodeInfo s_PostCodeInfo;

private:
    // The id of the section whose header lies before the position and closest to it.
    int sectionAt(int position) const;
    // Calls the visitor with the province of every listing of the code's area, in list order,
    // until it returns true; false when the list holds no such area or cannot be loaded.
    template <class Visitor>
    bool visitListings(char const *code, Visitor visitor);

    static constexpr int kNoPosition = -1;
    static constexpr int kSectionSlots = LAST_PROVINCE + 1;

    bool m_loaded;
    CMemoryBlock m_text;
    // Entry i (1 to 13) is the position of the header of province i in m_text.
    int m_sectionPositions[kSectionSlots];
};
