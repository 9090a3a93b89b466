// The options Qt reads from the program's own command line, read as Qt reads them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The value of the last `option` argument, given with one dash or two.
QByteArray LastOption(const QStringList& arguments, const QString& option);
