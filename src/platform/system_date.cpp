#include "platform/system_date.h"

#include <QDate>
#include <QLocale>

namespace veltro::platform {

core::TodayDate SystemToday() {
  const QDate today = QDate::currentDate();
  core::TodayDate date;
  // Text fields hold single-byte characters; a short date is digits and
  // separators in every locale the program offers.
  date.shortDate = QLocale::system().toString(today, QLocale::ShortFormat).toLatin1().toStdString();
  date.month = today.month();
  return date;
}

}  // namespace veltro::platform
