// Start-up benchmark: runs startup_probe (the program up to its main menu on
// screen) and minimal_qt (one empty Qt window) alternately as separate
// processes and compares wall time from spawn to exit.
//
//   startup_bench [-n RUNS] [--only offscreen|x] [--probe PATH] [--minimal PATH]
//
// Plain POSIX on purpose: the driver must not share a toolkit start-up with
// what it measures.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment as POSIX defines it; childEnvironment copies every entry from it.
extern char** environ;

namespace {

// Ratio of the two medians at or below which the target counts as met, e.g. 120 ms against 100 ms
// gives 1.20, met; 130 ms gives 1.30, not met.
constexpr double kTargetRatio = 1.25;
// Seconds each child may run before the SIGALRM handler kills it.
constexpr int kChildTimeoutSeconds = 30;

// Pid of the child now being timed, read by the signal handler; zero while none runs, so a late
// alarm kills nothing.
volatile pid_t g_child = 0;

// SIGALRM handler. The SIGKILL makes waitpid return a signalled status, so timeOneRun reports the
// hung run as failed with signal 9.
void killChild(int)
{
    if (g_child > 0)
        kill(g_child, SIGKILL);
}

// The two default paths come from the macros KJ_STARTUP_PROBE and KJ_MINIMAL_QT, which must be
// defined when this file is compiled.
struct Options {
    // Timed pairs per platform, not counting the warm-up; main rejects anything below 1.
    int runs = 20;
    // Empty runs both platforms; "offscreen" or "x" runs only that one.
    std::string only;
    std::string probe = KJ_STARTUP_PROBE;
    std::string minimal = KJ_MINIMAL_QT;
};

// The parent's environment with the platform variables replaced.
std::vector<std::string> childEnvironment(const std::string& platform, const std::string& display)
{
    // Any existing QT_QPA_PLATFORM or DISPLAY entry is dropped (rfind at 0 is a prefix test), so
    // the child sees exactly the values given here.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) == 0 || v.rfind("DISPLAY=", 0) == 0)
            continue;
        env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=" + platform);
    // An empty display leaves DISPLAY out entirely, so offscreen children cannot reach an X server
    // through it.
    if (!display.empty())
        env.push_back("DISPLAY=" + display);
    return env;
}

// The returned pointers point into the strings, so the vector must outlive them and stay
// unchanged; the final null is the terminator posix_spawn needs.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// args and env are taken by value because pointers() needs mutable strings. stdin and stdout go to
// /dev/null and stderr to a file truncated on every spawn, so the file holds only the latest
// child's output.
pid_t spawn(const std::string& path, std::vector<std::string> args, std::vector<std::string> env,
            const char* stderrFile)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv[0] is the program path itself.
    args.insert(args.begin(), path);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno, hence strerror(rc) below.
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(rc));
        return -1;
    }
    return pid;
}

// Copies a file to stderr in 4096-byte chunks; a file that cannot be opened prints nothing.
void printFile(const char* path)
{
    if (FILE* f = std::fopen(path, "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            std::fwrite(buf, 1, n, stderr);
        std::fclose(f);
    }
}

// Milliseconds from spawn to exit, or a negative value when the run failed.
double timeOneRun(const std::string& path, const std::vector<std::string>& env)
{
    // One fixed log file serves every run and is overwritten each time, so after a failure it
    // holds that run's error output.
    const char* log = "/tmp/kj_startup_bench.stderr";
    // The clock starts before the spawn, so process creation counts towards the time.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(path, {}, env, log);
    if (pid < 0)
        return -1;
    g_child = pid;
    alarm(kChildTimeoutSeconds);
    int status = 0;
    pid_t r;
    // SIGALRM is installed without SA_RESTART, so the alarm interrupts waitpid with EINTR; the
    // loop waits again and reaps the child the handler has just killed.
    while ((r = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    const auto stop = std::chrono::steady_clock::now();
    // Cancelled before g_child is cleared, so no pending alarm can fire for a finished child.
    alarm(0);
    g_child = 0;
    // A waitpid failure, a signal or any non-zero exit code all count as a failed run.
    if (r != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (%s %d); its error output:\n", path.c_str(),
                     WIFSIGNALED(status) ? "signal" : "exit code",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        printFile(log);
        return -1;
    }
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

// Takes a copy so sorting leaves the caller's order intact. An even count averages the middle two:
// {3,1,4,2} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5. Callers always pass at least one value,
// since runs is at least 1.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One platform: a warm-up run of each (page cache, font cache), then both alternately.
bool measure(const char* label, const Options& o, const std::string& platform, const std::string& display)
{
    const std::vector<std::string> env = childEnvironment(platform, display);
    // Warm-up runs are timed but thrown away; a failure here abandons the platform before any
    // figures are printed.
    if (timeOneRun(o.probe, env) < 0 || timeOneRun(o.minimal, env) < 0)
        return false;
    std::vector<double> probe, minimal;
    // Alternating the two programs spreads any drift in machine load over both series alike.
    for (int i = 0; i < o.runs; ++i) {
        const double p = timeOneRun(o.probe, env);
        const double m = timeOneRun(o.minimal, env);
        if (p < 0 || m < 0)
            return false;
        probe.push_back(p);
        minimal.push_back(m);
    }
    const double pm = median(probe), mm = median(minimal);
    // Medians rather than means, so a single slow outlier does not move the verdict.
    const double ratio = pm / mm;
    std::printf("%s (QT_QPA_PLATFORM=%s%s%s), %d runs each\n", label, platform.c_str(),
                display.empty() ? "" : ", DISPLAY=", display.c_str(), o.runs);
    std::printf("  %-14s median %8.1f ms   worst %8.1f ms\n", "startup_probe", pm,
                *std::max_element(probe.begin(), probe.end()));
    std::printf("  %-14s median %8.1f ms   worst %8.1f ms\n", "minimal_qt", mm,
                *std::max_element(minimal.begin(), minimal.end()));
    std::printf("  ratio of medians %.2fx   (target: within %.2fx the minimal Qt program: %s)\n\n", ratio,
                kTargetRatio, ratio <= kTargetRatio ? "met" : "NOT met");
    return true;
}

// Searches PATH as a shell would: an empty component means the current directory, and PATH unset
// falls back to "/usr/bin:/bin". "/a::/b" tries "/a", "." and "/b"; the condition start <= size
// lets a trailing colon, as in "/a:", yield a final empty entry, tried as ".".
bool executableOnPath(const char* name, std::string& found)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            found = candidate;
            return true;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

// True for anything stat can see, including sockets, which start() relies on.
bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// An Xvfb server of our own on the first free display from :90 up; stopped by the destructor.
class OwnXvfb {
public:
    bool start(const std::string& binary)
    {
        // Display numbers 90 to 139 are tried in turn; a lock file or socket for a number means
        // another server may hold it.
        for (int n = 90; n < 140; ++n) {
            const std::string number = std::to_string(n);
            const std::string lock = "/tmp/.X" + number + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + number;
            if (exists(lock) || exists(socket))
                continue;
            std::string display = ":";
            display += number;
            // One 1280x1024 screen at depth 24, with TCP listening off; the server gets
            // QT_QPA_PLATFORM=offscreen and no DISPLAY.
            m_pid = spawn(binary, {display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                          childEnvironment("offscreen", ""), "/tmp/kj_startup_bench.xvfb.stderr");
            if (m_pid < 0)
                return false;
            // Ready once it listens on its socket; gone early means the display was taken.
            for (int i = 0; i < 1000; ++i) {
                int status;
                // WNOHANG reaps a server that has already exited; clearing m_pid keeps stop() from
                // signalling a pid that is gone.
                if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                    m_pid = 0;
                    break;
                }
                if (exists(socket)) {
                    m_display = display;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // Ends a server that never created its socket, then moves on to the next number.
            stop();
        }
        return false;
    }
    void stop()
    {
        // SIGTERM followed by a blocking wait leaves no zombie; the zeroed pid makes a second
        // call, such as the destructor's, do nothing.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }
    ~OwnXvfb() { stop(); }
    // Empty until start() has succeeded.
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

int usage()
{
    std::fprintf(stderr, "usage: startup_bench [-n RUNS] [--only offscreen|x] [--probe PATH] [--minimal PATH]\n");
    // Exit code 2 for bad arguments, apart from the 1 that a failed measurement gives.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    // Every option needs a following argument; a missing value or unknown argument prints usage. A
    // non-numeric run count becomes 0 via atoi and is rejected below.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-n" || a == "--runs") && i + 1 < argc)
            o.runs = std::atoi(argv[++i]);
        else if (a == "--only" && i + 1 < argc)
            o.only = argv[++i];
        else if (a == "--probe" && i + 1 < argc)
            o.probe = argv[++i];
        else if (a == "--minimal" && i + 1 < argc)
            o.minimal = argv[++i];
        else
            return usage();
    }
    if (o.runs < 1 || (!o.only.empty() && o.only != "offscreen" && o.only != "x"))
        return usage();

    // Empty mask and no SA_RESTART, which is what lets the alarm break waitpid out of its wait.
    struct sigaction sa {};
    sa.sa_handler = killChild;
    sigaction(SIGALRM, &sa, nullptr);

    bool ok = true;
    // measure comes first in the && so it still runs after an earlier platform has failed.
    if (o.only != "x")
        ok = measure("offscreen", o, "offscreen", "") && ok;
    if (o.only != "offscreen") {
        const char* display = std::getenv("DISPLAY");
        std::string xvfb;
        // An existing X display is used when DISPLAY is non-empty; otherwise an own Xvfb is
        // started, and with neither the X part is skipped without counting as a failure.
        if (display && *display) {
            ok = measure("X display", o, "xcb", display) && ok;
        } else if (executableOnPath("Xvfb", xvfb)) {
            // Scoped to this branch, so the destructor stops the server as soon as the measurement
            // ends.
            OwnXvfb server;
            if (server.start(xvfb)) {
                ok = measure("X display (own Xvfb)", o, "xcb", server.display()) && ok;
            } else {
                std::fprintf(stderr, "Xvfb did not start; its error output:\n");
                printFile("/tmp/kj_startup_bench.xvfb.stderr");
                ok = false;
            }
        } else {
            std::printf("X display: skipped (DISPLAY not set and no Xvfb installed)\n");
        }
    }
    // Only failed runs set the exit code; a missed target ratio still exits 0.
    return ok ? 0 : 1;
}
