// Runs the built program as a process; libfaketime pins its clock.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

// A whole run takes milliseconds; a program still running after this is killed.
constexpr std::chrono::seconds runLimit{10};

struct Outcome {
    int exitStatus; // -1 when the program did not exit on its own
    std::string out;
    std::string err;
};

class Pipe {
public:
    Pipe()
    {
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error(std::strerror(errno));
        }
    }
    ~Pipe()
    {
        closeWriteEnd();
        close(ends[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe(Pipe&&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    Pipe& operator=(Pipe&&) = delete;

    [[nodiscard]] int readEnd() const
    {
        return ends[0];
    }
    [[nodiscard]] int writeEnd() const
    {
        return ends[1];
    }
    void closeWriteEnd()
    {
        if (ends[1] != -1) {
            close(ends[1]);
            ends[1] = -1;
        }
    }

private:
    std::array<int, 2> ends{-1, -1};
};

// A started process that is killed and reaped unless it has been waited for, so that no test
// leaves one behind.
class Child {
public:
    explicit Child(pid_t id) : pid{id}
    {
    }
    ~Child()
    {
        killAndReap();
    }
    Child(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(const Child&) = delete;
    Child& operator=(Child&&) = delete;

    // Waits until the deadline for the process to end; returns its exit status, or -1 when a
    // signal ended it. Kills it and throws when the deadline passes first.
    int waitUntil(Clock::time_point deadline)
    {
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() >= deadline) {
                failAfterKilling();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[noreturn]] void failAfterKilling()
    {
        killAndReap();
        throw std::runtime_error("payroll did not finish within " +
                                 std::to_string(runLimit.count()) + " s and was killed");
    }

private:
    void killAndReap()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

    pid_t pid;
};

// Reads both pipes at once until each is closed, so that a child blocked on a full one cannot
// stall the other.
void readBoth(Pipe& out, Pipe& err, Outcome& outcome, Child& child, Clock::time_point deadline)
{
    out.closeWriteEnd();
    err.closeWriteEnd();
    std::array<pollfd, 2> sources{{{out.readEnd(), POLLIN, 0}, {err.readEnd(), POLLIN, 0}}};
    const std::array<std::string*, 2> texts{&outcome.out, &outcome.err};
    std::array<char, 4096> chunk{};
    while (sources[0].fd >= 0 || sources[1].fd >= 0) {
        const auto left = std::max(
            std::chrono::milliseconds{0},
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
        const int ready = poll(sources.data(), sources.size(), static_cast<int>(left.count()));
        if (ready == 0) {
            child.failAfterKilling();
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::strerror(errno));
        }
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (sources[i].fd < 0 || sources[i].revents == 0) {
                continue;
            }
            const ssize_t count = read(sources[i].fd, chunk.data(), chunk.size());
            if (count > 0) {
                texts[i]->append(chunk.data(), static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                sources[i].fd = -1; // a negative descriptor is ignored by poll
            }
        }
    }
}

std::string nameOf(const std::string& setting)
{
    return setting.substr(0, setting.find('='));
}

// This process's environment with `settings` added or replacing same-named entries.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings)
{
    std::vector<std::string> environment = settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string name = nameOf(*entry);
        const bool overridden =
            std::any_of(settings.begin(), settings.end(), [&](const auto& setting) {
                return nameOf(setting) == name;
            });
        if (!overridden) {
            environment.emplace_back(*entry);
        }
    }
    return environment;
}

// Runs the payroll program with `settings` added to the environment; its standard output goes
// to `stdoutPath` when one is given, otherwise it is captured. Throws when it does not finish
// within `runLimit`.
Outcome runPayroll(const std::vector<std::string>& settings, const char* stdoutPath = nullptr)
{
    std::vector<std::string> environment = environmentWith(settings);
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    Pipe out;
    Pipe err;
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out.writeEnd(), STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err.writeEnd(), STDERR_FILENO);

    std::string program = PAYROLL_BINARY;
    std::array<char*, 2> argv{program.data(), nullptr};
    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::runtime_error(std::strerror(spawnError));
    }

    Child child{pid};
    const Clock::time_point deadline = Clock::now() + runLimit;
    Outcome outcome{-1, {}, {}};
    readBoth(out, err, outcome, child, deadline);
    outcome.exitStatus = child.waitUntil(deadline);
    return outcome;
}

// The tests that stop the program's clock with libfaketime.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef PAYROLL_SANITIZED
        GTEST_SKIP() << "libfaketime is not preloaded into a sanitized program: its symbol "
                        "look-up can deadlock inside the sanitizer's allocator";
#endif
    }

    // Runs the program with libfaketime's clock `setting` and the local time zone `zone`.
    static Outcome runWithClock(const std::string& setting, const std::string& zone)
    {
        return runPayroll({"TZ=" + zone,
                           std::string{"LD_PRELOAD="} + FAKETIME_LIBRARY,
                           "FAKETIME_FMT=%s",
                           "FAKETIME=" + setting});
    }

    // Runs the program with its clock stopped at `instant`.
    static Outcome runAt(std::time_t instant, const std::string& zone)
    {
        return runWithClock(std::to_string(instant), zone);
    }
};

std::time_t utcInstant(int year, int month, int day, int hour, int minute)
{
    std::tm broken{};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    return timegm(&broken);
}

TEST_F(ClockTest, WritesReportForEveryMonthOfTheYear)
{
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const Outcome outcome = runAt(utcInstant(2026, month, 15, 12, 0), "UTC0");
        EXPECT_EQ(0, outcome.exitStatus);
        EXPECT_EQ(expectedReport(month), outcome.out);
        EXPECT_EQ("", outcome.err);
    }
}

TEST_F(ClockTest, LocalTimeZoneDecidesTheMonth)
{
    // 23:30 on January 31 in Greenwich is already February 1 in Tokyo.
    const std::time_t lastHalfHourOfJanuary = utcInstant(2026, 1, 31, 23, 30);
    EXPECT_EQ(expectedReport(1), runAt(lastHalfHourOfJanuary, "UTC0").out);
    EXPECT_EQ(expectedReport(2), runAt(lastHalfHourOfJanuary, "JST-9").out);
}

TEST_F(ClockTest, BeyondLocalTimeGrantsNoBirthdayBonus)
{
    // Ten billion years ahead, the year no longer fits the local-time conversion.
    const Outcome outcome = runWithClock("+10000000000y", "UTC0");
    EXPECT_EQ(0, outcome.exitStatus);
    EXPECT_EQ(expectedReport(0), outcome.out);
}

TEST(MainTest, ReportThatCannotBeWrittenExitsWithStatusOne)
{
    const Outcome outcome = runPayroll({}, "/dev/full");
    EXPECT_EQ(1, outcome.exitStatus);
    EXPECT_EQ("payroll: the report could not be written to standard output\n", outcome.err);
}

} // namespace
