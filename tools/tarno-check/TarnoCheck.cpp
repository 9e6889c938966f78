#include "TarnoCheck.h"

#include "CheckOptions.h"
#include "CheckReport.h"
#include "FileCheck.h"
#include "InputFiles.h"
#include "WorkerThread.h"

#include "model/ReadRegularFile.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The standard input, at most as much as a file may hold. False when it is larger.
bool ReadStandardInput(std::istream& in, std::string& bytes)
{
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
        if (bytes.size() > kLargestReadableFile)
            return false;
    }
    return true;
}

std::unique_ptr<CheckReport> MakeReport(const CheckOptions& options, std::ostream& out)
{
    switch (options.format) {
    case ReportFormat::Json:
        return MakeJsonReport(out, options);
    case ReportFormat::Sarif:
        return MakeSarifReport(out);
    case ReportFormat::Text:
        break;
    }
    return MakeTextReport(out, options);
}

// The order in which several workers take the files: the largest first, so that no large file
// is left to the end while the other workers stand idle. Files of one size keep their order; a
// file whose size cannot be read counts as empty (its report says why).
std::vector<size_t> LargestFirst(const std::vector<InputFile>& files, const std::string& standardInput)
{
    std::vector<uintmax_t> sizes(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        uintmax_t size = files[i].IsStandardInput() ? standardInput.size()
                                                    : std::filesystem::file_size(files[i].path, error);
        sizes[i] = error ? 0 : size;
    }
    std::vector<size_t> order(files.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
    return order;
}

// The files are checked by workers, each taking the next file not yet taken (the largest first
// when there are several workers); the reports are handed on in the order of the files. The
// calling thread is one of the workers: alone, it checks the files in order and hands each
// report on at once; with others, it hands on the reports that are ready in order after each
// file of its own, and waits for the rest only when no file is left to take. Nothing is shared
// but the options, the list of files and the report's format (each file's output is made on
// the worker that checked it, see CheckReport::Prepare).
//
// Starting a thread costs its starter about as much as a small file's check, and a run is
// short: the calling thread starts one worker, which starts the others in a tree (see Work),
// so that the last one runs after a few starts rather than after all of them. Meanwhile the
// calling thread puts the files in order, and the workers wait for it.
class CheckRun {
public:
    CheckRun(const std::vector<InputFile>& files, const std::string* standardInput, const CheckOptions& options,
             const CheckReport& report)
        : m_files(files), m_standardInput(standardInput), m_options(options), m_report(report)
    {
    }

    template <class Take>
    void Run(unsigned jobs, Take take)
    {
        if (jobs <= 1) {
            for (size_t i = 0; i < m_files.size(); ++i)
                take(Check(i));
            return;
        }
        m_reports.resize(m_files.size());
        m_workers.resize(jobs - 1);
        Start(0, jobs - 1);
        m_order = LargestFirst(m_files, *m_standardInput);
        m_ordered.store(true, std::memory_order_release);
        m_ordered.notify_all();
        size_t handed = 0;
        while (CheckNext())
            handed = HandOn(handed, false, take);
        HandOn(handed, true, take);
        // In the order they were started: the thread of each was kept by one joined before it.
        for (std::unique_ptr<WorkerThread>& worker : m_workers)
            worker.reset();
    }

private:
    FileReport Check(size_t i) const
    {
        const InputFile& file = m_files[i];
        FileReport report = CheckFile(file, file.IsStandardInput() ? m_standardInput : nullptr, m_options);
        m_report.Prepare(report);
        return report;
    }

    // Starts the worker of the given place among m_workers, which starts those of the next
    // count - 1 places (see Work).
    void Start(size_t place, unsigned count)
    {
        m_workers[place] = std::make_unique<WorkerThread>([this, place, count] { Work(place, count); });
    }

    // A worker beside the calling thread. It starts count - 1 more: one for half of them, which
    // starts the others of its half in the same way, then one for half of the rest, and so on;
    // with eight workers in all, each runs after at most 4 starts. A worker that cannot be
    // started is missing with those it would have started, and the others take its files. It
    // ends when no file is left; the calling thread joins them all, so that they end side by
    // side rather than each after the ones it started.
    void Work(size_t place, unsigned count)
    {
        for (size_t next = place + 1; count > 1; count -= count / 2) {
            Start(next, count / 2);
            next += count / 2;
        }
        m_ordered.wait(false, std::memory_order_acquire);
        while (CheckNext()) {
        }
    }

    // Checks the next file not yet taken and keeps its report. False when none was left.
    bool CheckNext()
    {
        size_t next = m_next.fetch_add(1, std::memory_order_relaxed);
        if (next >= m_files.size())
            return false;
        size_t i = m_order[next];
        FileReport report = Check(i);
        std::lock_guard lock(m_mutex);
        m_reports[i] = std::move(report);
        m_ready.notify_one();
        return true;
    }

    // Hands on the reports from the handed-th in order, while they are ready (or, with wait,
    // until the last). The number handed on by then.
    template <class Take>
    size_t HandOn(size_t handed, bool wait, Take& take)
    {
        for (; handed < m_files.size(); ++handed) {
            std::unique_lock lock(m_mutex);
            if (wait)
                m_ready.wait(lock, [&] { return m_reports[handed].has_value(); });
            else if (!m_reports[handed])
                break;
            FileReport report = std::move(*m_reports[handed]);
            m_reports[handed].reset();
            lock.unlock();
            take(report);
        }
        return handed;
    }

    const std::vector<InputFile>& m_files;
    const std::string* m_standardInput;
    const CheckOptions& m_options;
    const CheckReport& m_report;
    // With several workers: the order in which they take the files, and the reports not yet
    // handed on.
    std::vector<size_t> m_order;
    std::atomic<bool> m_ordered{false};
    std::atomic<size_t> m_next{0};
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::optional<FileReport>> m_reports;
    // The workers beside the calling thread, each in the place its starter gave it: those of a
    // worker's half follow it. Last, so that they are joined before anything they use goes.
    std::vector<std::unique_ptr<WorkerThread>> m_workers;
};

}  // namespace

int RunTarnoCheck(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    CheckOptions options;
    std::string error;
    if (!ParseCheckOptions(args, options, error)) {
        err << "tarno-check: " << error << "\nTry 'tarno-check --help'.\n";
        return kCheckUnusable;
    }
    if (options.help) {
        out << kCheckUsage;
        return kCheckPassed;
    }
    if (options.version) {
        out << "tarno-check (TARNO) " << kCheckVersion << '\n';
        return kCheckPassed;
    }

    const std::vector<InputFile> files = ListInputFiles(options.paths);
    std::string standardInput;
    bool standardInputRead = true;
    if (std::any_of(files.begin(), files.end(), [](const InputFile& file) { return file.IsStandardInput(); }))
        standardInputRead = ReadStandardInput(in, standardInput);
    if (!standardInputRead) {
        err << "tarno-check: the standard input is larger than 1 GiB\n";
        return kCheckUnusable;
    }

    // With --diff the diff is the output; the report goes beside it.
    std::ostream& reportOut = options.diff ? err : out;
    std::unique_ptr<CheckReport> report = MakeReport(options, reportOut);
    CheckTotals totals;
    bool failed = false;
    unsigned jobs = options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    jobs = static_cast<unsigned>(std::min<size_t>(jobs, std::max<size_t>(files.size(), 1)));
    CheckRun run(files, &standardInput, options, *report);
    run.Run(jobs, [&](const FileReport& file) {
        totals.Add(file);
        failed = failed || file.Fails(options.werror);
        report->AddFile(file);
        if (options.diff && !file.diff.empty()) {
            out << file.diff;
            out.flush();
        }
    });
    report->Finish(totals);
    if (totals.unread > 0)
        return kCheckUnusable;
    return failed ? kCheckFailed : kCheckPassed;
}
