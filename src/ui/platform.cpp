// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QtGlobal>

namespace parlavo {

// Each notice's Windows-style line breaks become "\n" before it is shown or logged. With quiet,
// every notice goes to qWarning as "title: text" and no box is opened.
void ShowNotices(Platform& platform, const Notices& notices, bool quiet) {
  for (const Notice& notice : notices) {
    const QString title = QString::fromStdString(notice.title);
    QString text = QString::fromStdString(notice.text);
    text.replace("\r\n", "\n");
    if (quiet) {
      qWarning("%s: %s", qPrintable(title), qPrintable(text));
      continue;
    }
    // The kind's underlying number indexes this table, so the icons follow the order of the kind's
    // values.
    static constexpr MessageIcon kIcons[] = {MessageIcon::Error, MessageIcon::Information, MessageIcon::Exclamation,
                                             MessageIcon::None};
    platform.ShowMessage(title, text, kIcons[static_cast<int>(notice.kind)]);
  }
}

}  // namespace parlavo
