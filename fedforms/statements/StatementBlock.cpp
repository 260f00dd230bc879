#include "statements/StatementBlock.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

namespace statement_block {

namespace {

// A numbered name by its literal prefix and numbers: the same literal is the same prefix.
struct NumberedKey {
    char const *prefix;
    int first;
    int second;
    bool operator==(NumberedKey const &other) const
    {
        return prefix == other.prefix && first == other.first && second == other.second;
    }
};

struct NumberedKeyHash {
    size_t operator()(NumberedKey const &key) const
    {
        const auto bits = reinterpret_cast<std::uintptr_t>(key.prefix);
        return std::hash<std::uintptr_t>()(bits * 31 + static_cast<std::uintptr_t>(key.first) * 1000003u
                                           + static_cast<std::uintptr_t>(key.second));
    }
};

// A name made, and the prefix it was made with.
struct KeptName {
    std::string prefix;
    FieldName name;
};

// The names made so far on this thread, found by the prefix's address and checked against its
// text. A name is kept for the program once made (FieldName), so each is held here as a view of
// its kept characters and goes into a field without a count.
FieldName const &keptName(NumberedKey const &key, std::string (*make)(NumberedKey const &))
{
    thread_local std::unordered_map<NumberedKey, KeptName, NumberedKeyHash> names;
    KeptName &kept = names[key];
    if (kept.prefix.empty() || std::strcmp(kept.prefix.c_str(), key.prefix) != 0) {
        const FieldName made(make(key));
        kept.prefix = key.prefix;
        kept.name = FieldName::fromStatic(made.data(), made.size());
    }
    return kept.name;
}

} // namespace

FieldName const &numbered(char const *prefix, int number)
{
    return keptName({prefix, number, 0},
                    [](NumberedKey const &key) { return key.prefix + std::to_string(key.first); });
}

FieldName const &columnName(char const *prefix, int column, int row)
{
    return keptName({prefix, column, row}, [](NumberedKey const &key) {
        return key.prefix + std::to_string(key.first) + "_" + std::to_string(key.second);
    });
}

} // namespace statement_block
