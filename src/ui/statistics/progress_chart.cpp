// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_chart.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "text_codec.h"

namespace parlavo {

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* scales = new QHBoxLayout;
  scales->setContentsMargins(4, 0, 0, 0);
  rbProgressDays = new QRadioButton(QStringLiteral("Days"), this);
  rbProgressDays->setObjectName(QStringLiteral("rbProgressDays"));
  // Days is checked at start, so Scale() gives kDays until the learner picks Weeks.
  rbProgressDays->setChecked(true);
  rbProgressWeeks = new QRadioButton(QStringLiteral("Weeks"), this);
  rbProgressWeeks->setObjectName(QStringLiteral("rbProgressWeeks"));
  // A group of their own: radio buttons otherwise join every radio button under
  // the page, the page's choice of view among them.
  auto* scaleGroup = new QButtonGroup(this);
  scaleGroup->addButton(rbProgressDays);
  scaleGroup->addButton(rbProgressWeeks);
  scales->addWidget(rbProgressDays);
  scales->addWidget(rbProgressWeeks);
  scales->addStretch();
  layout->addLayout(scales);
  // clicked fires only on the learner's click; Draw reads the checked button again, so either
  // choice redraws from the stored lines.
  for (QRadioButton* scale : {rbProgressDays, rbProgressWeeks})
    connect(scale, &QRadioButton::clicked, this, &ProgressChart::Draw);

  QString problem;
  // Asking here means the first chart widget built loads the module; when it is missing, a notice
  // with the reason takes the view's place.
  drawing_ = Charts(problem);
  view_ = drawing_ ? drawing_->NewView(this, QStringLiteral("chProgress")) : NoChartsNotice(this, problem);
  layout->addWidget(view_, 1);
  empty_ = ChartNotice(this, ToQString(std::string(kNoProgressYet)), QStringLiteral("lbNoProgress"));
  layout->addWidget(empty_, 1);
  empty_->hide();
}

ProgressScale ProgressChart::Scale() const {
  return rbProgressWeeks->isChecked() ? ProgressScale::kWeeks : ProgressScale::kDays;
}

// An index outside the bars gives an empty tooltip; a valid one is described at the scale checked
// now.
QString ProgressChart::BarTooltip(int index) const {
  if (index < 0 || index >= static_cast<int>(days_.size())) return QString();
  return ToQString(DayTooltip(days_[static_cast<std::size_t>(index)], Scale()));
}

void ProgressChart::Show(const std::vector<std::string>& resultLines, const std::vector<HistoryEntry>& history,
                         const ProgressFrame& frame) {
  // Only the lines are kept by pointer, hence the lifetime rule on Show; the history and the frame
  // are copied.
  lines_ = &resultLines;
  history_ = history;
  frame_ = frame;
  Draw();
}

void ProgressChart::Draw() {
  // Stands in for the lines when a scale is clicked before the first Show, which gives no days.
  static const std::vector<std::string> kNoLines;
  const ProgressScale scale = Scale();
  days_ = ProgressSeries(lines_ ? *lines_ : kNoLines, history_, frame_.today, scale);
  // Without the module its notice stands in the chart's place, days or not.
  view_->setVisible(!days_.empty() || !drawing_);
  // The sentence shows only with a working module and no days; the scale buttons show only while
  // there are days to rescale.
  empty_->setVisible(days_.empty() && drawing_);
  rbProgressDays->setVisible(!days_.empty());
  rbProgressWeeks->setVisible(!days_.empty());
  if (!drawing_ || days_.empty()) return;
  std::vector<DayBar> bars;
  bars.reserve(days_.size());
  for (const DayFigures& day : days_)
    bars.push_back({ToQString(DayAxisLabel(day.day)), static_cast<double>(day.answers),
                    day.answers > 0 ? day.averageScore : kNoScore});
  const bool weeks = scale == ProgressScale::kWeeks;
  // By week, the goal's name gives both the daily goal and GoalPerBar's figure for a week; the
  // line itself is drawn at GoalPerBar's figure at either scale.
  const QString goal = weeks ? QStringLiteral("Goal (%1 a day, %2 a week)")
                                   .arg(frame_.dailyGoal)
                                   .arg(GoalPerBar(frame_.dailyGoal, scale))
                             : QStringLiteral("Daily goal (%1)").arg(frame_.dailyGoal);
  // The tooltip calls BarTooltip when a bar is hovered, so it reads days_ as last drawn.
  drawing_->DrawDays(view_, bars, weeks ? QStringLiteral("Answers and average score by week")
                                        : QStringLiteral("Answers and average score by day"),
                     {goal, static_cast<double>(GoalPerBar(frame_.dailyGoal, scale))},
                     [this](int index) { return BarTooltip(index); });
}

}  // namespace parlavo
