// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics page: which grid shows, what the grids hold, their shape, the
// error on a bad result line, and the chart by tense.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include <QChart>
#include <QChartView>
#include <QLineSeries>

#include "chart_drawing.h"
#include "local_day.h"
#include "progress_chart.h"
#include "progress_series.h"
#include "statistics_chart.h"
#include "statistics_view.h"

using namespace parlavo;

namespace {

// Reads one row of a grid as the page shows it. Row 0 and column 0 stand for the column and row
// headings, so data cells start at 1 in both directions.
QStringList Row(const QTableWidget* grid, int row) {
  QStringList cells;
  // This is one more than columnCount because StatisticsCellText's column 0 is the row heading,
  // which gives the person grid its five cells.
  const int columns = grid->columnCount() + 1;
  for (int c = 0; c < columns; ++c) cells << StatisticsCellText(grid, row, c);
  return cells;
}

// A page with every control, a view on `lines`, and the errors it reports.
struct Page {
  // Members are built in declaration order, so the widget exists before CreateStatisticsControls
  // parents the controls to it, and the controls exist before the view takes them. The cases
  // expect edits to `lines` to show at the next build, so the vector must outlive the page.
  explicit Page(std::vector<std::string>& lines) : controls(CreateStatisticsControls(&widget)), view(controls, lines) {
    // A fixed size keeps the pixel checks on widths, heights and the double grid's fit the same on
    // every run.
    widget.resize(554, 381);
    // Messages are kept in order, so a case can tell one report from a repeated one.
    view.SetErrorReporter([this](const QString& message) { errors << message; });
    // The page is shown so that layouts run and header and viewport sizes are real when geometry
    // is checked.
    widget.show();
  }
  QWidget widget;
  StatisticsControls controls;
  StatisticsView view;
  QStringList errors;

  // Returns the visible controls out of these seven, always in this fixed order, so an exact
  // comparison fails if a second control shows beside the expected one.
  QList<QWidget*> Visible() const {
    QList<QWidget*> shown;
    for (QWidget* w :
         std::initializer_list<QWidget*>{controls.sgPerson, controls.sgTense, controls.sgDouble, controls.chart,
                                         controls.sgVerb, controls.bnPractiseVerb, controls.progress})
      if (w->isVisibleTo(&widget)) shown << w;
    return shown;
  }
};

// Two Yo Present answers scored 10 in 3 and 4 seconds, one Tú Imperfect 7 in 12.
std::vector<std::string> SomeResults() {
  // As these cases read them, the fields are: form, infinitive, person number (1 Yo, 2 Tú), tense
  // number (1 Present, 3 Imperfect), a zero, score, seconds.
  return {"hablo,hablar,1,1,0,10,3", "como,comer,1,1,0,10,4", "vivías,vivir,2,3,0,7,12"};
}

}  // namespace

// Each private slot runs as its own case, and initTestCase runs once before them; most cases build
// a fresh Page over their own vector.
class StatisticsViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The program loads the charts' module; the tests link it.
  void initTestCase() { UseChartDrawing(parlavo_chart_drawing()); }
  // Yo's times 3 and 4 average 3.5 yet show as 3, and the total's 19 seconds over 3 answers show
  // as 6, so a half second is not rounded up. The scores give (10+10+7)/3 = 9.
  void personGridShowsAtFirstBuild() {
    std::vector<std::string> lines = SomeResults();
    Page page(lines);
    // The first build shows only the person grid, matching rbPerson being checked from the start.
    page.view.BuildStatistics();
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.sgPerson});
    const QTableWidget* grid = page.controls.sgPerson;
    QCOMPARE(Row(grid, 0), QStringList({"", "#Tested", "Ave.Score", "Ave.Time", "Comments"}));
    QCOMPARE(Row(grid, 1), QStringList({"Yo", "2", "10", "3", "Perfect"}));
    QCOMPARE(Row(grid, 2), QStringList({"Tú", "1", "7", "12", "More Data Needed"}));
    // Row 11 is the last person; with no answers, its averages show N/A.
    QCOMPARE(Row(grid, 11), QStringList({"Ustedes", "0", "N/A", "N/A", "More Data Needed"}));
    QCOMPARE(Row(grid, 12), QStringList({"TOTAL", "3", "9", "6", ""}));
    QVERIFY(page.errors.isEmpty());
  }

  void radioButtonsChooseTheGrid() {
    std::vector<std::string> lines = SomeResults();
    Page page(lines);
    page.view.BuildStatistics();

    page.controls.rbTense->click();
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.sgTense});
    const QTableWidget* tense = page.controls.sgTense;
    // The tense grid's heading is "# Tested" with a space, unlike the person grid; the comparison
    // is exact.
    QCOMPARE(Row(tense, 0), QStringList({"", "# Tested", "Ave.Score", "Ave.Time", "Comments"}));
    QCOMPARE(Row(tense, 1), QStringList({"Present", "2", "10", "3", "Perfect"}));
    // Only four cells are compared, which leaves Imperfect's comment unchecked.
    QCOMPARE(Row(tense, 3).mid(0, 4), QStringList({"Imperfect", "1", "7", "12"}));
    // TOTAL sits in row 16, after 15 tense rows.
    QCOMPARE(StatisticsCellText(tense, 16, 0), QStringLiteral("TOTAL"));

    page.controls.rbBothWR->click();
    // In the double grid, tenses are rows and persons are columns, and each cell reads
    // count/score/time.
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.sgDouble});
    const QTableWidget* both = page.controls.sgDouble;
    QCOMPARE(StatisticsCellText(both, 0, 0), QString());
    QCOMPARE(StatisticsCellText(both, 0, 1), QStringLiteral("Yo"));
    QCOMPARE(StatisticsCellText(both, 0, 11), QStringLiteral("Ustedes"));
    QCOMPARE(StatisticsCellText(both, 1, 0), QStringLiteral("Present"));
    QCOMPARE(StatisticsCellText(both, 1, 1), QStringLiteral("2/10/3"));
    // Row 3 (Imperfect) and column 2 (Tú) hold the single answer scored 7 in 12 seconds.
    QCOMPARE(StatisticsCellText(both, 3, 2), QStringLiteral("1/7/12"));
    // A tense and person with no answers shows N/A rather than 0/0/0.
    QCOMPARE(StatisticsCellText(both, 2, 1), QStringLiteral("N/A"));
    QCOMPARE(StatisticsCellText(both, 16, 0), QStringLiteral("TOTAL"));

    // Each radio button picks its grid whatever was shown before, including a return to the first
    // one.
    page.controls.rbPerson->click();
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.sgPerson});
  }

  // Results recorded since the last build appear at the next one.
  void everyBuildReadsAllLinesAgain() {
    std::vector<std::string> lines = SomeResults();
    Page page(lines);
    page.view.BuildStatistics();
    // This adds a fourth answer for person 1. Yo's count rises from 2 to 3 only if the second
    // build reads the vector afresh.
    lines.push_back("hablé,hablar,1,2,0,9,5");
    page.view.BuildStatistics();
    QCOMPARE(Row(page.controls.sgPerson, 1).mid(0, 2), QStringList({"Yo", "3"}));
  }

  // A bad line is named once per visit of the page; the grids count the good lines.
  void badLineIsNamedOncePerVisitAndLeftOut_data() {
    // Each row gives a bad line and the fault that the message must quote.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fault");
    // clang-format off
    QTest::newRow("word for a score") << "hablo,hablar,1,1,0,ten,3" << "'ten' is not a valid integer value";
    // The absent fields are read as empty text, which the message quotes as ''.
    QTest::newRow("missing fields") << "hablo,hablar,1" << "'' is not a valid integer value";
    // clang-format on
  }
  void badLineIsNamedOncePerVisitAndLeftOut() {
    QFETCH(QString, line);
    QFETCH(QString, fault);
    std::vector<std::string> lines = SomeResults();
    lines.insert(lines.begin() + 1, line.toStdString());
    Page page(lines);
    page.view.SetFileName("/data/Results.txt");
    // PageShown both fills the grids and reports the bad line; BuildStatistics is not called here.
    page.view.PageShown();
    const QString message = "Line 2 of \"/data/Results.txt\": " + fault + "\nThe statistics leave this line out.";
    QCOMPARE(page.errors, QStringList{message});
    // Yo stays at 2 because the bad line, also person 1, is left out while the good lines around
    // it count.
    QCOMPARE(Row(page.controls.sgPerson, 1).mid(0, 2), QStringList({"Yo", "2"}));
    page.controls.rbTense->click();
    page.controls.rbBothWR->click();
    // Switching grids reports nothing new.
    QCOMPARE(page.errors, QStringList{message});
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.sgDouble});
    QCOMPARE(StatisticsCellText(page.controls.sgDouble, 1, 1), QStringLiteral("2/10/3"));
    // A new visit reports the same line once more.
    page.view.PageShown();
    QCOMPARE(page.errors, QStringList({message, message}));
  }

  void gridsHaveTheirShape() {
    std::vector<std::string> lines;
    Page page(lines);
    // The rows count includes the heading row. widths[0] is the row heading's width, and the rest
    // are the column widths in order.
    struct Shape {
      QTableWidget* grid;
      int rows;
      std::vector<int> widths;
    };
    std::vector<int> doubleWidths(12, 50);
    doubleWidths[0] = 133;
    doubleWidths[4] = 52;
    doubleWidths[7] = 62;   // Nosotros
    doubleWidths[8] = 62;   // Vosotros
    doubleWidths[11] = 58;  // Ustedes
    const Shape shapes[] = {{page.controls.sgPerson, 13, {64, 64, 64, 64, 244}},
                            {page.controls.sgTense, 17, {140, 64, 64, 64, 166}},
                            {page.controls.sgDouble, 17, doubleWidths}};
    for (const Shape& s : shapes) {
      // Plus one for the heading row, as StatisticsCellText counts it.
      QCOMPARE(s.grid->rowCount() + 1, s.rows);
      QCOMPARE(s.grid->columnCount() + 1, int(s.widths.size()));
      QCOMPARE(s.grid->verticalHeader()->width(), s.widths[0]);
      for (int c = 1; c < int(s.widths.size()); ++c) QCOMPARE(s.grid->columnWidth(c - 1), s.widths[c]);
      QCOMPARE(s.grid->horizontalHeader()->height(), 18);
      // The double grid's rows may give up a pixel or two to keep every row in view.
      for (int r = 0; r < s.grid->rowCount(); ++r)
        QVERIFY(s.grid == page.controls.sgDouble ? s.grid->rowHeight(r) >= 16 : s.grid->rowHeight(r) == 18);
      QCOMPARE(s.grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    QTableWidget* both = page.controls.sgDouble;
    QCOMPARE(both->frameShape(), QFrame::NoFrame);
    // Only the double grid's first column can be resized by the user; the person grid's first
    // column is fixed.
    QCOMPARE(both->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(page.controls.sgPerson->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!page.controls.rbBothSco->isVisibleTo(&page.widget));
    QVERIFY(!page.controls.rbBothCom->isVisibleTo(&page.widget));
    QVERIFY(page.controls.rbPerson->isChecked());
  }

  // The person-by-tense grid reads like the others: the same text size, every row
  // (the TOTAL row too) in view, scrolling sideways only with the tenses in place.
  void theDoubleGridIsReadable() {
    std::vector<std::string> lines = SomeResults();
    Page page(lines);
    // The click alone builds the grids.
    page.controls.rbBothWR->click();
    QTableWidget* both = page.controls.sgDouble;
    QVERIFY(both->isVisibleTo(&page.widget));
    // Every person heading of the person-by-tense grid shows whole.
    QTableWidget* grid = both;
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    // The header style's margin applies on both sides of a heading, hence the 2 * margin below.
    const int margin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    QStringList headings;
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QString heading = StatisticsCellText(grid, 0, c + 1);
      headings << heading;
      QVERIFY2(metrics.horizontalAdvance(heading) + 2 * margin <= grid->columnWidth(c), qPrintable(heading));
    }
    // This makes sure the loop saw the longest person names, so the width check above is not
    // passed trivially.
    QVERIFY2(headings.contains("Nosotros") && headings.contains("Vosotros"), qPrintable(headings.join(',')));
    QVERIFY(QFontInfo(both->font()).pixelSize() >= QFontInfo(page.controls.sgPerson->font()).pixelSize());
    QCOMPARE(both->horizontalHeader()->font(), both->font());
    QCOMPARE(both->verticalHeader()->font(), both->font());
    // A vertical maximum of 0 means the grid cannot scroll up or down, so all rows up to TOTAL
    // fit.
    QCOMPARE(both->verticalScrollBar()->maximum(), 0);
    // The last row is TOTAL, and its cell must end inside the viewport.
    const QRect total = both->visualRect(both->model()->index(both->rowCount() - 1, 0));
    QVERIFY(total.bottom() < both->viewport()->height());
    QCOMPARE(StatisticsCellText(both, 16, 0), QStringLiteral("TOTAL"));
    // Each row is high enough for its text.
    QVERIFY(both->rowHeight(0) >= QFontMetrics(both->font()).height());
    QVERIFY(both->geometry().bottom() <= page.widget.height());
    // Sideways, the tense names stay.
    both->horizontalScrollBar()->setValue(both->horizontalScrollBar()->maximum());
    QVERIFY(both->verticalHeader()->isVisible());
    QCOMPARE(both->verticalHeader()->x(), 0);
  }

  void chartShowsAveragesByTense() {
    std::vector<std::string> lines = SomeResults();
    Page page(lines);
    page.controls.rbChart->click();
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.chart});
    const auto& bars = page.controls.chart->Bars();
    // There is one bar per tense, 15 in all, from Present to Gerund.
    QCOMPARE(int(bars.size()), 15);
    QCOMPARE(bars[0].tense, QStringLiteral("Present"));
    QVERIFY(bars[0].hasData);
    QCOMPARE(bars[0].score, 10.0);
    // The bar carries the grid's whole-second average, 3 for answers of 3 and 4 seconds.
    QCOMPARE(bars[0].seconds, 3.0);
    QCOMPARE(bars[2].tense, QStringLiteral("Imperfect"));
    QCOMPARE(bars[2].seconds, 12.0);
    // The second tense has no answers, so its bar has no data.
    QVERIFY(!bars[1].hasData);
    QCOMPARE(bars[14].tense, QStringLiteral("Gerund"));

    page.controls.rbTense->click();
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.sgTense});
  }

  // "By Verb": weakest first (lowest average score, then slowest), the last day
  // from the history, and "Practise this verb" for the selected row's verb.
  void byVerbListsTheWeakestFirst() {
    // Averages: hablar scores 10 in 3 and 5 seconds (4.0), comer 7 in 4, and vivir 7 in 9. vivir
    // and comer tie on score, so the slower vivir comes first and hablar comes last.
    std::vector<std::string> lines = {"hablo,hablar,1,1,0,10,3", "como,comer,1,1,0,7,4", "vivo,vivir,1,1,0,7,9",
                                      "hablas,hablar,2,1,0,10,5"};
    Page page(lines);
    page.view.SetHistory([] { return std::vector<HistoryEntry>{{{DayOf(2026, 12, 9), 3600}, 3, 4, 2, 8.5}}; });
    QStringList practised;
    page.view.SetPractiseVerb([&practised](const std::string& verb) { practised << QString::fromStdString(verb); });
    page.controls.rbVerb->click();
    QCOMPARE(page.Visible(), QList<QWidget*>({page.controls.sgVerb, page.controls.bnPractiseVerb}));
    const QTableWidget* grid = page.controls.sgVerb;
    QCOMPARE(Row(grid, 0), QStringList({"", "#Tested", "Ave.Score", "Ave.Time", "% right at first try", "Last Practised",
                                        "Comments"}));
    // There is one row per verb, however many answers it has.
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(Row(grid, 1).mid(0, 6), QStringList({"vivir", "1", "7.0", "9.0", "0", "2026-12-09"}));
    QCOMPARE(Row(grid, 2).mid(0, 6), QStringList({"comer", "1", "7.0", "4.0", "0", "-"}));
    QCOMPARE(Row(grid, 3).mid(0, 6), QStringList({"hablar", "2", "10.0", "4.0", "100", "2026-12-09"}));

    // This first click practises vivir, the row selected when the grid is built.
    page.controls.bnPractiseVerb->click();  // the weakest is selected at first
    // selectRow counts data rows from 0, so 2 is hablar, which Row reads as row 3.
    page.controls.sgVerb->selectRow(2);
    page.controls.bnPractiseVerb->click();
    QCOMPARE(practised, QStringList({"vivir", "hablar"}));
    QVERIFY(page.errors.isEmpty());

    // With every line gone, the next click rebuilds an empty list and the practise button is
    // disabled.
    lines.clear();
    page.controls.rbVerb->click();
    QCOMPARE(page.controls.sgVerb->rowCount(), 0);
    QVERIFY(!page.controls.bnPractiseVerb->isEnabled());
  }

  // "Progress": the days with answers as bars, or the sentence while none has a day.
  void progressShowsDaysOrHowTheyCome() {
    std::vector<std::string> lines = SomeResults();
    Page page(lines);
    // Without history, no answer has a day, so the sentence shows instead of the chart.
    page.controls.rbProgress->click();
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.progress});
    auto* sentence = page.controls.progress->findChild<QLabel*>("lbNoProgress");
    QVERIFY(sentence && sentence->isVisibleTo(&page.widget));
    QCOMPARE(sentence->text(), QString::fromLatin1(kNoProgressYet.data(), kNoProgressYet.size()));
    QVERIFY(!page.controls.progress->findChild<QWidget*>("chProgress")->isVisibleTo(&page.widget));

    // Lines 2 and 3 dated: one day of two answers, 10 and 7.
    page.view.SetHistory([] { return std::vector<HistoryEntry>{{{DayOf(2026, 12, 9), 3600}, 2, 3, 2, 8.5}}; });
    page.view.SetProgressFrame([] { return ProgressFrame{DayOf(2026, 12, 11), 40}; });
    // A new click picks up the history and frame set since the last build.
    page.controls.rbProgress->click();
    QVERIFY(!sentence->isVisibleTo(&page.widget));
    QVERIFY(page.controls.progress->findChild<QWidget*>("chProgress")->isVisibleTo(&page.widget));
    // A calendar: the day with answers and the two days since, today's included.
    QCOMPARE(page.controls.progress->Days().size(), std::size_t(3));
    QCOMPARE(page.controls.progress->BarTooltip(0), QStringLiteral("2026-12-09: 2 answers, average score 8.5"));
    QCOMPARE(page.controls.progress->BarTooltip(2), QStringLiteral("2026-12-11: no answers"));
    // An index past the last bar gives an empty tooltip.
    QCOMPARE(page.controls.progress->BarTooltip(3), QString());
    const QChart* drawn = page.controls.progress->findChild<QChartView*>("chProgress")->chart();
    QVERIFY(drawn);
    // The answers' bars, the goal, and the scores' line: one day is a dash, not an
    // invisible single point.
    QCOMPARE(drawn->series().size(), 3);
    const auto* goal = qobject_cast<const QLineSeries*>(drawn->series()[1]);
    QVERIFY(goal && goal->name() == "Daily goal (40)" && goal->at(0).y() == 40);
    const auto* scores = qobject_cast<const QLineSeries*>(drawn->series()[2]);
    // The single day becomes two points at 8.5, the average of 10 and 7.
    QVERIFY(scores && scores->count() == 2 && scores->at(0).y() == 8.5 && scores->at(1).y() == 8.5);

    // Weeks: one bar for the week of 7 December, and the goal of seven days.
    page.controls.progress->findChild<QRadioButton*>("rbProgressWeeks")->click();
    QCOMPARE(page.controls.progress->Days().size(), std::size_t(1));
    QCOMPARE(page.controls.progress->BarTooltip(0),
             QStringLiteral("Week of 2026-12-07: 2 answers, average score 8.5"));
    drawn = page.controls.progress->findChild<QChartView*>("chProgress")->chart();
    // The weekly goal is seven times the daily one: 40 × 7 = 280.
    QCOMPARE(qobject_cast<const QLineSeries*>(drawn->series()[1])->at(0).y(), 280.0);

    page.controls.rbPerson->click();
    QCOMPARE(page.Visible(), QList<QWidget*>{page.controls.sgPerson});
  }

  // A program whose charts' module is missing still counts; the chart's place says why.
  void withoutTheChartsModuleTheirPlaceSaysWhy() {
    const QString why = QStringLiteral("The charts cannot be drawn: their module is missing.");
    // The drawing setting is shared by every case, so it is put back at the end for the cases
    // after this one.
    UseChartDrawing(nullptr, why);
    std::vector<std::string> lines = SomeResults();
    Page page(lines);
    page.view.SetHistory([] { return std::vector<HistoryEntry>{{{DayOf(2026, 12, 9), 3600}, 2, 3, 2, 8.5}}; });
    page.view.SetProgressFrame([] { return ProgressFrame{DayOf(2026, 12, 9), 50}; });
    for (QWidget* chart : {static_cast<QWidget*>(page.controls.chart), static_cast<QWidget*>(page.controls.progress)}) {
      auto* notice = chart->findChild<QLabel*>("lbNoCharts");
      QVERIFY(notice);
      QCOMPARE(notice->text(), why);
      QVERIFY(!chart->findChild<QChartView*>());
    }
    page.controls.rbChart->click();
    QVERIFY(page.controls.chart->findChild<QLabel*>("lbNoCharts")->isVisibleTo(&page.widget));
    // Averages are still counted: 15 bars exist though none is drawn.
    QCOMPARE(int(page.controls.chart->Bars().size()), 15);
    page.controls.rbProgress->click();
    QVERIFY(page.controls.progress->findChild<QLabel*>("lbNoCharts")->isVisibleTo(&page.widget));
    // A dated day exists, so the no-progress sentence stays hidden and only the module's notice
    // shows.
    QVERIFY(!page.controls.progress->findChild<QLabel*>("lbNoProgress")->isVisibleTo(&page.widget));
    // The frame's day equals the dated day, so there is one day.
    QCOMPARE(page.controls.progress->Days().size(), std::size_t(1));
    UseChartDrawing(parlavo_chart_drawing());
  }

  // Saves a picture of each choice when PARLAVO_RENDER_DIR is set, for a look by eye.
  void render() {
    const QString dir = qEnvironmentVariable("PARLAVO_RENDER_DIR");
    // Without a directory the case is skipped; otherwise it checks only that each picture saves.
    if (dir.isEmpty()) QSKIP("set PARLAVO_RENDER_DIR to save pictures");
    std::vector<std::string> lines = SomeResults();
    // Forty extra answers cycle person 1 to 11, tense 1 to 15, score 10 down to 4 and time 2 to 10
    // seconds, so every grid has many filled rows.
    for (int i = 0; i < 40; ++i)
      lines.push_back("x,y," + std::to_string(i % 11 + 1) + "," + std::to_string(i % 15 + 1) + ",0," +
                      std::to_string(10 - i % 7) + "," + std::to_string(2 + i % 9));
    // The named family is mapped to a substitute so the pictures render even where it is not
    // installed.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    Page page(lines);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    page.widget.setFont(font);
    // Four days of practice with gaps between, for the progress chart.
    page.view.SetHistory([] {
      const Day dec = DayOf(2026, 11, 30);  // dec + n is n December
      // Each entry covers its own block of lines, and the days are spread apart so the chart shows
      // gaps.
      return std::vector<HistoryEntry>{{{dec + 1, 0}, 1, 10, 10, 0},
                                       {{dec + 2, 0}, 11, 20, 10, 0},
                                       {{dec + 5, 0}, 21, 30, 10, 0},
                                       {{dec + 9, 0}, 31, 43, 13, 0}};
    });
    page.view.SetProgressFrame([] { return ProgressFrame{DayOf(2026, 12, 10), 12}; });
    page.view.BuildStatistics();
    // The short wait lets pending layout and paint events run before the grab.
    QTest::qWait(20);
    QVERIFY(page.widget.grab().save(dir + "/statistics_person.png"));
    const std::pair<QRadioButton*, const char*> choices[] = {{page.controls.rbTense, "tense"},
                                                             {page.controls.rbBothWR, "double"},
                                                             {page.controls.rbChart, "chart"},
                                                             {page.controls.rbVerb, "verb"},
                                                             {page.controls.rbProgress, "progress"}};
    for (const auto& [button, name] : choices) {
      button->click();
      QTest::qWait(20);
      QVERIFY(page.widget.grab().save(dir + "/statistics_" + name + ".png"));
    }
  }
};

// Creates the application and runs every slot in order; the result is the number of failures.
QTEST_MAIN(StatisticsViewTest)
#include "statistics_view_test.moc"
