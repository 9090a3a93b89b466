// The choice of a platform that can run here: each named one, or X and then Wayland, tried in turn.
#include "vcl/Platform.h"

#include "PlatformPlugins.h"
#include "QtOptions.h"
#include "WaylandHandshake.h"
#include "XHandshake.h"

#include <cstdio>

namespace {

enum class TDisplayKind { None, X, Wayland, Other };

QByteArray PluginOf(const QByteArray& platform) { return platform.split(':').first().toLower(); }

// What a Qt platform plugin needs to start; offscreen and minimal need nothing, the rest are
// tried before the game relies on them.
TDisplayKind DisplayNeededBy(const QByteArray& platform) {
    const QByteArray plugin = PluginOf(platform);
    if (plugin == "xcb") return TDisplayKind::X;
    if (plugin.startsWith("wayland")) return TDisplayKind::Wayland;
    if (plugin == "offscreen" || plugin == "minimal") return TDisplayKind::None;
    return TDisplayKind::Other;
}

std::optional<TPlatformFailure> DisplayFailure(TDisplayKind kind, const TEnvironment& env,
                                               const QStringList& arguments,
                                               std::chrono::milliseconds answerLimit) {
    if (kind == TDisplayKind::X) return XFailure(env, arguments, answerLimit);
    if (kind == TDisplayKind::Wayland) return WaylandFailure(env, answerLimit);
    return std::nullopt;
}

// A display that cannot be reached is named first, whether the platform is installed or not: a
// player without any display learns that, not which plugins there are.
std::optional<TPlatformFailure> Try(const QByteArray& platform, const TEnvironment& env,
                                    const QStringList& arguments, TPlatformPlugins& plugins,
                                    std::chrono::milliseconds answerLimit) {
    const TDisplayKind kind = DisplayNeededBy(platform);
    if (auto display = DisplayFailure(kind, env, arguments, answerLimit)) return display;
    const QByteArray plugin = PluginOf(platform);
    if (!plugins.Installed(QString::fromLocal8Bit(plugin)))
        return TPlatformMissing{plugin, plugins.All(), plugins.folders};
    if (kind == TDisplayKind::Other && !StartsHere(platform, arguments, answerLimit))
        return TPlatformFails{plugin};
    return std::nullopt;
}

// As Qt reads them: the last -platform argument, else QT_QPA_PLATFORM; either may be a list
// of platforms to try in turn.
QList<QByteArray> NamedPlatforms(const TEnvironment& env, const QStringList& arguments) {
    QByteArray named = LastOption(arguments, "platform");
    if (named.isEmpty()) named = env("QT_QPA_PLATFORM");
    if (named.isEmpty()) return {};
    return named.split(';');
}

} // namespace

TWindowSystemChoice ChooseWindowSystem(const TEnvironment& env, const QStringList& arguments,
                                       std::chrono::milliseconds answerLimit) {
    const QList<QByteArray> named = NamedPlatforms(env, arguments);
    const QList<QByteArray> candidates =
        named.isEmpty() ? QList<QByteArray>{"xcb", "wayland"} : named;
    TPlatformPlugins plugins(env, arguments);
    QList<TPlatformFailure> failures;
    for (const QByteArray& platform : candidates) {
        std::optional<TPlatformFailure> failure = Try(platform, env, arguments, plugins, answerLimit);
        if (!failure) return {named.isEmpty() ? platform : QByteArray(), {}};
        failures << *failure;
    }
    return {{}, failures};
}

bool PrepareWindowSystem(int argc, char** argv, const TNoDisplayWords& words,
                         std::chrono::milliseconds answerLimit) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TWindowSystemChoice choice =
        ChooseWindowSystem([](const char* name) { return qgetenv(name); }, arguments, answerLimit);
    if (!choice.failures.isEmpty()) {
        std::fprintf(stderr, "%s\n", words(choice.failures).toUtf8().constData());
        return false;
    }
    if (!choice.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.platform);
    return true;
}
