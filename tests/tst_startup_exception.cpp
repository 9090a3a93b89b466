// An exception that escapes start-up is shown in the exception box, and start-up returns.
#include "GrimTest.h"

#include "game/Main.h"

#include <QTimer>

class StartupException : public QObject {
    Q_OBJECT
private slots:
    void exceptionThatIsNotStandardIsShownWithAnEmptyMessage();
};

void StartupException::exceptionThatIsNotStandardIsShownWithAnEmptyMessage() {
    MessageSeam messages;
    QTimer::singleShot(0, [] { throw 42; }); // escapes the event loop of start-up
    RunGame();
    QCOMPARE(messages.texts, QStringList{QString()});
    QVERIFY(MenuForm);
}

GRIM_TEST_MAIN(StartupException)
#include "tst_startup_exception.moc"
