// SPDX-License-Identifier: GPL-3.0-or-later
#include "also_right_line.h"

#include <QFontMetrics>

#include "fonts.h"
#include "text_codec.h"

namespace parlavo {

// The line is plain text, bold, drawn in green, and stays hidden until ShowLine gets a non-empty
// line.
AlsoRightLine::AlsoRightLine(QWidget* parent) : QLabel(parent) {
  setObjectName("lbAlsoRight");
  setTextFormat(Qt::PlainText);  // forms, never markup
  setFont(PixelFont("MS Sans Serif", 12, true));
  QPalette green = palette();
  green.setColor(QPalette::WindowText, QColor(0, 128, 0));  // the colour of the accepted answer
  setPalette(green);
  hide();
}

void AlsoRightLine::ShowLine(const std::string& line) {
  const QString whole = ToQString(line);
  // Elided to the label's current width, so a line that fits is shown unchanged and a longer one
  // ends in "...".
  setText(fontMetrics().elidedText(whole, Qt::ElideRight, width()));
  // The tool tip is set only when eliding shortened the line, and cleared otherwise.
  setToolTip(text() == whole ? QString() : whole);
  setVisible(!line.empty());
}

}  // namespace parlavo
