/*
 * Decides whether a NAICS industry code is acceptable, looking first in a table built into the
 * program and then in a longer list kept as a resource. The list is read lazily: the first
 * well-formed code that the table lacks triggers the reading, and the codes stay in memory for the
 * later calls. The set of codes and its flag are shared by the whole process, and CheckNAICS alone
 * changes them. The accessors expose the table and the flag without causing a load, so they can be
 * called in any order.
 */
#include "t3ret/CheckNAICS.h"

#include "CString.h"
#include "StringHelpers.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// Counted in chars without the terminating null, as strlen counts. It has strlen's own type,
// size_t, so the comparison mixes no signed and unsigned values.
constexpr size_t kCodeLength = 6;
// The leading ":/" makes this a Qt resource path, not a path on disk. The list has to be
// registered under exactly this name, so moving or renaming it means changing the resource entry
// and this constant together.
const char *const kNAICSResource = ":/misc/res/NAICS-2022.txt";

// Codes accepted whether or not the 2022 list has them; many are earlier editions' codes that
// returns still carry.
const NAICSCodeRow kBuiltInRows[] = {
    {"541310", "Architectural services"},
    {"541215", "Bookkeeping, payroll and related services"},
    {"541350", "Building inspection services"},
    {"541110", "Offices of lawyers"},
    {"541120", "Offices of notaries"},
    {"541190", "Other legal services"},
    {"541212", "Offices of accountants"},
    {"541213", "Tax preparation services"},
    {"541320", "Landscape architectural services"},
    {"541330", "Engineering services"},
    {"541340", "Drafting services"},
    {"541360", "Geophysical surveying and mapping services"},
    {"541370", "Surveying and mapping (except geophysical) services"},
    {"541380", "Testing laboratories"},
    {"541410", "Interior design services"},
    {"541420", "Industrial design services"},
    {"541430", "Graphic design services"},
    {"541490", "Other specialized design services"},
    {"541514", "Computer systems design and related services (except video game design and development)"},
    {"541515", "Video game design and development services"},
    {"541611", "Administrative management and general management consulting services"},
    {"541612", "Human resources consulting services"},
    {"541619", "Other management consulting services"},
    {"541620", "Environmental consulting services"},
    {"541690", "Other scientific and technical consulting services"},
    {"541710", "Research and development in the physical, engineering and life sciences"},
    {"541720", "Research and development in the social sciences and humanities"},
    {"541810", "Advertising agencies"},
    {"541820", "Public relations services"},
    {"541830", "Media buying agencies"},
    {"541840", "Media representatives"},
    {"541850", "Display advertising"},
    {"541860", "Direct mail advertising"},
    {"541870", "Advertising material distribution services"},
    {"541891", "Specialty advertising distributors"},
    {"541899", "All other services related to advertising"},
    {"541910", "Marketing research and public opinion polling"},
    {"541920", "Photographic services"},
    {"541930", "Translation and interpretation services"},
    {"541940", "Veterinary services"},
    {"541990", "All other professional, scientific and technical services"},
    {"811111", "General automotive repair"},
    {"811113", "Specialized automotive repair"},
    {"811121", "Automotive body, paint and interior repair and maintenance"},
    {"811122", "Automotive glass replacement shops"},
    {"811192", "Car washes"},
    {"811199", "All other automotive repair and maintenance"},
    {"811210", "Electronic and precision equipment repair and maintenance"},
    {"811310", "Commercial and industrial machinery and equipment (except automotive and electronic) repair and maintenance"},
    {"811411", "Home and garden equipment repair and maintenance"},
    {"811412", "Appliance repair and maintenance"},
    {"811420", "Reupholstery and furniture repair"},
    {"811430", "Footwear and leather goods repair"},
    {"811490", "Other personal and household goods repair and maintenance"},
    {"812114", "Barber shops"},
    {"812115", "Beauty salons"},
    {"812116", "Unisex hair salons"},
    {"812190", "Other personal care services"},
    {"812210", "Funeral homes"},
    {"812220", "Cemeteries and crematoria"},
    {"812310", "Coin-operated laundries and dry cleaners"},
    {"812320", "Dry cleaning and laundry services (except coin-operated)"},
    {"812330", "Linen and uniform supply"},
    {"812910", "Pet care (except veterinary) services"},
    {"812921", "Photo finishing laboratories (except one-hour)"},
    {"812922", "One-hour photo finishing"},
    {"812930", "Parking lots and garages"},
    {"812990", "All other personal services"},
    {"813110", "Religious organizations"},
    {"813210", "Grant-making and giving services"},
    {"813310", "Social advocacy organizations"},
    {"813410", "Civic and social organizations"},
    {"813910", "Business associations"},
    {"813920", "Professional organizations"},
    {"813930", "Labour organizations"},
    {"813940", "Political organizations"},
    {"813990", "Other membership organizations"},
    {"814110", "Private households"},
    {"531111", "Lessors of residential buildings and dwellings (except social housing projects)"},
    {"531112", "Lessors of social housing projects"},
    {"531120", "Lessors of non-residential buildings (except mini-warehouses)"},
    {"531130", "Self-storage mini-warehouses"},
    {"531190", "Lessors of other real estate property"},
    {"531211", "Real estate agents"},
    {"531212", "Offices of real estate brokers"},
    {"531310", "Real estate property managers"},
    {"531320", "Offices of real estate appraisers"},
    {"531390", "Other activities related to real estate"},
    {"532111", "Passenger car rental"},
    {"532112", "Passenger car leasing"},
    {"532120", "Truck, utility trailer and recreational vehicle (RV) rental and leasing"},
    {"532210", "Consumer electronics and appliance rental"},
    {"532280", "All other consumer goods rental"},
    {"532310", "General rental centres"},
    {"532410", "Construction, transportation, mining, and forestry machinery and equipment rental and leasing"},
    {"532420", "Office machinery and equipment rental and leasing"},
    {"532490", "Other commercial and industrial machinery and equipment rental and leasing"},
    {"533110", "Lessors of non-financial intangible assets (except copyrighted works)"},
    {"561110", "Office administrative services"},
    {"561210", "Facilities support services"},
    {"561310", "Employment placement agencies and executive search services"},
    {"561320", "Temporary help services"},
    {"561330", "Professional employer organizations"},
    {"313111", "Yarn spinning mills"},
    {"313112", "Yarn texturizing, throwing and twisting mills"},
    {"313113", ""},
    {"313114", ""},
    {"441100", "Automobile dealers"},
    {"441200", "Other motor vehicle dealers"},
    {"441300", "Automotive parts, accessories and tire stores"},
    {"442110", "Furniture stores"},
    {"442200", "Home furnishings stores"},
    {"443100", "Electronics and appliance stores"},
    {"443145", ""},
    {"443146", ""},
    {"444130", "Hardware stores"},
    {"444190", "Other building material dealers"},
    {"444200", "Lawn and garden equipment and supplies stores"},
    {"445120", "Convenience stores"},
    {"445200", "Specialty food stores"},
    {"445310", "Beer, wine and liquor stores"},
    {"446100", "Health and personal care stores"},
    {"446110", "Pharmacies and drug stores"},
    {"447110", "Gasoline stations with convenience stores"},
    {"447190", "Other gasoline stations"},
    {"448100", "Clothing stores"},
    {"448210", "Shoe stores"},
    {"448300", "Jewellery, luggage and leather goods stores"},
    {"451110", "Sporting goods stores"},
    {"451120", "Hobby, toy and game stores"},
    {"451130", "Sewing, needlework and piece goods stores"},
    {"451140", "Musical instrument and supplies stores"},
    {"451220", "Pre-recorded tape, compact disc and record stores"},
    {"451310", "Book stores and news dealers"},
    {"452110", "Department stores"},
    {"452900", "Other general merchandise stores"},
    {"453110", "Florists"},
    {"453210", "Office supplies and stationery stores"},
    {"453220", "Gift, novelty and souvenir stores"},
    {"453310", "Used merchandise stores"},
    {"453900", "Other miscellaneous store retailers"},
    {"454110", "Electronic shopping and mail-order houses"},
    {"454210", "Vending machine operators"},
    {"454300", "Direct selling establishments"},
    {"481000", "Air transportation"},
    {"482100", "Rail transportation"},
    {"483100", "Deep sea, coastal and Great Lakes water transportation"},
    {"483200", "Inland water transportation"},
    {"484100", "General freight trucking"},
    {"484200", "Specialized freight trucking"},
    {"488100", "Support activities for air transportation"},
    {"488300", "Support activities for water transportation"},
    {"488400", "Support activities for road transportation"},
    {"488500", "Freight transportation arrangement"},
    {"492200", "Local messengers and local delivery"},
    {"493100", "Warehousing and storage"},
    {"511100", "Newspaper, periodical, book and directory publishers"},
    {"511211", "Software publishers (except video game publishers)"},
    {"511212", "Video game publishers"},
    {"512200", "Sound recording industries"},
    {"515100", "Radio and television broadcasting"},
    {"515210", "Pay and specialty television"},
    {"517100", "Wired telecommunications carriers"},
    {"517210", "Wireless telecommunications carriers (except satellite)"},
    {"517910", "Other telecommunications"},
    {"519100", "Other information services"},
    {"519130", "Internet publishing and broadcasting, and web search portals"},
    {"519130", ""},
    {"522000", "Credit intermediation and related activities"},
    {"523000", "Securities, commodity contracts, and other financial investment and related activities"},
    {"532100", "Automotive equipment rental and leasing"},
    {"532200", "Consumer goods rental"},
    {"532400", "Commercial and industrial machinery and equipment rental and leasing"},
    {"541400", "Specialized design services"},
    {"541700", "Scientific research and development services"},
    {"541800", "Advertising, public relations, and related services"},
    {"541900", "Other professional, scientific and technical services"},
    {"551100", "Management of companies and enterprises"},
    {"561300", "Employment services"},
    {"561400", "Business support services"},
    {"561500", "Travel arrangement and reservation services"},
    {"561600", "Investigation and security services"},
    {"561700", "Services to buildings and dwellings"},
    {"561900", "Other support services"},
    {"562900", "Remediation and other waste management services"},
    {"611000", "Educational services"},
    {"611600", "Other schools and instruction"},
    {"621300", "Offices of other health practitioners"},
    {"621400", "Out-patient care centres"},
    {"621500", "Medical and diagnostic laboratories"},
    {"621600", "Home health care services"},
    {"621900", "Other ambulatory health care services"},
    {"623000", "Nursing and residential care facilities"},
    {"624100", "Individual and family services"},
    {"624200", "Community food and housing, and emergency and other relief services"},
    {"711100", "Performing arts companies"},
    {"711211", "Sports teams and clubs"},
    {"711218", "Other spectator sports"},
    {"711300", "Promoters (presenters) of performing arts, sports and similar events"},
    {"711410", "Agents and managers for artists, athletes, entertainers and other public figures"},
    {"711500", "Independent artists, writers and performers"},
    {"712100", "Heritage institutions"},
    {"713100", "Amusement parks and arcades"},
    {"713200", "Gambling industries"},
    {"713900", "Other amusement and recreation industries"},
    {"721100", "Traveller accommodation"},
    {"721200", "RV (recreational vehicle) parks and recreational camps"},
    {"811112", "Automotive exhaust system repair"},
    {"811119", "Other automotive mechanical and electrical repair and maintenance"},
    {"812100", "Personal care services"},
    {"812200", "Funeral services"},
    {"812300", "Dry cleaning and laundry services"},
    {"812900", "Other personal services"},
    {"813000", "Religious, grant-making, civic, and professional and similar organizations"},
};

// Derived from the array itself, so rows can be added or removed above without touching a number.
// The division works only where the array type is visible: applied to the pointer that
// NAICSBuiltInRows returns, the same expression would not give the count. It counts rows, not
// distinct codes: 519130 has two rows and counts twice.
constexpr int kBuiltInRowCount = int(sizeof(kBuiltInRows) / sizeof(kBuiltInRows[0]));

// Filled from the resource list only; the built-in codes are not copied in, so this set alone does
// not answer whether a code is accepted. It owns its strings, and a code repeated in the list is
// held once.
std::set<std::string> s_loadedCodes;
// Tells "not tried yet" from "tried, nothing found". Testing whether the set is empty instead
// would start the reading again on every miss if the list had yielded no codes. Nothing here sets
// it back to false, so a load lasts for the life of the process.
bool s_loaded = false;

} // namespace

// Answers true when the code is in either source, going from the cheapest test to the dearest:
// length, built-in table, resource list. "541110" matches a built-in row and returns without the
// list being touched; "999999" has the right length but no row, so the answer comes from the list,
// which is loaded first if need be. The comparison is exact: nothing is trimmed or padded, and a
// shorter code is not treated as a prefix.
bool CheckNAICS(const char *code)
{
    // The null test must stay first, because strlen on a null pointer is undefined. An empty code,
    // "54111" (5 chars) and "541110 " with a trailing space (7 chars) all stop here, before any
    // search and without triggering the load. Only the length is tested, not that the chars are
    // digits; "ABCDEF" goes on to the searches.
    if (!code || std::strlen(code) != kCodeLength)
        return false;
    // A plain scan in table order, so the rows need no sorting and new ones can go anywhere. It
    // has to run before the load: a built-in code is then accepted even if the list cannot be
    // read.
    for (const NAICSCodeRow &row : kBuiltInRows) {
        // strcmp compares the text; == would compare the addresses of two pointers. The first
        // match ends the search, so a code with two rows does not affect the answer.
        if (std::strcmp(row.code, code) == 0)
            return true;
    }
    // Reached only by a code of the right length that no built-in row matches. The first such call
    // bears the cost of reading the list; later ones go straight to the lookup.
    if (!s_loaded) {
        CString path(kNAICSResource);
        // The outcome is not examined here. If the reading adds no codes, the lookup below finds
        // nothing and only the built-in codes are accepted from then on.
        ReadNumberFromLineBeginIntoAList(path, s_loadedCodes);
        // Tried once per process, even when the reading failed.
        s_loaded = true;
    }
    // A set holds a key at most once, so count gives 0 or 1 and the test turns it into a bool. The
    // lookup builds a temporary std::string from the code, which is why the null test has to come
    // before it.
    return s_loadedCodes.count(code) != 0;
}

// The upper bound for walking NAICSBuiltInRows: valid indexes run from 0 to this value less 1. The
// table has no end marker, so a caller needs both functions.
int NAICSBuiltInRowCount()
{
    return kBuiltInRowCount;
}

// Points at the first row of the static table. The storage lasts as long as the program, so the
// caller may keep the pointer and must not free it; the rows are const. A search by code should
// allow for a code that occurs in more than one row.
NAICSCodeRow const *NAICSBuiltInRows()
{
    return kBuiltInRows;
}

// True means that the reading was attempted, not that it produced codes. It stays false after
// CheckNAICS has seen only null, codes of the wrong length or built-in ones such as "541110", and
// becomes true once a code such as "999999" gets past the table. Asking does not start the load.
bool IsNAICSListLoaded()
{
    return s_loaded;
}
