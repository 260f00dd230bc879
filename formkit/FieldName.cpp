#include "FieldName.h"

#include <mutex>
#include <unordered_map>

FieldName::FieldName(std::string const &text)
{
    // Names made at run time repeat from form to form ("fld_a_Claim_18"): each is kept once for
    // the program, and every field of that name shares it.
    static std::mutex mutex;
    static auto *kept = new std::unordered_map<std::string, std::shared_ptr<std::string const>>;
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::shared_ptr<std::string const> &shared = (*kept)[text];
        if (!shared)
            shared = std::make_shared<std::string const>(text);
        m_owned = shared;
    }
    m_text = m_owned->c_str();
    m_size = m_owned->size();
}

FieldName::FieldName(char const *text)
    : FieldName(std::string(text ? text : ""))
{
}
