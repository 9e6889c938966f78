#include "TarnoCheck.h"

#include "CheckConfig.h"
#include "CheckOptions.h"
#include "CheckReport.h"
#include "FileCheck.h"
#include "InputFiles.h"
#include "OutputStream.h"
#include "RuleFilter.h"
#include "WorkerThread.h"

#include "model/CheckRules.h"

#include "model/ReadRegularFile.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <vector>

#include <fmt/format.h>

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


// The files are checked by workers, and their reports are handed on in the order of the files.
// Alone, the calling thread checks the files in order and hands each report on at once. With
// others beside it, the workers take the files of a window that moves along the list: the files
// from the first one not yet handed on, at most kWaitingPerWorker per worker, the largest first
// (so that no large file is left to the end while the other workers stand idle). Whichever
// worker finishes the report next in order hands it on, and with it the ones after it that are
// ready; so at most the window's reports wait for their turn, whatever the number of files, and
// a run over thousands of files keeps the memory of a few. Nothing is shared but the options,
// the list of files and the report's format (each file's output is made on the worker that
// checked it, see CheckReport::Prepare).
//
// Starting a thread costs its starter about as much as a small file's check, and a run is
// short: the calling thread starts one worker, which starts the others in a tree (see Work),
// so that the last one runs after a few starts rather than after all of them. Meanwhile the
// calling thread measures the files, and the workers wait for it.
class CheckRun {
public:
    static constexpr size_t kWaitingPerWorker = 16;

    CheckRun(const std::vector<InputFile>& files, const std::string* standardInput, const CheckOptions& options,
             const CheckReport& report)
        : m_files(files), m_standardInput(standardInput), m_options(options), m_report(report)
    {
    }

    template <class Take>
    void Run(unsigned jobs, Take take)
    {
        if (jobs <= 1) {
            for (size_t i = 0; i < m_files.size(); ++i) {
                FileReport report = Check(i);
                take(report);
            }
            return;
        }
        m_take = [&take](const FileReport& report) { take(report); };
        m_window = std::min(m_files.size(), kWaitingPerWorker * jobs);
        m_reports.resize(m_window);
        m_workers.resize(jobs - 1);
        Start(0, jobs - 1);
        m_sizes = FileSizes(m_files, *m_standardInput);
        {
            std::lock_guard lock(m_mutex);
            while (m_admitted < m_window)
                Admit();
        }
        m_measured.store(true, std::memory_order_release);
        m_measured.notify_all();
        Work();
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [&] { return m_handed == m_files.size(); });
        }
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
    // count - 1 places (see StartAndWork).
    void Start(size_t place, unsigned count)
    {
        m_workers[place] = std::make_unique<WorkerThread>([this, place, count] { StartAndWork(place, count); });
    }

    // A worker beside the calling thread. It starts count - 1 more: one for half of them, which
    // starts the others of its half in the same way, then one for half of the rest, and so on;
    // with eight workers in all, each runs after at most 4 starts. A worker that cannot be
    // started is missing with those it would have started, and the others take its files.
    void StartAndWork(size_t place, unsigned count)
    {
        for (size_t next = place + 1; count > 1; count -= count / 2) {
            Start(next, count / 2);
            next += count / 2;
        }
        m_measured.wait(false, std::memory_order_acquire);
        Work();
    }

    // Takes the files of the window until none is left, and hands on what is ready in order.
    void Work()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_ready.wait(lock, [&] { return !m_waiting.empty() || m_admitted == m_files.size(); });
            if (m_waiting.empty())
                return;
            size_t i = ~m_waiting.top().second;
            m_waiting.pop();
            lock.unlock();
            FileReport report = Check(i);
            lock.lock();
            m_reports[i % m_window] = std::move(report);
            if (m_handing || i != m_handed)
                continue;
            // This worker hands on the reports in order while they are ready; the others go on
            // checking meanwhile.
            m_handing = true;
            while (m_handed < m_files.size() && m_reports[m_handed % m_window]) {
                FileReport ready = std::move(*m_reports[m_handed % m_window]);
                m_reports[m_handed % m_window].reset();
                lock.unlock();
                m_take(ready);
                lock.lock();
                ++m_handed;
                if (m_admitted < m_files.size())
                    Admit();
                m_ready.notify_all();
            }
            m_handing = false;
        }
    }

    // Lets the next file into the window (the mutex held).
    void Admit()
    {
        m_waiting.emplace(m_sizes[m_admitted], ~m_admitted);
        ++m_admitted;
    }

    // The size of each file; a file whose size cannot be read counts as empty (its report says
    // why).
    static std::vector<uintmax_t> FileSizes(const std::vector<InputFile>& files, const std::string& standardInput)
    {
        std::vector<uintmax_t> sizes(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            std::error_code error;
            uintmax_t size = files[i].IsStandardInput() ? standardInput.size()
                                                        : std::filesystem::file_size(files[i].path, error);
            sizes[i] = error ? 0 : size;
        }
        return sizes;
    }

    const std::vector<InputFile>& m_files;
    const std::string* m_standardInput;
    const CheckOptions& m_options;
    const CheckReport& m_report;
    std::function<void(const FileReport&)> m_take;
    std::vector<uintmax_t> m_sizes;
    std::atomic<bool> m_measured{false};
    // Guarded by m_mutex: the files let into the window and not yet taken, how many were let in,
    // the reports of the window (file i in place i % m_window), how many were handed on, and
    // whether a worker is handing on.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    // A file is kept with its index inverted, so that of two files of one size the first in
    // order comes first.
    std::priority_queue<std::pair<uintmax_t, size_t>> m_waiting;
    size_t m_admitted = 0;
    size_t m_window = 0;
    std::vector<std::optional<FileReport>> m_reports;
    size_t m_handed = 0;
    bool m_handing = false;
    // The workers beside the calling thread, each in the place its starter gave it: those of a
    // worker's half follow it. Last, so that they are joined before anything they use goes.
    std::vector<std::unique_ptr<WorkerThread>> m_workers;
};

}  // namespace

namespace {

// A text of the rule table (plain ASCII) as a JSON string's content.
std::string JsonEscaped(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The rules as --list-rules prints them: a line each (code, severity, what the rule finds), or
// with --format json a list of them with their help.
void ListRules(const CheckOptions& options, std::ostream& out)
{
    // The program holds the rules in the order a message is matched against them; a reader looks a
    // code up, so they are listed by their number (the digits alone are unique).
    std::vector<const CheckRule*> rules;
    for (const CheckRule& rule : CheckRules())
        rules.push_back(&rule);
    std::ranges::sort(rules, {}, [](const CheckRule* rule) { return rule->code.substr(1); });
    if (options.format != ReportFormat::Json) {
        for (const CheckRule* rule : rules)
            out << fmt::format("{}  {:<7}  {}\n", rule->code, RuleSeverityName(rule->severity), rule->summary);
        return;
    }
    out << "[";
    bool first = true;
    for (const CheckRule* rulePtr : rules) {
        const CheckRule& rule = *rulePtr;
        out << (first ? "\n" : ",\n") << fmt::format(
            "  {{\"code\": \"{}\", \"severity\": \"{}\", \"summary\": \"{}\", \"help\": \"{}\"}}", rule.code,
            RuleSeverityName(rule.severity), JsonEscaped(rule.summary), JsonEscaped(rule.help));
        first = false;
    }
    out << "\n]\n";
}

// Gives each file the rules reported for it: those of the command line, with the settings of
// the configuration file that holds for the file. False, with error set, when a configuration
// file cannot be read.
bool SetRuleFilters(const CheckOptions& options, std::vector<InputFile>& files,
                    std::vector<std::unique_ptr<RuleFilter>>& filters, std::string& error)
{
    std::map<std::string, const RuleFilter*> byConfig;
    CheckConfigFinder finder;
    for (InputFile& file : files) {
        std::string config = options.configFile;
        if (config.empty() && !options.noConfig) {
            std::string named = file.IsStandardInput() ? file.stdinName : file.path;
            config = finder.ForFolder(std::filesystem::path(named).parent_path().string());
        }
        auto [known, added] = byConfig.try_emplace(config, nullptr);
        if (added) {
            CheckConfig settings;
            if (!config.empty() && !ReadCheckConfig(config, settings, error))
                return false;
            auto filter = std::make_unique<RuleFilter>();
            filter->select = options.select.empty() ? settings.select : options.select;
            filter->ignore = settings.ignore;
            filter->ignore.insert(filter->ignore.end(), options.ignore.begin(), options.ignore.end());
            known->second = filter.get();
            filters.push_back(std::move(filter));
        }
        file.rules = known->second;
    }
    return true;
}

// Why an output stream failed, as its buffer knows it.
std::string WriteFailure(std::ostream& stream)
{
    if (auto* sink = dynamic_cast<SinkBuffer*>(stream.rdbuf()); sink && sink->Failed())
        return sink->Reason();
    return "write error";
}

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

    // The output: the standard output, or the file of --output-file, put in place at the end.
    std::unique_ptr<OutputFile> outputFile;
    std::unique_ptr<std::ostream> fileStream;
    if (!options.outputFile.empty()) {
        outputFile = std::make_unique<OutputFile>(options.outputFile);
        if (!outputFile->Open()) {
            err << "tarno-check: cannot write " << options.outputFile << ": " << outputFile->Reason() << '\n';
            return kCheckUnusable;
        }
        fileStream = std::make_unique<std::ostream>(outputFile->Buffer());
    }
    std::ostream& output = fileStream ? *fileStream : out;
    // Ends the run: the output complete and in place, or a message and 2.
    auto finish = [&](int status) {
        output.flush();
        if (outputFile) {
            if (!outputFile->Commit()) {
                err << "tarno-check: cannot write " << options.outputFile << ": " << outputFile->Reason() << '\n';
                return kCheckUnusable;
            }
        } else if (!output) {
            err << "tarno-check: cannot write the output: " << WriteFailure(output) << '\n';
            return kCheckUnusable;
        }
        return status;
    };

    if (options.listRules) {
        ListRules(options, output);
        return finish(kCheckPassed);
    }

    std::vector<InputFile> files = ListInputFiles(options.paths);
    if (files.empty()) {
        err << "tarno-check: no EDS file found in the paths given\n";
        return kCheckUnusable;
    }
    std::string standardInput;
    bool standardInputRead = true;
    for (InputFile& file : files) {
        if (file.IsStandardInput()) {
            file.stdinName = options.stdinFilename;
            standardInputRead = ReadStandardInput(in, standardInput);
        }
    }
    if (!standardInputRead) {
        err << "tarno-check: the standard input is larger than 1 GiB\n";
        return kCheckUnusable;
    }
    std::vector<std::unique_ptr<RuleFilter>> filters;
    if (!SetRuleFilters(options, files, filters, error)) {
        err << "tarno-check: " << error << '\n';
        return kCheckUnusable;
    }

    // With --diff the diff is the output; the report goes beside it.
    std::ostream& reportOut = options.diff ? err : output;
    std::unique_ptr<CheckReport> report = MakeReport(reportOut, options);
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
            output << file.diff;
            output.flush();
        }
    });
    report->Finish(totals);
    if (options.maxWarnings && static_cast<unsigned long>(totals.warnings) > *options.maxWarnings)
        failed = true;
    // As a formatter's check does: a file that would change fails the run.
    if (options.diff && totals.changed > 0)
        failed = true;
    int status = failed && !options.exitZero ? kCheckFailed : kCheckPassed;
    if (totals.unread > 0)
        status = kCheckUnusable;
    return finish(status);
}
