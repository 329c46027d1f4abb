// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_view.h"

#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include <QPushButton>

#include "progress_chart.h"
#include "progress_series.h"
#include "local_day.h"
#include "statistics_chart.h"
#include "text_codec.h"
#include "options.h"
#include "verb_statistics.h"

namespace parlavo {

namespace {

// Height in pixels of every grid row and of the column header row; FitRowsToHeight may shrink rows
// below it but never above it.
constexpr int kRowHeight = 18;

// Where the grids (and the chart) lie on the page, one on top of the other. Each
// grid is as large as its cells (plus its frame) where the page allows it; the
// double grid, in the same font as the others, scrolls sideways only.
// Inside the page and clear of the window's frame on the right and at the bottom.
const QRect kGridArea(8, 58, 538, 312);
// Width: the 64-pixel header column, three 64-pixel columns and the 244-pixel comments column,
// plus 2 for the frame. Height: the header row and 12 rows at kRowHeight, plus 2.
constexpr QSize kPersonGridSize(64 * 4 + 244 + 2, 13 * kRowHeight + 2);
// The same sum for the tense grid: 140 + 3 × 64 + 166 = 498 wide plus the frame, and 17 rows of 18
// (the header row and 16 tense rows) plus 2.
constexpr QSize kTenseGridSize(140 + 64 * 3 + 166 + 2, 17 * kRowHeight + 2);
// The verb grid leaves room under it for its button.
// Narrow figures and two-line headings leave the comments the rest of the row;
// a comment longer still shows whole in its tooltip.
const std::vector<int> kVerbColumns = {88, 46, 54, 52, 60, 70, 160};
// 282 high instead of 312, so the practise button at y = 344 (58 + 282 + 4) ends at 368, inside
// the area's bottom at 370.
const QRect kVerbGridArea(8, 58, 538, 282);
const QRect kPractiseVerbButton(8, 344, 150, 24);
const std::vector<int> kPatternColumns = {150, 60, 70, 70, 180};

// Returns `item` unchanged when it exists; otherwise it makes a new item and lets `install` put it
// into the grid.
QTableWidgetItem* EnsureItem(QTableWidgetItem* item, const std::function<void(QTableWidgetItem*)>& install) {
  if (item == nullptr) {
    item = new QTableWidgetItem;
    install(item);
  }
  return item;
}

// Every row in view, the totals too, so the grid scrolls one way only (sideways,
// its tense column staying put): rows give up a pixel or two when the grid's height
// asks for it.
void FitRowsToHeight(QTableWidget* grid) {
  // With no rows the division below would be by zero; a null grid is also ignored.
  if (grid == nullptr || grid->rowCount() == 0) return;
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  // For example, the double grid is 312 high with no frame and an 18-pixel header; with a 16-pixel
  // scroll bar that leaves 278 pixels for 16 rows, so 17 each.
  const int room = grid->height() - 2 * grid->frameWidth() - grid->horizontalHeader()->height() - scrollBar;
  // Clamped so rows never grow past kRowHeight on a tall grid and never reach zero on a very short
  // one.
  const int rowHeight = std::clamp(room / grid->rowCount(), 1, kRowHeight);
  QHeaderView* rows = grid->verticalHeader();
  rows->setDefaultSectionSize(rowHeight);
  for (int r = 0; r < grid->rowCount(); ++r) rows->resizeSection(r, rowHeight);
}

}  // namespace

// `rows` and `columnWidths` count the table with its header row and column, which Qt keeps in its
// headers, so the grid gets one of each fewer. For example, 13 rows and five widths make 12 rows
// and 4 columns, with the first width going to the row header. Empty widths or rows below 1 leave
// the grid as it was.
void SetUpStatisticsGrid(QTableWidget* grid, int rows, const std::vector<int>& columnWidths) {
  if (columnWidths.empty() || rows < 1) return;
  grid->setRowCount(rows - 1);
  grid->setColumnCount(static_cast<int>(columnWidths.size()) - 1);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  grid->setCornerButtonEnabled(false);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);

  // Row 0 and column 0 are the fixed header row and column of the table.
  QHeaderView* top = grid->horizontalHeader();
  QHeaderView* left = grid->verticalHeader();
  for (QHeaderView* header : {top, left}) {
    header->setMinimumSectionSize(1);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
  }
  top->setFixedHeight(kRowHeight);
  top->setSectionResizeMode(QHeaderView::Fixed);
  // Table column c is grid column c - 1, with width columnWidths[c].
  for (int c = 1; c < static_cast<int>(columnWidths.size()); ++c) top->resizeSection(c - 1, columnWidths[c]);
  left->setSectionResizeMode(QHeaderView::Fixed);
  left->setDefaultSectionSize(kRowHeight);
  left->setFixedWidth(columnWidths[0]);
  for (int r = 0; r < rows - 1; ++r) left->resizeSection(r, kRowHeight);
}

// `cells` is in table coordinates, with the header row and column included. Cells outside the
// grid's size are skipped, and grid cells the table does not reach keep their previous text.
void FillStatisticsGrid(QTableWidget* grid, const StatisticsGrid& cells) {
  for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
    for (int c = 0; c < static_cast<int>(cells[r].size()); ++c) {
      const QString text = ToQString(cells[r][c]);
      if (r == 0 && c == 0) continue;  // the corner holds no text
      if (r == 0) {
        if (c - 1 >= grid->columnCount()) continue;
        EnsureItem(grid->horizontalHeaderItem(c - 1), [&](QTableWidgetItem* item) {
          grid->setHorizontalHeaderItem(c - 1, item);
        })->setText(text);
      } else if (c == 0) {
        if (r - 1 >= grid->rowCount()) continue;
        EnsureItem(grid->verticalHeaderItem(r - 1), [&](QTableWidgetItem* item) {
          grid->setVerticalHeaderItem(r - 1, item);
        })->setText(text);
      } else {
        if (r - 1 >= grid->rowCount() || c - 1 >= grid->columnCount()) continue;
        QTableWidgetItem* item =
            EnsureItem(grid->item(r - 1, c - 1), [&](QTableWidgetItem* item) { grid->setItem(r - 1, c - 1, item); });
        item->setText(text);
        item->setToolTip(text);  // a comment can be wider than its column
      }
    }
  }
}

// Reverses FillStatisticsGrid's mapping: table row 0 and column 0 read the headers. The corner,
// negative positions and cells without an item give an empty string.
QString StatisticsCellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = nullptr;
  if (row == 0 && column > 0)
    item = grid->horizontalHeaderItem(column - 1);
  else if (column == 0 && row > 0)
    item = grid->verticalHeaderItem(row - 1);
  else if (row > 0 && column > 0)
    item = grid->item(row - 1, column - 1);
  return item != nullptr ? item->text() : QString();
}

StatisticsControls CreateStatisticsControls(QWidget* page) {
  StatisticsControls c;
  auto radio = [page](const char* name, const char* caption) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), page);
    button->setObjectName(QString::fromLatin1(name));
    return button;
  };
  auto table = [page](const char* name) {
    auto* grid = new QTableWidget(page);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
  };
  c.Label17 = new QLabel(QStringLiteral("Select the type of statistics you want to view:"), page);
  c.Label17->setObjectName(QStringLiteral("Label17"));
  c.Label17->setTextFormat(Qt::PlainText);
  c.rbPerson = radio("rbPerson", "By Person");
  c.rbTense = radio("rbTense", "By Tense");
  c.rbBothWR = radio("rbBothWR", "By Person and Tense: (Count/Ave.Score/Ave.Time)");
  c.rbBothSco = radio("rbBothSco", "By Person and Tense: Score");
  c.rbBothCom = radio("rbBothCom", "By Person and Tense: Comments");
  c.rbChart = radio("rbChart", "Chart by Tense");
  c.sgPerson = table("sgPerson");
  c.sgTense = table("sgTense");
  c.sgDouble = table("sgDouble");
  c.chart = new StatisticsChart(page);
  c.chart->setObjectName(QStringLiteral("chStatistics"));
  c.rbVerb = radio("rbVerb", "By Verb");
  c.rbProgress = radio("rbProgress", "Progress");
  c.sgVerb = table("sgVerb");
  c.bnPractiseVerb = new QPushButton(QStringLiteral("Practise this verb"), page);
  c.bnPractiseVerb->setObjectName(QStringLiteral("bnPractiseVerb"));
  c.progress = new ProgressChart(page);
  c.progress->setObjectName(QStringLiteral("pgProgress"));
  c.rbPattern = radio("rbPattern", "By Pattern");
  c.sgPattern = table("sgPattern");
  c.bnPractisePattern = new QPushButton(QStringLiteral("Practise this pattern"), page);
  c.bnPractisePattern->setObjectName(QStringLiteral("bnPractisePattern"));
  // Checked so it matches the StatisticsView constructor, which shows only the person grid at
  // start.
  c.rbPerson->setChecked(true);
  PlaceStatisticsControls(c);
  return c;
}

void PlaceStatisticsControls(const StatisticsControls& c) {
  if (c.Label17) c.Label17->setGeometry(8, 4, 300, 16);
  if (c.rbPerson) c.rbPerson->setGeometry(16, 20, 90, 17);
  if (c.rbTense) c.rbTense->setGeometry(112, 20, 90, 17);
  if (c.rbChart) c.rbChart->setGeometry(208, 20, 110, 17);
  if (c.rbVerb) c.rbVerb->setGeometry(324, 20, 80, 17);
  if (c.rbProgress) c.rbProgress->setGeometry(410, 20, 90, 17);
  if (c.rbBothWR) c.rbBothWR->setGeometry(16, 38, 330, 17);
  // These two are placed but hidden; rbPattern takes the same spot.
  for (QRadioButton* hidden : {c.rbBothSco, c.rbBothCom}) {
    if (hidden == nullptr) continue;
    hidden->setGeometry(352, 38, 180, 17);
    hidden->hide();
  }
  // The person and tense grids start at the area's corner but take the size of their cells; the
  // other views fill the whole area.
  if (c.sgPerson) c.sgPerson->setGeometry(QRect(kGridArea.topLeft(), kPersonGridSize));
  if (c.sgTense) c.sgTense->setGeometry(QRect(kGridArea.topLeft(), kTenseGridSize));
  if (c.sgDouble) c.sgDouble->setGeometry(kGridArea);
  if (c.chart) c.chart->setGeometry(kGridArea);
  if (c.sgVerb) c.sgVerb->setGeometry(kVerbGridArea);
  if (c.bnPractiseVerb) c.bnPractiseVerb->setGeometry(kPractiseVerbButton);
  if (c.progress) c.progress->setGeometry(kGridArea);
  // Beside the person-and-tense choice, where the two hidden choices lie.
  if (c.rbPattern) c.rbPattern->setGeometry(352, 38, 100, 17);
  if (c.sgPattern) c.sgPattern->setGeometry(kVerbGridArea);
  if (c.bnPractisePattern) c.bnPractisePattern->setGeometry(kPractiseVerbButton);
}

StatisticsView::StatisticsView(const StatisticsControls& controls, const std::vector<std::string>& resultLines,
                               QObject* parent)
    : QObject(parent), c_(controls), lines_(resultLines) {
  SetUpStatisticsGrid(c_.sgPerson, 13, {64, 64, 64, 64, 244});
  // The tense names need more room than 118 pixels in our font ("Subjunctive -
  // Pluperfect"); the comments column gives it up, so the grid keeps its width.
  SetUpStatisticsGrid(c_.sgTense, 17, {140, 64, 64, 64, 166});
  // Twelve widths: 133 for the tense header column and eleven grid columns of 50, some of them
  // widened below.
  std::vector<int> doubleWidths(12, 50);
  doubleWidths[0] = 133;
  doubleWidths[4] = 52;
  // "Nosotros", "Vosotros" and "Ustedes" are the widest person headings: at 50
  // pixels the header's margins cut their last letter.
  doubleWidths[7] = 62;
  doubleWidths[8] = 62;
  doubleWidths[11] = 58;
  SetUpStatisticsGrid(c_.sgDouble, 17, doubleWidths);
  // With no frame, FitRowsToHeight's frameWidth is 0 and the area's whole height goes to the
  // header, the rows and the scroll bar.
  c_.sgDouble->setFrameShape(QFrame::NoFrame);
  // Only the double grid lets the learner drag its column widths; the other grids keep Fixed.
  c_.sgDouble->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Reads the grid's height, so the grid must already have its final geometry, as
  // PlaceStatisticsControls gives it.
  FitRowsToHeight(c_.sgDouble);

  // "By Person" is the choice at start: only its grid shows until the first rebuild.
  for (QWidget* other :
       {static_cast<QWidget*>(c_.sgTense), static_cast<QWidget*>(c_.sgDouble), static_cast<QWidget*>(c_.chart),
        static_cast<QWidget*>(c_.sgVerb), static_cast<QWidget*>(c_.bnPractiseVerb), static_cast<QWidget*>(c_.progress)})
    if (other) other->hide();
  if (c_.sgPerson) c_.sgPerson->show();

  for (QRadioButton* button :
       {c_.rbPerson, c_.rbTense, c_.rbBothWR, c_.rbBothSco, c_.rbBothCom, c_.rbChart, c_.rbVerb, c_.rbProgress}) {
    if (button == nullptr) continue;
    // Every choice of view, including the two hidden ones, shares one handler.
    connect(button, &QRadioButton::clicked, this, &StatisticsView::rbBothScoClick);
  }
  if (c_.sgVerb) {
    c_.sgVerb->setSelectionBehavior(QAbstractItemView::SelectRows);
    c_.sgVerb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  if (c_.rbPattern) connect(c_.rbPattern, &QRadioButton::clicked, this, &StatisticsView::rbBothScoClick);
  for (QWidget* pattern : {static_cast<QWidget*>(c_.sgPattern), static_cast<QWidget*>(c_.bnPractisePattern)})
    if (pattern) pattern->hide();
  if (c_.sgPattern) c_.sgPattern->setSelectionBehavior(QAbstractItemView::SelectRows);
  if (c_.bnPractisePattern) {
    connect(c_.bnPractisePattern, &QPushButton::clicked, this, [this] {
      // currentRow is a grid row; adding 1 turns it into the table row StatisticsCellText expects,
      // whose column 0 is the pattern in the row header.
      const int row = c_.sgPattern->currentRow();
      // With no selected row or no handler set, the click does nothing.
      if (row < 0 || !practisePattern_) return;
      practisePattern_(FromQString(StatisticsCellText(c_.sgPattern, row + 1, 0)));
    });
  }
  if (c_.bnPractiseVerb) {
    connect(c_.bnPractiseVerb, &QPushButton::clicked, this, [this] {
      const int row = c_.sgVerb->currentRow();
      if (row < 0 || !practise_) return;
      // The verb is the row's header cell (column 0).
      practise_(FromQString(StatisticsCellText(c_.sgVerb, row + 1, 0)));
    });
  }
}

void StatisticsView::PageShown() {
  // Cleared on each visit, so the page can report one error per visit.
  reportedThisVisit_ = false;
  BuildStatistics();
}

// An empty error is ignored. The first non-empty one in a visit goes to report_, and any later one
// in the same visit is dropped, whatever it says. The flag is set even when no report_ is
// installed.
void StatisticsView::ReportOnce(const std::string& error) {
  if (error.empty() || reportedThisVisit_) return;
  reportedThisVisit_ = true;
  if (report_) report_(ToQString(error));
}

// Returns false and touches nothing unless By Verb or Progress is chosen and its control exists;
// Progress is tested first. Otherwise it hides every other view and builds the chosen one.
bool StatisticsView::BuildDatedView() {
  const bool byVerb = c_.rbVerb != nullptr && c_.sgVerb != nullptr && c_.rbVerb->isChecked();
  const bool progress = c_.rbProgress != nullptr && c_.progress != nullptr && c_.rbProgress->isChecked();
  if (!byVerb && !progress) return false;
  // History is fetched only when a dated view is about to be built; without a provider both views
  // get an empty history.
  const std::vector<HistoryEntry> history = history_ ? history_() : std::vector<HistoryEntry>();
  for (QWidget* shown :
       {static_cast<QWidget*>(c_.sgDouble), static_cast<QWidget*>(c_.sgPerson), static_cast<QWidget*>(c_.sgTense),
        static_cast<QWidget*>(c_.chart), static_cast<QWidget*>(c_.sgVerb), static_cast<QWidget*>(c_.bnPractiseVerb),
        static_cast<QWidget*>(c_.progress)})
    if (shown) shown->hide();
  if (progress) {
    c_.progress->show();  // laid out while shown, so the axis labels are not elided
    // Without a frame provider, the chart ends at today's local day and uses the default options'
    // daily goal.
    c_.progress->Show(lines_, history, frame_ ? frame_() : ProgressFrame{LocalNow().day, TOptions{}.dailygoal});
    return true;
  }
  // Rebuilt on each call; the table's row count, header row included, sizes the grid below.
  const StatisticsTable table = BuildVerbStatistics(lines_, history, fileName_);
  ReportOnce(table.Error);
  // kVerbColumns has seven widths: 88 for the verb in the row header and six grid columns.
  SetUpStatisticsGrid(c_.sgVerb, static_cast<int>(table.Cells.size()), kVerbColumns);
  c_.sgVerb->horizontalHeader()->setDefaultAlignment(
      Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
  c_.sgVerb->horizontalHeader()->setFixedHeight(2 * kRowHeight);
  c_.sgVerb->horizontalHeader()->setStretchLastSection(true);
  FillStatisticsGrid(c_.sgVerb, table.Cells);
  if (c_.sgVerb->rowCount() > 0) c_.sgVerb->selectRow(0);  // the weakest verb, ready to practise
  c_.sgVerb->show();
  if (c_.bnPractiseVerb) {
    // Enabled only when the table has verb rows.
    c_.bnPractiseVerb->setEnabled(c_.sgVerb->rowCount() > 0);
    c_.bnPractiseVerb->show();
  }
  return true;
}

// Hides its own grid and button on every call, so leaving the pattern view clears them. It returns
// false when By Pattern is not chosen, so BuildStatistics goes on.
bool StatisticsView::BuildPatternView() {
  const bool byPattern = c_.rbPattern != nullptr && c_.sgPattern != nullptr && c_.rbPattern->isChecked();
  for (QWidget* pattern : {static_cast<QWidget*>(c_.sgPattern), static_cast<QWidget*>(c_.bnPractisePattern)})
    if (pattern) pattern->hide();
  if (!byPattern) return false;
  for (QWidget* other :
       {static_cast<QWidget*>(c_.sgDouble), static_cast<QWidget*>(c_.sgPerson), static_cast<QWidget*>(c_.sgTense),
        static_cast<QWidget*>(c_.chart), static_cast<QWidget*>(c_.sgVerb), static_cast<QWidget*>(c_.bnPractiseVerb),
        static_cast<QWidget*>(c_.progress)})
    if (other) other->hide();
  const StatisticsTable table = patternTable_ ? patternTable_(lines_) : StatisticsTable{};
  ReportOnce(table.Error);
  // At least 1, so an empty table still resets the grid to no rows; with 0, SetUpStatisticsGrid
  // would return early and keep the previous sizes.
  SetUpStatisticsGrid(c_.sgPattern, std::max<int>(1, static_cast<int>(table.Cells.size())), kPatternColumns);
  c_.sgPattern->horizontalHeader()->setStretchLastSection(true);
  if (!table.Cells.empty()) FillStatisticsGrid(c_.sgPattern, table.Cells);
  if (c_.sgPattern->rowCount() > 0) c_.sgPattern->selectRow(0);  // the weakest pattern, ready to practise
  c_.sgPattern->show();
  if (c_.bnPractisePattern) {
    c_.bnPractisePattern->setEnabled(c_.sgPattern->rowCount() > 0 && practisePattern_ != nullptr);
    c_.bnPractisePattern->show();
  }
  return true;
}

// Pattern first, then the dated views; only when neither takes the choice does it build one of the
// grids or the tense chart.
void StatisticsView::BuildStatistics() {
  if (BuildPatternView()) return;
  if (BuildDatedView()) return;
  // Double is the default, kept when none of By Person, By Tense or Chart by Tense is checked,
  // which covers the person-and-tense choices.
  StatisticsKind kind = StatisticsKind::kDouble;
  QTableWidget* grid = c_.sgDouble;
  const bool chart = c_.chart != nullptr && c_.rbChart != nullptr && c_.rbChart->isChecked();
  if (c_.rbPerson->isChecked()) {
    kind = StatisticsKind::kPerson;
    grid = c_.sgPerson;
  } else if (c_.rbTense->isChecked() || chart) {
    kind = StatisticsKind::kTense;
    grid = c_.sgTense;
  }

  // Qualified with the namespace, so it calls the free function that builds the table and not this
  // member.
  const StatisticsTable table = parlavo::BuildStatistics(lines_, kind, fileName_);
  ReportOnce(table.Error);
  const StatisticsGrid& cells = table.Cells;

  for (QTableWidget* g : {c_.sgDouble, c_.sgPerson, c_.sgTense}) g->hide();
  for (QWidget* dated : {static_cast<QWidget*>(c_.chart), static_cast<QWidget*>(c_.sgVerb),
                         static_cast<QWidget*>(c_.bnPractiseVerb), static_cast<QWidget*>(c_.progress)})
    if (dated) dated->hide();
  if (chart) {
    c_.chart->show();  // a chart laid out while hidden elides its axis labels
    c_.chart->ShowTenseAverages(cells);
    return;
  }
  // The grid keeps the size set in the constructor, so FillStatisticsGrid drops any cells beyond
  // it.
  FillStatisticsGrid(grid, cells);
  grid->show();
}

}  // namespace parlavo
