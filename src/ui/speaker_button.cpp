// SPDX-License-Identifier: GPL-3.0-or-later
#include "speaker_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace parlavo {

namespace {

// Drawn rather than taken from the style: the styles a desktop may bring draw no
// loudspeaker, or one in their own colours.
QIcon LoudspeakerIcon() {
  constexpr int kSide = 16;
  QPixmap picture(kSide * 2, kSide * 2);  // sharp on screens with two pixels a point
  picture.setDevicePixelRatio(2);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath body;
  body.moveTo(2, 6);
  body.lineTo(5, 6);
  body.lineTo(9, 2.5);
  body.lineTo(9, 13.5);
  body.lineTo(5, 10);
  body.lineTo(2, 10);
  body.closeSubpath();
  painter.fillPath(body, QColor(40, 40, 40));
  painter.setPen(QPen(QColor(40, 40, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(7, 5, 5, 6), -50 * 16, 100 * 16);
  painter.drawArc(QRectF(6.5, 2.5, 8, 11), -55 * 16, 110 * 16);
  return QIcon(picture);
}

}  // namespace

SpeakerButton::SpeakerButton(const QString& toolTip, QWidget* parent) : QPushButton(parent) {
  setIcon(LoudspeakerIcon());
  setIconSize(QSize(16, 16));
  setToolTip(toolTip);
  setFocusPolicy(Qt::NoFocus);  // the caret stays where the learner types
}

SpeechNote::SpeechNote(QWidget* parent) : QLabel(parent) {
  setObjectName("lbSpeechNote");
  setAutoFillBackground(true);
  QPalette note = palette();
  note.setColor(QPalette::Window, QColor(255, 236, 236));
  note.setColor(QPalette::WindowText, QColor(150, 0, 0));
  setPalette(note);
  setTextFormat(Qt::PlainText);  // it quotes the speech program's own words
  setWordWrap(true);
  setMargin(2);
  hide();
}

void SpeechNote::Tell(const QString& why) {
  setText("No speech: " + why);
  setToolTip(text());
  show();
  raise();
}

}  // namespace parlavo
