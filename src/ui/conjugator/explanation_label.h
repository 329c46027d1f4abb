// SPDX-License-Identifier: GPL-3.0-or-later
// A small framed note that says why a form is what it is, the form's irregular part
// in colour: under the tester's answer box and under the conjugator.
#pragma once

#include <QLabel>
#include <QString>
#include <cstddef>
#include <string_view>

namespace parlavo {

// The colour of a form's irregular part, in both views.
inline constexpr const char* kIrregularPartColour = "#c00000";

// `cp1252` as rich text, its bytes [begin, end) in bold and kIrregularPartColour;
// everything escaped, so a form from a file is never read as markup.
QString HighlightedHtml(std::string_view cp1252, std::size_t begin, std::size_t end);

class ExplanationLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ExplanationLabel(QWidget* parent = nullptr);

  // Shows the sentence (Windows-1252) with its highlight, or hides for "".
  void ShowSentence(std::string_view cp1252, std::size_t begin, std::size_t end);
  // An explanation made by HighlightedHtml, with its plain text.
  void ShowHtml(const QString& html, const QString& plain);
  // The sentence as plain text, for tests and screen readers.
  QString PlainText() const { return plain_; }

 private:
  QString plain_;
};

}  // namespace parlavo
