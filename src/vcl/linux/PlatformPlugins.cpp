/*
 * Finds platform plugins by the keys in their metadata, and tries a platform out in a forked
 * child. The folder list is built once, in the constructor, and both lookups walk it in order.
 * Installed opens the one file named after the plugin in each folder before it falls back to All,
 * which reads every library there and keeps the result for later calls. StartsHere uses none of
 * this and judges a platform by its child's exit status.
 */
#include "PlatformPlugins.h"

#include "QtOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QWindow>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList PlatformPluginFolders(const TEnvironment& env, const QStringList& arguments) {
    QStringList folders;
    QByteArray direct = LastOption(arguments, "platformpluginpath");
    if (direct.isEmpty()) direct = env("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direct.isEmpty()) folders << QString::fromLocal8Bit(direct);
    for (const QByteArray& path : env("QT_PLUGIN_PATH").split(':'))
        if (!path.isEmpty()) folders << QString::fromLocal8Bit(path) + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    folders << QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/platforms";
    folders.removeDuplicates();
    return folders;
}

QStringList PluginKeys(const QString& file) {
    QStringList keys;
    const QJsonObject meta = QPluginLoader(file).metaData();
    for (const QJsonValue key : meta.value("MetaData").toObject().value("Keys").toArray())
        keys << key.toString().toLower();
    return keys;
}

} // namespace

TPlatformPlugins::TPlatformPlugins(const TEnvironment& env, const QStringList& arguments)
    : folders(PlatformPluginFolders(env, arguments)) {}

// Keys are held in lower case, so the name must come in lower case too, as PluginOf makes it.
bool TPlatformPlugins::Installed(const QString& name) {
    // The name becomes part of a file path, and a slash would lead out of the plugin folders.
    if (name.contains('/')) return false;
    for (const QString& folder : folders)
        if (PluginKeys(folder + "/libq" + name + ".so").contains(name)) return true;
    return All().contains(name);
}

const QStringList& TPlatformPlugins::All() {
    if (!all.isEmpty()) return all;
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.so"}, QDir::Files))
            all << PluginKeys(file.filePath());
    all.removeDuplicates();
    all.sort();
    return all;
}

bool StartsHere(const QByteArray& platform, const QStringList& arguments,
                std::chrono::milliseconds limit) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        QByteArray program = arguments.value(0, "grimhollow").toLocal8Bit(), option = "-platform",
                   name = platform;
        char* argv[] = {program.data(), option.data(), name.data(), nullptr};
        int argc = 3;
        const QGuiApplication probe(argc, argv);
        QWindow window;
        window.create();
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise run or be written twice.
        _exit(window.handle() ? 0 : 1);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Reaps the killed child, which would otherwise stay as a zombie.
            waitpid(child, &status, 0);
            return false;
        }
        usleep(10000);
    }
    // A plugin that aborts ends the child by a signal, so WIFEXITED is false and the platform
    // counts as failing.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
