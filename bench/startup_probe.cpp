// Measures how long a window program takes from its start to its first mapped top-level
// window: starts PROGRAM, waits for the X server to report the map, then ends the program.
// Prints "wall_ms cpu_ms" (CPU of all the program's threads up to the map).
//   startup_probe PROGRAM [ARGS...]

#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// CPU time of every thread of a process, in nanoseconds (from the scheduler's accounting).
long long cpuNanoseconds(pid_t pid) {
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return -1;
    while (const dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
        long long onCpu = 0;
        if (in >> onCpu) total += onCpu;
    }
    closedir(dir);
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    long long cpu = -1;
    double wallMs = -1;
    const auto deadline = start + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (XPending(display) == 0) {
            pollfd p{ConnectionNumber(display), POLLIN, 0};
            poll(&p, 1, 100);
            if (waitpid(child, nullptr, WNOHANG) == child) break;  // ended without a window
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            cpu = cpuNanoseconds(child);
            wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               start).count();
            break;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (cpu < 0) {
        std::fprintf(stderr, "startup_probe: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %.1f\n", wallMs, static_cast<double>(cpu) / 1e6);
    return 0;
}
