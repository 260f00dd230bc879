#pragma once

#include "formkit_global.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The name of a field. A field declared with a literal name (FieldSlot) points at the literal,
// which every instance of its form shares: making and freeing a form copies and frees none of its
// names. A name made at run time ("fld_a_Claim_" and a row number) or assigned later is kept once
// for the program among the names so made, and shared by every field of that name.
//
// It reads like the std::string it replaces: compared with texts, searched (find, rfind), joined
// (name + "_percent" is a std::string) and converted to a std::string where one is needed.
class FORMKIT_EXPORT FieldName
{
public:
    static constexpr size_t npos = std::string::npos;

    FieldName() = default;
    FieldName(std::string const &text);
    FieldName(char const *text);

    // A name whose characters outlive every field named by it (a literal): nothing is copied.
    static FieldName fromStatic(char const *text, size_t size)
    {
        FieldName name;
        name.m_text = text;
        name.m_size = size;
        return name;
    }

    char const *data() const { return m_text; }
    // The characters end in a zero byte, as a literal and a std::string do.
    char const *c_str() const { return m_text; }
    size_t size() const { return m_size; }
    size_t length() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Whether the characters are a literal's, the same for every field named by it.
    bool isStatic() const { return !m_owned; }

    std::string_view view() const { return std::string_view(m_text, m_size); }
    std::string str() const { return std::string(m_text, m_size); }
    operator std::string() const { return str(); }

    size_t find(std::string_view text, size_t from = 0) const { return view().find(text, from); }
    size_t find(char c, size_t from = 0) const { return view().find(c, from); }
    size_t rfind(std::string_view text, size_t from = npos) const { return view().rfind(text, from); }
    std::string substr(size_t from, size_t count = npos) const { return std::string(view().substr(from, count)); }

private:
    char const *m_text = "";
    size_t m_size = 0;
    std::shared_ptr<std::string const> m_owned;
};

inline bool operator==(FieldName const &a, FieldName const &b)
{
    return (a.data() == b.data() && a.size() == b.size()) || a.view() == b.view();
}
inline bool operator==(FieldName const &a, std::string const &b) { return a.view() == std::string_view(b); }
inline bool operator==(std::string const &a, FieldName const &b) { return b == a; }
inline bool operator==(FieldName const &a, char const *b) { return a.view() == std::string_view(b); }
inline bool operator==(char const *a, FieldName const &b) { return b == a; }
inline bool operator!=(FieldName const &a, FieldName const &b) { return !(a == b); }
inline bool operator!=(FieldName const &a, std::string const &b) { return !(a == b); }
inline bool operator!=(std::string const &a, FieldName const &b) { return !(b == a); }
inline bool operator!=(FieldName const &a, char const *b) { return !(a == b); }
inline bool operator!=(char const *a, FieldName const &b) { return !(b == a); }
inline bool operator<(FieldName const &a, FieldName const &b) { return a.view() < b.view(); }

inline std::string operator+(FieldName const &a, std::string const &b) { return a.str() + b; }
inline std::string operator+(FieldName const &a, char const *b) { return a.str() + b; }
inline std::string operator+(std::string const &a, FieldName const &b) { return a + b.str(); }
inline std::string operator+(char const *a, FieldName const &b) { return a + b.str(); }
