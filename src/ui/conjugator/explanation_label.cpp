// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanation_label.h"

#include <algorithm>

#include "text_codec.h"

namespace parlavo {

QString HighlightedHtml(std::string_view cp1252, std::size_t begin, std::size_t end) {
  end = std::min(end, cp1252.size());
  begin = std::min(begin, end);
  QString html = ToQString(cp1252.substr(0, begin)).toHtmlEscaped();
  if (end > begin) {
    html += QString("<b><span style=\"color:%1\">").arg(kIrregularPartColour);
    html += ToQString(cp1252.substr(begin, end - begin)).toHtmlEscaped();
    html += "</span></b>";
  }
  html += ToQString(cp1252.substr(end)).toHtmlEscaped();
  return html;
}

ExplanationLabel::ExplanationLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::RichText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setFrameShape(QFrame::Box);
  setMargin(3);
  // A pale note colour set through the palette: no style sheet on the page.
  setAutoFillBackground(true);
  QPalette note = palette();
  note.setColor(QPalette::Window, QColor(255, 250, 220));
  note.setColor(QPalette::WindowText, Qt::black);
  setPalette(note);
  hide();
}

void ExplanationLabel::ShowSentence(std::string_view cp1252, std::size_t begin, std::size_t end) {
  plain_ = ToQString(cp1252);
  if (cp1252.empty()) {
    clear();
    hide();
    return;
  }
  ShowHtml(HighlightedHtml(cp1252, begin, end), plain_);
}

void ExplanationLabel::ShowHtml(const QString& html, const QString& plain) {
  plain_ = plain;
  // Rich text here, whatever the placing made of the label: the text is escaped.
  setTextFormat(Qt::RichText);
  setText(html);
  setToolTip(plain_);
  show();
  raise();  // above the group box it overlaps
}

}  // namespace parlavo
