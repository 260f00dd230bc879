/*
 * Finds the province of a Canadian postal code by searching the text of a bundled list. The first
 * lookup calls init(), which loads the text and records where each province's section header
 * starts. visitListings then goes through the occurrences of the code's three-character area, and
 * sectionAt turns each position into a province. ProvFromPostCode and IsListedUnderProv differ in
 * their visitor: one keeps the last listing, the other stops at the first match.
 */
#include "PostCodeInfo.h"

#include "Validators.h"

#include <cstring>

namespace {

const char kPostCodeResource[] = ":/misc/res/postcode.txt";
constexpr int kAreaLength = 3;

// A forward sortation area is a capital letter, a digit and a capital letter.
// Anything else could only match the section headers or the separators
// between the areas, never an area itself.
bool isAreaShape(char const *key)
{
    return key[0] >= 'A' && key[0] <= 'Z' && IsDigitChar(key[1]) && key[2] >= 'A' && key[2] <= 'Z';
}

} // namespace

bool isCanProv(int jurisdiction)
{
    return jurisdiction >= PROV_AB && jurisdiction <= PROV_YT;
}

bool isUsaState(int jurisdiction)
{
    return jurisdiction >= 18 && jurisdiction <= 76;
}

CPostCodeInfo CPostCodeInfo::s_PostCodeInfo;

CPostCodeInfo::CPostCodeInfo() : m_loaded(false)
{
    for (int &position : m_sectionPositions)
        position = kNoPosition;
}

CPostCodeInfo::~CPostCodeInfo() = default;

CPostCodeInfo *CPostCodeInfo::GetInstance()
{
    return &s_PostCodeInfo;
}

void CPostCodeInfo::init()
{
    if (m_loaded)
        return;
    if (m_text.LoadFile(kPostCodeResource) != 0)
        return;
    for (int province = PROV_AB; province <= PROV_YT; ++province) {
        const QByteArray header = QStringLiteral("[%1]")
                                      .arg(QString::fromLatin1(Global_Provs_Info[province].code))
                                      .toLatin1();
        int position = 0;
        // SearchString leaves the position just past the match, so the header's length is taken
        // off to get its start. A header that is not found keeps kNoPosition, and sectionAt passes
        // over it.
        if (m_text.SearchString(header.constData(), position, false))
            m_sectionPositions[province] = position - header.size();
    }
    m_loaded = true;
}

int CPostCodeInfo::sectionAt(int position) const
{
    int found = 0;
    int foundAt = kNoPosition;
    for (int province = PROV_AB; province <= PROV_YT; ++province) {
        const int header = m_sectionPositions[province];
        // With headers at 0 and 500, position 620 belongs to the second: the greatest header
        // position below it wins, whatever order the sections stand in.
        if (header != kNoPosition && header < position && header > foundAt) {
            found = province;
            foundAt = header;
        }
    }
    return found;
}

template <class Visitor>
bool CPostCodeInfo::visitListings(char const *code, Visitor visitor)
{
    // Three characters are read below, so a shorter code is turned away first.
    if (!code || std::strlen(code) <= 2)
        return false;
    init();
    if (!m_loaded)
        return false;
    const char key[kAreaLength + 1] = {code[0], code[1], code[2], '\0'};
    if (!isAreaShape(key))
        return false;
    int position = 0;
    while (m_text.SearchString(key, position, false)) {
        if (visitor(sectionAt(position - kAreaLength)))
            return true;
    }
    return false;
}

int CPostCodeInfo::ProvFromPostCode(char const *code)
{
    int province = 0;
    visitListings(code, [&province](int listedUnder) {
        province = listedUnder;
        // Returning false keeps the walk going, so a later listing overwrites an earlier one.
        return false;
    });
    return province;
}

bool CPostCodeInfo::IsPostCodeFromProv(char const *code, ENUMTYPE_PROVINCE province)
{
    return ProvFromPostCode(code) == province;
}

bool CPostCodeInfo::IsListedUnderProv(char const *code, int province)
{
    return visitListings(code, [province](int listedUnder) { return listedUnder == province; });
}
