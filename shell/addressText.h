#pragma once

#include <QString>

#include <optional>
#include <string>

// An IPv4 address of the image (four bytes, the first part first) as "%d.%d.%d.%d"; an empty
// text when fewer than four bytes are given (a field the edition lacks). Every address box shows
// its address so, and reads it back with TypedAddress.
QString AddressText(const std::string& octets);

// The four bytes of a typed address: the text is a dotted quad, four decimal parts of one to three
// digits, each at most 255, with nothing between them and nothing but blanks before or after them.
// Nothing for any other text, so a refused text never stores a part of itself.
std::optional<std::string> TypedAddress(const QString& text);
