#pragma once

#include <cstddef>
#include <string_view>

// Whatever travels with a line in a list. The lists never own or look at it.
class TObject;
class TStringList;

// A read/write view of lines of text: the line list and the editing area's
// line view both offer it, so either can fill the other.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual std::size_t Count() const = 0;
    // The line at Index in UTF-8 (a lone UTF-16 surrogate in its 3-byte
    // form), without its line break; valid until this object changes.
    virtual std::string_view Get(std::size_t Index) const = 0;
    virtual TObject* GetObject(std::size_t Index) const = 0;

    // Replaces the whole content with the lines (and objects) of Source.
    virtual void Assign(const TStrings& Source) = 0;
    // Makes List hold exactly these lines and objects. An editing area
    // reads its text straight into the list, rather than through a copy of
    // its text that Get would need.
    virtual void AssignTo(TStringList& List) const;

protected:
    TStrings() = default;
    TStrings(const TStrings&) = default;
    TStrings& operator=(const TStrings&) = default;
};
