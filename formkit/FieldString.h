#pragma once

#include "Field.h"

#include <string>

// Text field (type code 2) with a maximum length in characters, which is also the byte width of
// its fixed archive form. Texts of large fields go to the archive in a long form instead.
class FORMKIT_EXPORT CStringField : public CField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CStringField)
    // The initial text is Latin-1.
    CStringField(char const *text, int maxLength);
    CStringField(int lineCode, char const *text, int maxLength, unsigned int firstVersion);
    CStringField(int lineCode, char const *text, int maxLength, ENUMTYPE_FIELD_ATTR attribute,
                 int extra, unsigned int firstVersion);
    CStringField(CStringField const &) = default;

    // The long archive form, for the whole process: when on, a field whose maximum length is at
    // least the size is stored from the given archive version on as a count and its UTF-8 bytes,
    // and is left out of the XML body (its form writes it with its own Serialize call). The
    // program turns it on at start-up, before any archive is read or written, with 65942 and 512.
    static bool p_for_large_size_serialize;
    static unsigned int p_for_large_size_serialize_version;
    static unsigned int p_for_large_size_serialize_size;
    static void setLargeSizeSerializeOption(unsigned int firstVersion, unsigned int size);

    // Copies the text only.
    CStringField &operator=(CStringField const &other);
    // Stores the text unless the field holds the same characters already, so that a text stored
    // again on every recalculation stays as its last correction found it.
    void setText(QString const &text)
    {
        if (m_value.m_str != text)
            m_value.m_str = text;
    }
    // Compares the texts simplified (trimmed, inner runs of white space made one space),
    // case-sensitively.
    bool operator!=(CStringField const &other) const;

    bool IsEmptyIfRemoveBlank() const;
    CString GetTrimedString() const;
    // The UTF-8 bytes of the trimmed text.
    operator std::string() const;
    void RemoveBlanks();

    ENUMTYPE_FIELD getFieldType() const override;
    // The long form (see above) or the fixed form: exactly maximum-length bytes, the UTF-8 text
    // cut to that many bytes at a character boundary and filled up with zero bytes. A long-form
    // count larger than what the stream still holds is refused: the stream's status becomes
    // ReadCorruptData and the text stays as it was.
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // The bytes the field takes in the archive of the version when Serialize stores it in a fixed
    // width (0 outside its window or without a maximum length), or -1 for the long form.
    int fixedArchiveBytes(unsigned int version) const;
    // The fixed form as Serialize writes and reads it, in fixedArchiveBytes(version) bytes, for a
    // version in which that is not -1.
    void writeFixedArchive(char *out) const;
    void readFixedArchive(char const *in);
    // Unless the attribute keeps blanks: trims the text, then makes each pair of spaces one. A text
    // that is still the one a correction before left as it was is not looked at again.
    int ValidateAndCorrect() override;
    // Whether the text is the one the last correction found correct (its characters still shared
    // with what that correction kept), so that correcting it would change nothing.
    bool correctedAlready() const { return m_value.m_str.isSharedWith(m_corrected); }
    // False for a field in the long form's size range while the long form is on; otherwise the
    // base rule.
    bool canFieldSavedInXML() const override;
    // Trims the text, keeps at most maximum-length characters.
    int readFromString(CString const &text) override;
    void readFromUtf8(char const *text, size_t length) override;
    // Trims the field's own text first, then gives at most maximum-length characters, escaped
    // for XML.
    int toString(CString &text) override;
    void appendXmlValue(std::string &body) override;

    CString m_value;
    int m_maxLength;

private:
    // The text as the last correction that changed nothing left it, sharing its characters with
    // m_value as long as nobody stored into it: a text still shared with it needs no correction.
    QString m_corrected;

    bool usesLongForm(unsigned int version) const;
    bool reachesLargeSize() const;
    QString cutToMaxLength(QString const &text) const;
};
