/*
 * Searches the command line for an option's value; an option with nothing after it is ignored.
 */
#include "QtOptions.h"

QByteArray LastOption(const QStringList& arguments, const QString& option) {
    QByteArray value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == '-' + option || arguments[i] == "--" + option)
            value = arguments[++i].toLocal8Bit();
    return value;
}
