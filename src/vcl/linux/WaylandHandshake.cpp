/*
 * Tests a Wayland compositor by making the protocol's first exchange over a plain socket.
 * WaylandFailure derives the socket path from the environment, connects, sends one request and
 * waits for the reply. Whatever goes wrong on the way comes back as a single false, which is then
 * reported as a display not named or a silent one.
 */
#include "WaylandHandshake.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Where libwayland-client looks for the compositor.
QByteArray WaylandSocketPath(const TEnvironment& env) {
    QByteArray name = env("WAYLAND_DISPLAY");
    if (name.isEmpty()) name = "wayland-0";
    if (name.startsWith('/')) return name;
    const QByteArray runtimeDir = env("XDG_RUNTIME_DIR");
    // With /run/user/1000 and no display named this gives /run/user/1000/wayland-0; the empty path
    // is refused by SocketAnswers.
    return runtimeDir.isEmpty() ? QByteArray() : runtimeDir + '/' + name;
}

// The round trip Qt's Wayland plugin makes first: wl_display.sync, answered by the done event of
// the new callback object.
bool CompositorAnswers(int fd, std::chrono::milliseconds limit) {
    constexpr quint32 kDisplay = 1, kCallback = 2, kSyncSize = 12;
    // The second word holds the size above the opcode: 12 << 16 is 0x000C0000, opcode 0 being
    // sync.
    const quint32 sync[] = {kDisplay, kSyncSize << 16, kCallback};
    if (send(fd, sync, sizeof sync, MSG_NOSIGNAL) != ssize_t(sizeof sync)) return false;
    pollfd answer{fd, POLLIN, 0};
    if (poll(&answer, 1, int(limit.count())) != 1) return false;
    quint32 event[2];
    // Only the event's 8-byte header is read; a protocol error would come from object 1, not from
    // the callback.
    return recv(fd, event, sizeof event, MSG_DONTWAIT) == ssize_t(sizeof event) &&
           event[0] == kCallback;
}

bool SocketAnswers(const QByteArray& path, std::chrono::milliseconds limit) {
    sockaddr_un address{};
    // The path must leave room for its terminating zero.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                         CompositorAnswers(fd, limit);
    close(fd);
    return answers;
}

} // namespace

std::optional<TPlatformFailure> WaylandFailure(const TEnvironment& env,
                                               std::chrono::milliseconds limit) {
    if (SocketAnswers(WaylandSocketPath(env), limit)) return std::nullopt;
    const QByteArray name = env("WAYLAND_DISPLAY");
    if (name.isEmpty()) return TDisplayNotNamed{"WAYLAND_DISPLAY"};
    return TDisplaySilent{{"WAYLAND_DISPLAY", false, name}};
}
