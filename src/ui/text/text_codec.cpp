// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_codec.h"

#include <QList>

#include "text.h"

namespace parlavo {

namespace {
constexpr unsigned char kUnmappable = 0x81;
}

// Each byte maps to exactly one UTF-16 unit, so reserving the byte count is enough.
QString ToQString(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char byte : cp1252) {
    out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(byte))));
  }
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // toUcs4 combines surrogate pairs, so each character is looked up as one code point; anything
  // without a Windows-1252 byte becomes kUnmappable.
  for (char32_t code : text.toUcs4()) {
    auto byte = UnicodeToCp1252(code);
    out.push_back(static_cast<char>(byte ? *byte : kUnmappable));
  }
  return out;
}

}  // namespace parlavo
