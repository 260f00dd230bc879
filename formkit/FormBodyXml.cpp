#include "FormBodyXml.h"

#include "Fields.h"
#include "MemoryBlock.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "TaxDataFormFieldOps.h"
#include "Utf8Text.h"
#include "WSBaseData.h"
#include "XmlHelpers.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <typeinfo>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// TinyXML folds runs of white space in text into one blank by default (a process-wide switch),
// which would turn the line breaks and double spaces of a stored text into single blanks.
class WhiteSpaceKept
{
public:
    WhiteSpaceKept()
        : m_previous(TiXmlBase::IsWhiteSpaceCondensed())
    {
        TiXmlBase::SetCondenseWhiteSpace(false);
    }
    ~WhiteSpaceKept() { TiXmlBase::SetCondenseWhiteSpace(m_previous); }
    WhiteSpaceKept(WhiteSpaceKept const &) = delete;
    WhiteSpaceKept &operator=(WhiteSpaceKept const &) = delete;

private:
    bool m_previous;
};

CString defaultFormBodyKey()
{
    return CString("k4p9w7ze3");
}


// ---- The direct reader ----------------------------------------------------------------------
//
// A body as this program writes it is read by one pass over its text: "<m>", then elements
// <f n="name">value</f> (an integer with an alias also carries p="alias"), then "</m>" and the end.
// The pass accepts only what the XML parser reads the same way; at anything else (another shape,
// a reference other than the five of escaped text, a carriage return, a byte that the parser may
// take for a byte-order mark) it declines and the body goes through the XML parser.

// One element found: its name and value, each either in the body text or in the decoded texts.
struct ScannedText {
    char const *data = nullptr; // in the body, or null when in the decoded texts
    size_t offset = 0;          // in the decoded texts
    size_t length = 0;
};

struct ScannedEntry {
    ScannedText name;
    ScannedText value;
};

struct ScannedBody {
    std::vector<ScannedEntry> entries;
    std::string decoded;

    char const *begin(ScannedText const &text) const
    {
        return text.data ? text.data : decoded.data() + text.offset;
    }
};

// The references the parser resolves that a writer of escaped text produces.
bool readReference(char const *p, char const *end, char &c, size_t &length)
{
    static const struct {
        char const *text;
        size_t length;
        char c;
    } kReferences[] = {
        {"&#34;", 5, '"'}, {"&#38;", 5, '&'}, {"&#39;", 5, '\''}, {"&#60;", 5, '<'}, {"&#62;", 5, '>'},
        {"&amp;", 5, '&'}, {"&lt;", 4, '<'},  {"&gt;", 4, '>'},   {"&quot;", 6, '"'}, {"&apos;", 6, '\''},
    };
    for (auto const &reference : kReferences) {
        if (static_cast<size_t>(end - p) >= reference.length && std::memcmp(p, reference.text, reference.length) == 0) {
            c = reference.c;
            length = reference.length;
            return true;
        }
    }
    return false;
}

// The bytes a text scan stops at: the ends of an attribute value and of a text, a reference,
// and what only the parser reads its own way.
struct StopBytes {
    bool stops[256] = {};
    StopBytes()
    {
        for (int c : {int('"'), int('<'), int('&'), int('\r'), 0xef})
            stops[c] = true;
    }
};

// The first stop byte at or after p, or end.
char const *findStop(char const *p, char const *end)
{
    static const StopBytes kStops;
#ifdef __SSE2__
    // Sixteen bytes at a time while they lie inside the text.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i ef = _mm_set1_epi8(static_cast<char>(0xef));
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<__m128i const *>(p));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, less)),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, amp), _mm_cmpeq_epi8(bytes, cr))),
            _mm_cmpeq_epi8(bytes, ef));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < end && !kStops.stops[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

// Reads text up to the terminator, which it steps over. False when the text runs to the end or
// holds what only the parser reads its own way.
bool scanText(char const *&p, char const *end, char terminator, ScannedBody &body, ScannedText &text)
{
    char const *start = p;
    char const *stop = start;
    bool references = false;
    while (true) {
        stop = findStop(stop, end);
        if (stop == end)
            return false;
        if (*stop == terminator)
            break;
        if (*stop == '&')
            references = true;
        else if (*stop != '"')
            return false; // '<' in an attribute value, a carriage return, a possible byte-order mark
        ++stop;
    }
    // A text longer than a body may hold is left to the limits' check, which refuses it.
    if (stop - start > FormBodyLimits::kMaxTextBytes)
        return false;
    p = stop + 1;
    if (!references) {
        text.data = start;
        text.length = static_cast<size_t>(stop - start);
        return true;
    }
    text.data = nullptr;
    text.offset = body.decoded.size();
    for (char const *q = start; q < stop;) {
        if (*q != '&') {
            body.decoded += *q++;
            continue;
        }
        char c = 0;
        size_t length = 0;
        if (!readReference(q, stop, c, length))
            return false;
        body.decoded += c;
        q += length;
    }
    text.length = body.decoded.size() - text.offset;
    return true;
}

bool skipLiteral(char const *&p, char const *end, char const *literal, size_t length)
{
    if (static_cast<size_t>(end - p) < length || std::memcmp(p, literal, length) != 0)
        return false;
    p += length;
    return true;
}

// The parser drops a text of white space only: such a value reads as empty.
bool isBlank(char const *text, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

bool scanFormBody(char const *text, size_t length, ScannedBody &body)
{
    // An element takes some thirty bytes.
    body.entries.reserve(length / 24);
    char const *p = text;
    char const *const end = text + length;
    if (!skipLiteral(p, end, "<m>", 3))
        return false;
    while (true) {
        if (skipLiteral(p, end, "</m>", 4))
            return p == end;
        ScannedEntry entry;
        if (!skipLiteral(p, end, "<f n=\"", 6) || !scanText(p, end, '"', body, entry.name))
            return false;
        if (skipLiteral(p, end, " p=\"", 4)) {
            ScannedText alias;
            if (!scanText(p, end, '"', body, alias))
                return false;
        }
        if (!skipLiteral(p, end, ">", 1) || !scanText(p, end, '<', body, entry.value) || !skipLiteral(p, end, "/f>", 3))
            return false;
        if (entry.value.data && isBlank(entry.value.data, entry.value.length))
            entry.value.length = 0;
        // As many elements as a body may hold, "<m>" among them; the limits' check refuses more.
        if (body.entries.size() + 1 >= static_cast<size_t>(FormBodyLimits::kMaxElements))
            return false;
        body.entries.push_back(entry);
    }
}

// ---- The limits of a body ----------------------------------------------------------------

// The end of the first `literal` at or after p, or null when the text holds none.
char const *pastLiteral(char const *p, char const *end, char const *literal)
{
    const size_t length = std::strlen(literal);
    char const *found = std::search(p, end, literal, literal + length);
    return found == end ? nullptr : found + length;
}

bool startsWith(char const *p, char const *end, char const *literal)
{
    const size_t length = std::strlen(literal);
    return static_cast<size_t>(end - p) >= length && std::memcmp(p, literal, length) == 0;
}

// One pass: the text between tags, comments, CDATA sections and declarations, each bounded as a
// text; start tags counted as elements, with their attributes (an "=" outside a quoted value) and
// quoted values; the depth raised by every start tag that does not end in "/>" and lowered by
// every end tag. A construct left open at the end of the text ends the pass: the parser refuses
// such a text anyway.
bool bodyWithinLimits(char const *p, char const *const end)
{
    using namespace FormBodyLimits;
    int depth = 0;
    int elements = 0;
    while (p < end) {
        char const *open = static_cast<char const *>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if ((open ? open : end) - p > kMaxTextBytes)
            return false;
        if (!open)
            return true;
        p = open + 1;
        if (p < end && (*p == '!' || *p == '?' || *p == '/')) {
            char const *closing = startsWith(p, end, "!--")        ? pastLiteral(p, end, "-->")
                                  : startsWith(p, end, "![CDATA[") ? pastLiteral(p, end, "]]>")
                                                                   : pastLiteral(p, end, ">");
            if ((closing ? closing : end) - p > kMaxTextBytes)
                return false;
            if (!closing)
                return true;
            if (*p == '/' && depth > 0)
                --depth;
            p = closing;
            continue;
        }
        // A start tag: its name and attributes up to its ">".
        if (++elements > kMaxElements)
            return false;
        int attributes = 0;
        char const *tagStart = p;
        char const *unquoted = p; // the start of the tag's text since the last quoted value
        while (p < end && *p != '>') {
            if (*p == '"' || *p == '\'') {
                char const *close = static_cast<char const *>(std::memchr(p + 1, *p, static_cast<size_t>(end - p - 1)));
                if ((close ? close : end) - (p + 1) > kMaxTextBytes)
                    return false;
                if (!close)
                    return true;
                p = close + 1;
                unquoted = p;
                continue;
            }
            if (*p == '=' && ++attributes > kMaxAttributes)
                return false;
            if (p - unquoted > kMaxTextBytes)
                return false;
            ++p;
        }
        if (p == end)
            return true;
        const bool empty = p > tagStart && p[-1] == '/';
        if (!empty && ++depth > kMaxDepth)
            return false;
        ++p;
    }
    return true;
}

// The fields a body gives values to, in order: the form's, then those of each worksheet record.
std::vector<CField *> bodyFields(CTaxData_Form const &form)
{
    std::vector<CField *> fields(form.m_vecFields);
    for (CWSBaseData const *record : form.m_listSubRecords) {
        if (record)
            fields.insert(fields.end(), record->m_vecFields.begin(), record->m_vecFields.end());
    }
    return fields;
}

// Former names (a form's or a worksheet record's), copied into one block of text, kept to tell
// whether another form of the class registered the same ones and to be looked up by the index.
// The views stay where they are when the copy is moved.
class FormerNamesCopy
{
public:
    using Map = std::map<std::string, std::list<std::string>>;

    struct Entry {
        std::string_view name;
        size_t first; // its former names: m_formers[first, first + count)
        size_t count;
    };

    FormerNamesCopy() = default;
    explicit FormerNamesCopy(Map const &formers)
    {
        size_t bytes = 0;
        size_t count = 0;
        for (auto const &entry : formers) {
            bytes += entry.first.size();
            for (std::string const &former : entry.second)
                bytes += former.size();
            count += entry.second.size();
        }
        m_text.resize(bytes);
        m_entries.reserve(formers.size());
        m_formers.reserve(count);
        size_t offset = 0;
        auto copy = [&](std::string const &text) {
            std::memcpy(m_text.data() + offset, text.data(), text.size());
            std::string_view const view(m_text.data() + offset, text.size());
            offset += text.size();
            return view;
        };
        for (auto const &entry : formers) {
            m_entries.push_back({copy(entry.first), m_formers.size(), entry.second.size()});
            for (std::string const &former : entry.second)
                m_formers.push_back(copy(former));
        }
    }

    std::vector<Entry> const &entries() const { return m_entries; }
    std::string_view former(size_t i) const { return m_formers[i]; }

    bool sameAs(Map const &formers) const
    {
        if (formers.size() != m_entries.size())
            return false;
        size_t e = 0;
        for (auto const &entry : formers) {
            Entry const &mine = m_entries[e++];
            if (mine.name != entry.first || mine.count != entry.second.size())
                return false;
            size_t f = mine.first;
            for (std::string const &former : entry.second) {
                if (m_formers[f++] != former)
                    return false;
            }
        }
        return true;
    }

private:
    std::vector<char> m_text;
    std::vector<Entry> m_entries;
    std::vector<std::string_view> m_formers;
};

// Field names and former names -> positions in the body fields of a form (bodyFields), built
// once per form class. A field of the form is found under its name, then under its former names
// in the order registered; a field of a worksheet record under its full name (the record's prefix,
// "_" and its name), then under the former names the record registered for that full name, then
// under its name alone.
//
// A field's name is a literal or is kept for the whole run (FieldName): the index holds views of
// the names where they lie, and copies only the full names of record fields and the former names,
// which belong to the form.
class FieldNameIndex
{
public:
    struct Target {
        int field;
        int rank; // the place of the name among the field's names, 0 the first
    };

    explicit FieldNameIndex(CTaxData_Form const &form)
        : m_formerNames(form.m_mapFieldOldNames)
    {
        const size_t formFields = form.m_vecFields.size();
        m_names.reserve(formFields);
        for (CField const *field : form.m_vecFields)
            m_names.push_back(field ? field->m_name.view() : std::string_view());

        size_t recordFields = 0;
        size_t fullNameBytes = 0;
        size_t formerCount = 0;
        for (auto const &entry : form.m_mapFieldOldNames)
            formerCount += entry.second.size();
        m_records.reserve(form.m_listSubRecords.size());
        for (CWSBaseData const *record : form.m_listSubRecords) {
            m_records.emplace_back();
            if (!record)
                continue;
            RecordNames &names = m_records.back();
            names.present = true;
            names.prefix = record->m_namePrefix;
            names.formerNames = FormerNamesCopy(record->m_mapFieldOldNames);
            names.names.reserve(record->m_vecFields.size());
            for (CField const *field : record->m_vecFields) {
                names.names.push_back(field ? field->m_name.view() : std::string_view());
                if (field)
                    fullNameBytes += record->m_namePrefix.size() + 1 + field->m_name.size();
            }
            recordFields += record->m_vecFields.size();
            for (auto const &entry : record->m_mapFieldOldNames)
                formerCount += entry.second.size();
        }
        // The full names go into one text whose room is made first, so that none moves.
        m_fullNames.reserve(fullNameBytes);

        // Twice as many slots as names, first, former and bare ones.
        const size_t nameCount = formFields + 2 * recordFields + formerCount;
        size_t capacity = 16;
        while (capacity < nameCount * 2)
            capacity *= 2;
        m_slots.resize(capacity);
        m_mask = capacity - 1;
        m_nodes.reserve(nameCount);
        m_order.reserve(formFields + recordFields);

        // First names, in body order.
        int position = 0;
        for (std::string_view name : m_names) {
            if (name.data()) {
                add(name, {position, 0});
                m_order.push_back({name, position});
            }
            ++position;
        }
        std::vector<int> recordStarts; // the position of each record's first field
        recordStarts.reserve(m_records.size() + 1);
        for (RecordNames const &record : m_records) {
            recordStarts.push_back(position);
            for (std::string_view name : record.names) {
                if (name.data()) {
                    const size_t start = m_fullNames.size();
                    m_fullNames += record.prefix;
                    m_fullNames += '_';
                    m_fullNames.append(name.data(), name.size());
                    const std::string_view fullName(m_fullNames.data() + start, m_fullNames.size() - start);
                    add(fullName, {position, 0});
                    m_order.push_back({fullName, position});
                }
                ++position;
            }
        }
        recordStarts.push_back(position);

        // Former names, each given to the fields whose first name it was registered under: the
        // form's to the form's fields, a record's to that record's.
        addFormerNames(m_formerNames, 0, static_cast<int>(formFields));
        for (size_t r = 0; r < m_records.size(); ++r)
            addFormerNames(m_records[r].formerNames, recordStarts[r], recordStarts[r + 1]);
        // A record field's bare name, after all of its former names.
        position = static_cast<int>(formFields);
        for (RecordNames const &record : m_records) {
            for (std::string_view name : record.names) {
                if (name.data())
                    add(name, {position, kBareNameRank});
                ++position;
            }
        }

        // The targets of each slot laid together in the order added. A body can be read in field
        // order when the first name of a field names that field alone: no two fields share it and
        // it is no other field's former or bare name.
        m_targets.resize(m_nodes.size());
        m_readsInOrder = true;
        int next = 0;
        for (Slot &slot : m_slots) {
            if (!slot.used)
                continue;
            int node = slot.begin; // the last added; each links to the one added before it
            const int count = slot.end;
            slot.begin = next;
            slot.end = next + count;
            next = slot.end;
            for (int t = slot.end; node >= 0; node = m_nodes[static_cast<size_t>(node)].previous) {
                Target const &target = m_nodes[static_cast<size_t>(node)].target;
                m_targets[static_cast<size_t>(--t)] = target;
                if (count > 1 && target.rank == 0)
                    m_readsInOrder = false;
            }
        }
        m_nodes.clear();
        m_nodes.shrink_to_fit();
    }

    FieldNameIndex(FieldNameIndex const &) = delete;
    FieldNameIndex &operator=(FieldNameIndex const &) = delete;

    // Whether the index was built from a form of the same field names, records and former names.
    bool fits(CTaxData_Form const &form) const
    {
        std::vector<CField *> const &fields = form.m_vecFields;
        if (fields.size() != m_names.size() || form.m_listSubRecords.size() != m_records.size())
            return false;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (!sameName(fields[i], m_names[i]))
                return false;
        }
        size_t r = 0;
        for (CWSBaseData const *record : form.m_listSubRecords) {
            RecordNames const &names = m_records[r++];
            if (!record || !names.present)
                return false;
            if (record->m_namePrefix != names.prefix || record->m_vecFields.size() != names.names.size()
                || !names.formerNames.sameAs(record->m_mapFieldOldNames))
                return false;
            for (size_t i = 0; i < names.names.size(); ++i) {
                if (!sameName(record->m_vecFields[i], names.names[i]))
                    return false;
            }
        }
        return m_formerNames.sameAs(form.m_mapFieldOldNames);
    }

    // The first names of the fields in body order, with their places among the body fields.
    struct Ordered {
        std::string_view name;
        int field;
    };
    std::vector<Ordered> const &order() const { return m_order; }
    bool readsInOrder() const { return m_readsInOrder; }

    std::pair<Target const *, Target const *> find(char const *name, size_t length) const
    {
        Slot const &slot = m_slots[probe(name, length, hash(name, length))];
        if (!slot.used)
            return {nullptr, nullptr};
        return {m_targets.data() + slot.begin, m_targets.data() + slot.end};
    }

private:
    // Below every former name of a record field, however many it has.
    static constexpr int kBareNameRank = INT_MAX / 2;

    struct Slot {
        std::string_view name;
        std::uint64_t hash = 0;
        bool used = false;
        // While the index is made, the last node added and the count of nodes; then the range of
        // the slot's targets.
        int begin = -1;
        int end = 0;
    };

    struct Node {
        Target target;
        int previous; // the node added before it to the same slot, or -1
    };

    // The name stands for no field (null) or for a field of that name.
    static bool sameName(CField const *field, std::string_view name)
    {
        if (!field)
            return name.data() == nullptr;
        if (!name.data())
            return false;
        std::string_view const own = field->m_name.view();
        return (own.data() == name.data() && own.size() == name.size()) || own == name;
    }

    void add(std::string_view name, Target target)
    {
        const std::uint64_t h = hash(name.data(), name.size());
        Slot &slot = m_slots[probe(name.data(), name.size(), h)];
        if (!slot.used) {
            slot.name = name;
            slot.hash = h;
            slot.used = true;
        }
        m_nodes.push_back({target, slot.begin});
        slot.begin = static_cast<int>(m_nodes.size() - 1);
        ++slot.end;
    }

    // Gives the former names of each first name to the fields in [first, last) of that first name.
    void addFormerNames(FormerNamesCopy const &formers, int first, int last)
    {
        std::vector<int> fields;
        for (FormerNamesCopy::Entry const &entry : formers.entries()) {
            Slot const &slot = m_slots[probe(entry.name.data(), entry.name.size(), hash(entry.name.data(), entry.name.size()))];
            if (!slot.used)
                continue;
            fields.clear();
            for (int node = slot.begin; node >= 0; node = m_nodes[static_cast<size_t>(node)].previous) {
                Target const &target = m_nodes[static_cast<size_t>(node)].target;
                if (target.rank == 0 && target.field >= first && target.field < last)
                    fields.push_back(target.field);
            }
            // In the order the fields were added, as their former names were before.
            for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
                for (size_t k = 0; k < entry.count; ++k)
                    add(formers.former(entry.first + k), {*field, static_cast<int>(k) + 1});
            }
        }
    }

    // Eight bytes at a time: a name is hashed once per element read.
    static std::uint64_t hash(char const *name, size_t length)
    {
        std::uint64_t h = 0x9e3779b97f4a7c15ull ^ length;
        size_t i = 0;
        for (; i + 8 <= length; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, name + i, 8);
            h = (h ^ word) * 0xff51afd7ed558ccdull;
            h ^= h >> 32;
        }
        if (i < length) {
            // The last bytes: the last eight of the name where it has as many, its bytes so far
            // read again in part.
            std::uint64_t word = 0;
            if (length >= 8) {
                std::memcpy(&word, name + length - 8, 8);
            } else {
                for (size_t k = 0; k < length; ++k)
                    word |= std::uint64_t(static_cast<unsigned char>(name[k])) << (8 * k);
            }
            h = (h ^ word) * 0xc4ceb9fe1a85ec53ull;
        }
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        return h ^ (h >> 33);
    }

    // The slot holding the name (of the given hash), or the free slot where it would go.
    size_t probe(char const *name, size_t length, std::uint64_t h) const
    {
        size_t i = h & m_mask;
        while (m_slots[i].used
               && !(m_slots[i].hash == h && m_slots[i].name.size() == length
                    && std::memcmp(m_slots[i].name.data(), name, length) == 0))
            i = (i + 1) & m_mask;
        return i;
    }

    struct RecordNames {
        bool present = false;
        std::string prefix;
        FormerNamesCopy formerNames;
        std::vector<std::string_view> names; // null for no field
    };

    FormerNamesCopy m_formerNames;
    std::vector<std::string_view> m_names; // null for no field
    std::vector<RecordNames> m_records;
    std::string m_fullNames;
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    std::vector<Node> m_nodes;
    std::vector<Target> m_targets;
    std::vector<Ordered> m_order;
    bool m_readsInOrder = false;
};

// The index of a form's class (and form id), made at the first body read; a form whose field list
// differs from the one the index was made from gets an index of its own.
std::shared_ptr<FieldNameIndex const> indexFor(CTaxData_Form const &form)
{
    // The class by the address of its type information: comparing addresses costs no comparison
    // of names, and a class known under two addresses only gets two indexes, each checked by fits.
    using Key = std::tuple<std::uintptr_t, int, int>;
    static std::mutex mutex;
    static std::map<Key, std::shared_ptr<FieldNameIndex const>> indexes;
    const Key key{reinterpret_cast<std::uintptr_t>(&typeid(form)), form.m_formID, form.m_from};
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = indexes.find(key);
        if (found != indexes.end() && found->second->fits(form))
            return found->second;
    }
    auto index = std::make_shared<FieldNameIndex const>(form);
    std::lock_guard<std::mutex> lock(mutex);
    indexes.emplace(key, index); // keeps the first one made for the class
    return index;
}

// A body that names the fields by their first names in field order, each once, as this program
// writes it (fields left out keep their values): gives each named field its element's value and
// returns true; returns false, with no field touched, for any other body. Where the index reads in
// order, this is what the lookup of every name gives.
bool applyInOrder(ScannedBody const &body, FieldNameIndex const &index, std::vector<CField *> const &fields)
{
    std::vector<FieldNameIndex::Ordered> const &order = index.order();
    static thread_local std::vector<std::pair<size_t, size_t>> matchedRoom;
    std::vector<std::pair<size_t, size_t>> &matched = matchedRoom;
    matched.clear();
    size_t k = 0;
    for (size_t e = 0; e < body.entries.size(); ++e) {
        ScannedText const &name = body.entries[e].name;
        const std::string_view text(body.begin(name), name.length);
        while (k < order.size() && order[k].name != text)
            ++k;
        if (k == order.size())
            return false;
        matched.emplace_back(static_cast<size_t>(order[k].field), e);
        ++k;
    }
    for (auto const &pair : matched) {
        ScannedText const &value = body.entries[pair.second].value;
        fields[pair.first]->readFromUtf8(body.begin(value), value.length);
    }
    return true;
}

// Gives each field of the form and of its worksheet records the value of the last element under
// its first name the body holds (FieldNameIndex), as the name-to-value map does.
void applyScannedBody(ScannedBody const &body, CTaxData_Form &form)
{
    const std::shared_ptr<FieldNameIndex const> index = indexFor(form);
    // The form's own list serves where no worksheet record adds fields to it.
    std::vector<CField *> withRecords;
    if (!form.m_listSubRecords.empty())
        withRecords = bodyFields(form);
    std::vector<CField *> const &fields = form.m_listSubRecords.empty() ? form.m_vecFields : withRecords;
    if (index->readsInOrder() && applyInOrder(body, *index, fields))
        return;
    const size_t count = fields.size();
    std::vector<int> chosen(count, -1);
    std::vector<int> rank(count, INT_MAX);
    for (size_t e = 0; e < body.entries.size(); ++e) {
        ScannedText const &name = body.entries[e].name;
        auto targets = index->find(body.begin(name), name.length);
        for (auto *target = targets.first; target != targets.second; ++target) {
            if (target->rank <= rank[target->field]) {
                rank[target->field] = target->rank;
                chosen[target->field] = static_cast<int>(e);
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (chosen[i] < 0 || !fields[i])
            continue;
        ScannedText const &value = body.entries[chosen[i]].value;
        fields[i]->readFromUtf8(body.begin(value), value.length);
    }
}

} // namespace

CString CTaxData_Form::s_formBodyKey = defaultFormBodyKey();

void appendFormBodyText(std::string &body, std::vector<CField *> const &fields,
                        std::list<CWSBaseData *> const &records)
{
    body += "<m>";
    for (CField *field : fields) {
        if (field)
            field->appendXmlElement(body);
    }
    for (CWSBaseData *record : records) {
        if (record)
            record->appendXmlElements(body);
    }
    body += "</m>";
}

QByteArray buildFormBodyText(std::vector<CField *> const &fields, std::list<CWSBaseData *> const &records)
{
    std::string body;
    appendFormBodyText(body, fields, records);
    return QByteArray(body.data(), static_cast<int>(body.size()));
}

bool formBodyWithinLimits(char const *text, int size)
{
    if (size <= 0)
        return true;
    char const *zero = static_cast<char const *>(std::memchr(text, '\0', static_cast<size_t>(size)));
    return bodyWithinLimits(text, zero ? zero : text + size);
}

bool parseFormBodyText(QByteArray const &text, std::map<std::string, CString> &values)
{
    if (text.isEmpty())
        return false;
    // A zero byte inside the text (a wrong key, a damaged file) ends it for the parser, which
    // then reports the missing end tags.
    int const zero = text.indexOf('\0');
    int const length = zero < 0 ? text.size() : zero;
    // A body is UTF-8 as written; anything else is damage, and would be read as other text.
    if (!isWellFormedUtf8(text.constData(), length))
        return false;
    // Nor does the program write a body beyond the limits, which the parser must never see.
    if (!bodyWithinLimits(text.constData(), text.constData() + length))
        return false;
    // TinyXML steps over a multi-byte sequence by the length its lead byte announces, without
    // looking at the bytes in between. The parser gets a copy that ends in more zero bytes than
    // the longest sequence, so that no step can carry it past the end of its buffer.
    constexpr int kEndZeros = 8;
    std::vector<char> buffer(static_cast<size_t>(length) + kEndZeros, '\0');
    std::copy(text.constData(), text.constData() + length, buffer.begin());
    TiXmlDocument document;
    {
        WhiteSpaceKept keepWhiteSpace;
        document.Parse(buffer.data(), nullptr, TIXML_ENCODING_UTF8);
    }
    if (document.Error())
        return false;
    TiXmlElement *body = document.FirstChildElement();
    if (!body)
        return false;
    readXMLFieldsToStringMap(body, values);
    return true;
}

bool readFormBodyText(char const *text, int size, CTaxData_Form &form)
{
    if (size <= 0)
        return false;
    // The text ends at its first zero byte, as it does for the parser.
    char const *zero = static_cast<char const *>(std::memchr(text, '\0', static_cast<size_t>(size)));
    const int length = zero ? static_cast<int>(zero - text) : size;
    if (length > 0 && isWellFormedUtf8(text, length)) {
        // Room reused body after body.
        static thread_local ScannedBody scanned;
        ScannedBody &body = scanned;
        body.entries.clear();
        body.decoded.clear();
        if (scanFormBody(text, static_cast<size_t>(length), body)) {
            applyScannedBody(body, form);
            return true;
        }
    }
    std::map<std::string, CString> values;
    if (!parseFormBodyText(QByteArray(text, size), values))
        return false;
    applyFormBodyValues(values, form.m_vecFields, form.m_mapFieldOldNames, form.m_listSubRecords);
    return true;
}

void applyFormBodyValues(std::map<std::string, CString> const &values, std::vector<CField *> const &fields,
                         std::map<std::string, std::list<std::string>> const &formerNames,
                         std::list<CWSBaseData *> const &records)
{
    for (CField *field : fields) {
        if (!field)
            continue;
        auto found = TaxDataFieldOps::findStoredValue(values, field->m_name, formerNames);
        if (found != values.end())
            field->readFromString(found->second);
    }
    for (CWSBaseData *record : records) {
        if (record)
            record->readFromStringMap(values);
    }
}

void CTaxData_Form::Serialize(unsigned int version, CString const &key, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        WriteFormBody(key, ar);
        return;
    }
    if (ReadFormBody(version, key, ar) == kBodyDamaged)
        ar.setStatus(QDataStream::ReadCorruptData);
}

namespace {

// The bytes a body is scrambled with (CT1EncryptedMemoryBlock::keyBytes), made again only when the
// key changes.
QByteArray const &scramblingKey(CString const &key)
{
    static thread_local QString lastKey;
    static thread_local QByteArray bytes;
    static thread_local bool made = false;
    if (!made || !(key.m_str == lastKey) || key.m_str.isNull() != lastKey.isNull()) {
        bytes = CT1EncryptedMemoryBlock::keyBytes(key);
        lastKey = key.m_str;
        made = true;
    }
    return bytes;
}

} // namespace

void CTaxData_Form::WriteFormBody(CString const &key, MyDataStream &ar)
{
    ar << static_cast<qint32>(m_archiveMarker);
    // One text reused body after body, so that its room is made once; it is scrambled in place
    // and written as a counted block, as CT1EncryptedMemoryBlock writes it.
    static thread_local std::string text;
    text.clear();
    appendFormBodyText(text, m_vecFields, m_listSubRecords);
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        // No count can describe it: the save fails rather than store an empty body.
        ar.setStatus(QDataStream::WriteFailed);
        return;
    }
    QByteArray const &keyBytes = scramblingKey(key);
    const int size = static_cast<int>(text.size());
    abcTwo(&text[0], size, keyBytes.constData(), keyBytes.size());
    ar.WriteCountedBytes(text.data(), size);
}

int CTaxData_Form::ReadFormBody(unsigned int version, CString const &key, MyDataStream &ar)
{
    const bool streamWasOk = ar.status() == QDataStream::Ok;
    qint32 marker = 0;
    ar >> marker;
    if (streamWasOk && ar.status() != QDataStream::Ok)
        return kBodyDamaged;
    m_archiveMarker = marker;
    // Older archives hold no body that this program reads: the form keeps its constructed values.
    if (version < kFirstXmlBodyVersion)
        return -1;

    // The counted block, read into room reused body after body, then unscrambled.
    static thread_local CMemoryBlock block;
    const int length = block.ReadFromReturnArchive(ar);
    QByteArray const &keyBytes = scramblingKey(key);
    abcTwo(block.m_data, length, keyBytes.constData(), keyBytes.size());
    return readFormBodyText(block.m_data, length, *this) ? 0 : kBodyDamaged;
}

void CTaxData_Form::setFormBodyKey(CString const &key)
{
    s_formBodyKey = key;
}

CString CTaxData_Form::getFormBodyKey()
{
    return s_formBodyKey;
}
