#include "XHandshake.h"

#include "QtOptions.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <memory>
#include <thread>

namespace {

// Where Qt's xcb plugin connects: its own -display argument, else DISPLAY.
TNamedDisplay XDisplayOf(const TEnvironment& env, const QStringList& arguments) {
    const QByteArray argument = LastOption(arguments, "display");
    if (!argument.isEmpty()) return {"-display", true, argument};
    return {"DISPLAY", false, env("DISPLAY")};
}

// Kept until Qt has connected too: an X server whose last client leaves resets itself, and Qt's
// connection would then wait for the reset or fail.
xcb_connection_t* heldConnection = nullptr;

// xcb_connect has no time limit: it runs beside, and one left waiting goes down with the process.
xcb_connection_t* ConnectWithinLimit(const QByteArray& display, std::chrono::milliseconds limit) {
    auto result = std::make_shared<std::promise<xcb_connection_t*>>();
    std::future<xcb_connection_t*> connected = result->get_future();
    std::thread([result, display] {
        result->set_value(xcb_connect(display.constData(), nullptr));
    }).detach();
    if (connected.wait_for(limit) != std::future_status::ready) return nullptr;
    return connected.get();
}

// libxcb writes a server's reason for refusing a client to stderr itself; while this lives,
// stderr goes to a pipe instead, so that the reason can be told in the program's one line.
class TCaughtStandardError {
public:
    TCaughtStandardError() : saved(dup(STDERR_FILENO)) {
        if (saved < 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
        dup2(ends[1], STDERR_FILENO);
    }
    ~TCaughtStandardError() {
        Restore();
        for (int end : ends)
            if (end >= 0) close(end);
    }
    QByteArray Text() {
        Restore();
        char text[512];
        const ssize_t length = ends[0] >= 0 ? read(ends[0], text, sizeof text) : 0;
        return QByteArray(text, std::max<ssize_t>(length, 0)).trimmed();
    }

private:
    void Restore() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    int saved;
    int ends[2] = {-1, -1};
};

} // namespace

std::optional<TPlatformFailure> XFailure(const TEnvironment& env, const QStringList& arguments,
                                         std::chrono::milliseconds limit) {
    const TNamedDisplay display = XDisplayOf(env, arguments);
    // Given none, xcb would read the process's own DISPLAY.
    if (display.name.isEmpty()) return TDisplayNotNamed{display.setting};
    TCaughtStandardError caught;
    xcb_connection_t* connection = ConnectWithinLimit(display.name, limit);
    const QByteArray refusal = caught.Text();
    if (!connection) return TDisplaySilent{display};
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        if (refusal.isEmpty()) return TDisplaySilent{display};
        return TDisplayRefuses{display, refusal};
    }
    ReleaseDisplayCheck();
    heldConnection = connection;
    return std::nullopt;
}

void ReleaseDisplayCheck() {
    if (heldConnection) xcb_disconnect(heldConnection);
    heldConnection = nullptr;
}
