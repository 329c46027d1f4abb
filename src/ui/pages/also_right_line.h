// SPDX-License-Identifier: GPL-3.0-or-later
// "Also right: hablara" above the answer box, once an answer is complete and the
// item has other right forms (the question loop's lbAlsoRight). A line too long for
// its place ends in "..." and is shown whole as its tool tip.
#pragma once

#include <QLabel>
#include <string>

namespace parlavo {

class AlsoRightLine : public QLabel {
  Q_OBJECT
 public:
  // Object name "lbAlsoRight"; hidden until it has a text.
  explicit AlsoRightLine(QWidget* parent = nullptr);

  // The line (Windows-1252); "" hides it.
  void ShowLine(const std::string& line);
};

}  // namespace parlavo
