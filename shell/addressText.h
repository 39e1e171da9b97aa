#pragma once

#include <QString>

#include <optional>
#include <string>

// An IPv4 address of the image (four bytes, the first part first) as "%d.%d.%d.%d"; an empty
// text when fewer than four bytes are given (a field the edition lacks).
QString AddressText(const std::string& octets);

// The four bytes of an address typed as a dotted quad (parse_ipv4); nothing for any other text,
// one longer than an address can be included, so a refused text never stores a part of itself.
std::optional<std::string> TypedAddress(const QString& text);
