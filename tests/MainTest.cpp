// Runs the built program as a process, its clock pinned by libfaketime.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

struct Outcome {
    int exitStatus;
    std::string out;
    std::string err;
};

struct Pipe {
    std::array<int, 2> ends{-1, -1};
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

    void closeWriteEnd()
    {
        if (ends[1] != -1) {
            close(ends[1]);
            ends[1] = -1;
        }
    }
    std::string readAll()
    {
        closeWriteEnd();
        std::string text;
        std::array<char, 4096> chunk{};
        ssize_t count = 0;
        while ((count = read(ends[0], chunk.data(), chunk.size())) > 0) {
            text.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return text;
    }
};

std::string nameOf(const std::string& setting)
{
    return setting.substr(0, setting.find('='));
}

// Runs the payroll program with `settings` added to this process's environment; standard
// output goes to `stdoutPath` when one is given, otherwise it is captured.
Outcome runPayroll(const std::vector<std::string>& settings, const char* stdoutPath = nullptr)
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
        posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);

    std::string program = PAYROLL_BINARY;
    std::array<char*, 2> argv{program.data(), nullptr};
    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::runtime_error(std::strerror(spawnError));
    }

    Outcome outcome{-1, out.readAll(), err.readAll()};
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        outcome.exitStatus = WEXITSTATUS(status);
    }
    return outcome;
}

// Runs the program with libfaketime's clock `setting` and its local time zone set to `zone`.
Outcome runPayrollWithClock(const std::string& setting, const std::string& zone)
{
    return runPayroll({"TZ=" + zone,
                       std::string{"LD_PRELOAD="} + FAKETIME_LIBRARY,
                       "FAKETIME_FMT=%s",
                       "FAKETIME=" + setting,
                       // A sanitized program otherwise refuses a library preloaded ahead of it.
                       "ASAN_OPTIONS=verify_asan_link_order=0"});
}

// Runs the program with its clock stopped at `instant`.
Outcome runPayrollAt(std::time_t instant, const std::string& zone)
{
    return runPayrollWithClock(std::to_string(instant), zone);
}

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

TEST(MainTest, WritesReportForEveryMonthOfTheYear)
{
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const Outcome outcome = runPayrollAt(utcInstant(2026, month, 15, 12, 0), "UTC0");
        EXPECT_EQ(0, outcome.exitStatus);
        EXPECT_EQ(expectedReport(month), outcome.out);
        EXPECT_EQ("", outcome.err);
    }
}

TEST(MainTest, LocalTimeZoneDecidesTheMonth)
{
    // 23:30 on January 31 in Greenwich is already February 1 in Tokyo.
    const std::time_t lastHalfHourOfJanuary = utcInstant(2026, 1, 31, 23, 30);
    EXPECT_EQ(expectedReport(1), runPayrollAt(lastHalfHourOfJanuary, "UTC0").out);
    EXPECT_EQ(expectedReport(2), runPayrollAt(lastHalfHourOfJanuary, "JST-9").out);
}

TEST(MainTest, ClockBeyondLocalTimeGrantsNoBirthdayBonus)
{
    // Ten billion years ahead, the year no longer fits the local-time conversion.
    const Outcome outcome = runPayrollWithClock("+10000000000y", "UTC0");
    EXPECT_EQ(0, outcome.exitStatus);
    EXPECT_EQ(expectedReport(0), outcome.out);
}

TEST(MainTest, ReportThatCannotBeWrittenFails)
{
    const Outcome outcome = runPayroll({}, "/dev/full");
    EXPECT_NE(0, outcome.exitStatus);
    EXPECT_NE(-1, outcome.exitStatus) << "the program did not exit normally";
    EXPECT_EQ("payroll: the report could not be written to standard output\n", outcome.err);
}

} // namespace
