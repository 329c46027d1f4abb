// SPDX-License-Identifier: GPL-3.0-or-later
#include "today_line.h"

#include "daily_practice.h"
#include "text_codec.h"

namespace parlavo {

// A small 11-pixel, right-aligned plain-text label.
TodayLine::TodayLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("lbToday"));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  // Mouse events pass through to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);  // the band beneath moves the window
}

void TodayLine::ShowFigures(const TodayFigures& figures, std::int32_t goal) {
  std::string text = TodayText(figures.today, goal);
  const std::string streak = StreakText(figures.streak);
  // The streak goes on a second line only when StreakText returns some text.
  if (!streak.empty()) text += "\n" + streak;
  setText(ToQString(text));
}

}  // namespace parlavo
