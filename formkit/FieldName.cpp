#include "FieldName.h"

FieldName::FieldName(std::string const &text)
    : m_owned(std::make_shared<std::string const>(text))
{
    m_text = m_owned->c_str();
    m_size = m_owned->size();
}

FieldName::FieldName(char const *text)
    : FieldName(std::string(text ? text : ""))
{
}
