// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_control.h"

#include <QKeyEvent>
#include <QTabBar>

namespace parlavo {

// The tab row is hidden for good, so pages change only from code or from the Ctrl+Tab stepping in
// keyPressEvent below.
TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  tabBar()->hide();
  setDocumentMode(true);  // no frame around the pages
}

// An index outside tabVisible_ is ignored, so a call made before its page is added has no effect;
// tabInserted later gives that page the default of visible.
void TPageControl::setPageTabVisible(int index, bool visible) {
  if (index >= 0 && index < static_cast<int>(tabVisible_.size())) tabVisible_[index] = visible;
}

bool TPageControl::isPageTabVisible(int index) const {
  return index >= 0 && index < static_cast<int>(tabVisible_.size()) && tabVisible_[index];
}

int TPageControl::NextVisiblePage(int step) const {
  const int n = count();
  int page = currentIndex();
  for (int pass = 0; pass < n; ++pass) {
    // The double modulo keeps a negative step in range, e.g. with 4 pages at page 0 and step -1:
    // (-1 % 4 + 4) % 4 = 3. After n passes the loop is back at the current page, which it returns
    // if visible; with no pages the loop never runs.
    page = ((page + step) % n + n) % n;
    if (isPageTabVisible(page)) return page;
  }
  return currentIndex();
}

void TPageControl::keyPressEvent(QKeyEvent* event) {
  const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tabKey && (event->modifiers() & Qt::ControlModifier)) {
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    const int page = NextVisiblePage(back ? -1 : 1);
    // The key is taken even when no other page is visible, so Ctrl+Tab never reaches the base
    // class's own handling.
    event->accept();
    if (page != currentIndex()) {
      setCurrentIndex(page);
      emit pageChangedByUser();
    }
    return;
  }
  QTabWidget::keyPressEvent(event);
}

void TPageControl::tabInserted(int index) {
  // Inserting at the same index keeps one flag per page in page order, and a new page counts as
  // visible.
  tabVisible_.insert(tabVisible_.begin() + index, true);
  QTabWidget::tabInserted(index);
}

void TPageControl::tabRemoved(int index) {
  if (index >= 0 && index < static_cast<int>(tabVisible_.size())) tabVisible_.erase(tabVisible_.begin() + index);
  QTabWidget::tabRemoved(index);
}

}  // namespace parlavo
