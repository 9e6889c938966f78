// eds-roundtrip: loads an EDS as the open command does, prints what a user would have been
// shown, and writes the document back with the program's writer. With --time it measures the
// phases of a load, a check and a write instead; with --resident it also tells the peak resident
// memory of the round trip.

#include "ConsoleHost.h"
#include "LoadAsOpened.h"
#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"
#include "model/FileReplacer.h"
#include "model/ReadRegularFile.h"
#include "model/TextWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr int kDefaultRuns = 5;

int Usage()
{
    std::fputs("usage: eds-roundtrip IN OUT\n"
               "       eds-roundtrip --time [--runs N] IN...\n"
               "       eds-roundtrip --resident IN OUT\n",
               stderr);
    return kExitUsage;
}

int RoundTrip(const std::string& in, const std::string& out)
{
    ScratchFolder logFolder("eds-roundtrip");
    if (logFolder.Path().empty()) {
        std::fputs("eds-roundtrip: no temporary folder for the log file\n", stderr);
        return kExitFailed;
    }
    ConsoleHost host(stdout);
    host.logDirectory = logFolder.String();
    // The open command: a file the reader refuses ends with "Could not open EDS". The rows read
    // go with the parser once the document is loaded, as they go when the editor opens a file.
    std::unique_ptr<CTARNODoc> doc;
    {
        NewEDSParser parser(host);
        if (!parser.ReadFile(in)) {
            host.ShowMessage("Could not open EDS", MB_OK | MB_ICONSTOP);
            return kExitFailed;
        }
        doc = LoadAsOpened(parser, in, host, logFolder.Path());
    }
    if (!doc)
        return kExitFailed;
    // Whatever the check found: the writer must cope with every document it can load. OUT is
    // replaced as the save replaces a file, written in pieces as the save writes it, so that
    // a failure never leaves a part of it.
    FileReplacer file(out);
    if (!doc->WriteSaveFile(file) || !file.Commit()) {
        std::fflush(stdout);
        std::fprintf(stderr, "eds-roundtrip: %s could not be written: %s\n", out.c_str(), file.Reason().c_str());
        return kExitFailed;
    }
    return kExitWritten;
}

using Clock = std::chrono::steady_clock;

// Takes the pieces of a save as a file would, and keeps only their count.
class CountingSink : public TextSink {
public:
    bool Put(std::string_view piece) override
    {
        bytes += piece.size();
        return true;
    }
    size_t bytes = 0;
};

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The medians of the phases of one file, in milliseconds.
struct PhaseTimes {
    double read = 0;
    double load = 0;
    double check = 0;
    double write = 0;

    // What opening and saving the file costs: the check alone is not part of it.
    double OpenAndSave() const { return read + load + write; }
};

// Megabytes per second for bytes in milliseconds.
double Rate(size_t bytes, double milliseconds)
{
    return milliseconds > 0 ? static_cast<double>(bytes) / 1e3 / milliseconds : 0.0;
}

// One file read, loaded, checked and written runs times (the save's pieces counted, not kept);
// the medians of each phase.
bool TimeFile(const std::string& path, const std::string& bytes, int runs, SilentHost& host, PhaseTimes& times)
{
    std::vector<double> read, load, verify, write;
    size_t written = 0;
    for (int run = 0; run < runs; ++run) {
        auto t0 = Clock::now();
        NewEDSParser parser(host);
        bool ok = parser.ReadText(bytes);
        auto t1 = Clock::now();
        CTARNODoc doc(host);
        doc.OnNewDocument();
        ok = ok && doc.LoadFromParser(&parser, std::string());
        auto t2 = Clock::now();
        if (!ok) {
            fmt::print("{}: the load ended\n", path);
            return false;
        }
        doc.Verify(nullptr, false);
        auto t3 = Clock::now();
        // What a save does, without the disk.
        CountingSink sink;
        doc.WriteSaveText(sink);
        written = sink.bytes;
        auto t4 = Clock::now();
        read.push_back(Milliseconds(t1 - t0));
        load.push_back(Milliseconds(t2 - t1));
        verify.push_back(Milliseconds(t3 - t2));
        write.push_back(Milliseconds(t4 - t3));
    }
    times = {Median(read), Median(load), Median(verify), Median(write)};
    fmt::print("{}: {} bytes, {} bytes written; median of {} runs: read {:.3f} ms, load (with its check) {:.3f} ms, "
               "check {:.3f} ms, write {:.3f} ms; read, load and write at {:.1f} MB/s\n",
               path, bytes.size(), written, runs, times.read, times.load, times.check, times.write,
               Rate(bytes.size(), times.OpenAndSave()));
    return true;
}

int TimeFiles(const std::vector<std::string>& paths, int runs)
{
    ScratchFolder logFolder("eds-roundtrip");
    if (logFolder.Path().empty()) {
        std::fputs("eds-roundtrip: no temporary folder for the log files\n", stderr);
        return kExitFailed;
    }
    SilentHost host;
    host.logDirectory = logFolder.String();
    bool all = true;
    int timed = 0;
    size_t totalBytes = 0;
    PhaseTimes total;
    std::string slowest;
    double slowestRate = 0;
    for (const std::string& path : paths) {
        std::string bytes;
        std::string reason;
        PhaseTimes times;
        if (!ReadRegularFile(path, bytes, reason)) {
            fmt::print("{}: could not be read\n", path);
            all = false;
        } else if (!TimeFile(path, bytes, runs, host, times)) {
            all = false;
        } else {
            ++timed;
            totalBytes += bytes.size();
            total.read += times.read;
            total.load += times.load;
            total.check += times.check;
            total.write += times.write;
            double rate = Rate(bytes.size(), times.OpenAndSave());
            if (timed == 1 || rate < slowestRate) {
                slowestRate = rate;
                slowest = path;
            }
        }
    }
    if (timed > 1)
        fmt::print("all {} files timed: {} bytes; sums of the medians: read {:.3f} ms, load (with its check) {:.3f} ms, "
                   "check {:.3f} ms, write {:.3f} ms; read, load and write at {:.1f} MB/s; slowest {} at {:.1f} MB/s\n",
                   timed, totalBytes, total.read, total.load, total.check, total.write,
                   Rate(totalBytes, total.OpenAndSave()), slowest, slowestRate);
    return all ? kExitWritten : kExitFailed;
}

// A small file of the common sections, which the program loads, checks, writes and frees before
// it measures its own resident memory (--resident).
constexpr const char* kFirstFile = "[File]\r\n"
                                   "        DescText = \"First\";\r\n"
                                   "        CreateDate = 01-02-2020;\r\n"
                                   "        CreateTime = 10:00:00;\r\n"
                                   "        ModDate = 01-02-2020;\r\n"
                                   "        ModTime = 10:00:00;\r\n"
                                   "        Revision = 1.0;\r\n"
                                   "[Device]\r\n"
                                   "        VendCode = 1;\r\n"
                                   "        VendName = \"Vendor\";\r\n"
                                   "        ProdType = 12;\r\n"
                                   "        ProdTypeStr = \"Adapter\";\r\n"
                                   "        ProdCode = 1;\r\n"
                                   "        MajRev = 1;\r\n"
                                   "        MinRev = 1;\r\n"
                                   "        ProdName = \"Product\";         $ the name\r\n"
                                   "[Device Classification]\r\n"
                                   "        Class1 = EtherNetIP;\r\n"
                                   "[Port]\r\n"
                                   "        Object_Name = \"Port Object\";\r\n"
                                   "        Object_Class_Code = 0xF4;\r\n"
                                   "        Port1 = TCP,\"Port A\",\"20 F5 24 01\",2,0x33;\r\n"
                                   "[Params]\r\n"
                                   "        Param1 =\r\n"
                                   "                0,,,0x0000,0xC7,2,\"Speed\",\"rpm\",\"The speed\",\r\n"
                                   "                0,100,10,,,,,,,,,0;\r\n"
                                   "        Enum1 = 0,\"Off\",1,\"On\";\r\n"
                                   "[Assembly]\r\n"
                                   "        Assem1 = \"Input\",\"20 04 24 64 30 03\",2,0x0000,,,16,Param1;\r\n"
                                   "[Connection Manager]\r\n"
                                   "        Connection1 = 0x04010002,0x44640405,10000,,Assem1,10000,,Assem1,,,,,"
                                   "\"Exclusive Owner\",\"\",\"20 04 24 01 2C 01 2C 01\";\r\n"
                                   "[Internationalization]\r\n"
                                   "        Param1 = {1,{\"deu\",0xD0,4,\"Drehzahl\"}},{1,{\"deu\",0xD0,4,\"U/min\"}},"
                                   "{1,{\"deu\",0xD0,4,\"Die Drehzahl\"}};\r\n";

// The first file's round trip, through a scratch folder as any file's: the code it runs, the
// libraries it loads and the allocator's set-up are the program's own, as they are for a user
// whose editor has opened and saved a file before.
void RoundTripFirstFile()
{
    ScratchFolder scratch("eds-roundtrip-first");
    if (scratch.Path().empty())
        return;
    const std::string in = (scratch.Path() / "first.eds").string();
    const std::string out = (scratch.Path() / "written.eds").string();
    {
        FileReplacer file(in);
        if (!file.Write(kFirstFile) || !file.Commit())
            return;
    }
    RoundTrip(in, out);
}

// A line of /proc/self/status in KiB (VmRSS, VmHWM), or -1 where the system gives none.
long StatusKiB(std::string_view name)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        std::string_view text(line);
        if (text.starts_with(name) && text.size() > name.size() && text[name.size()] == ':') {
            text.remove_prefix(name.size() + 1);
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
                text.remove_prefix(1);
            std::from_chars(text.data(), text.data() + text.size(), kib);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

// The peak of the resident set (VmRSS) while it lives, as a thread of its own reads it every
// tenth of a millisecond. VmHWM, the peak the system keeps, is steady for a large file but not for
// a small one: the system updates it only now and then, from counts it sums apart for each
// processor, and it may be off by a hundred KiB or more either way, many times what a file of a
// few kB costs. VmRSS, read at once, is the exact count; a rise and fall between two readings
// would be missed, but the heap keeps what it frees for a while, so that the resident set of a
// round trip hardly falls before its end. The thread allocates nothing (no heap of its own):
// only its stack, taken before the program's own is measured, is its cost.
class ResidentPeak {
public:
    ResidentPeak() : m_status(open("/proc/self/status", O_RDONLY | O_CLOEXEC))
    {
        if (m_status >= 0)
            m_thread = std::thread([this] { Run(); });
    }
    ~ResidentPeak()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_status >= 0)
            close(m_status);
    }
    ResidentPeak(const ResidentPeak&) = delete;
    ResidentPeak& operator=(const ResidentPeak&) = delete;

    // The peak in KiB since the start, the resident set now included; -1 where the system
    // does not tell it.
    long Peak()
    {
        Sample();
        return m_peak;
    }

private:
    long Now() const
    {
        char text[4096];
        const ssize_t size = pread(m_status, text, sizeof text - 1, 0);
        if (size <= 0)
            return -1;
        std::string_view status(text, static_cast<size_t>(size));
        const size_t at = status.find("\nVmRSS:");
        if (at == std::string_view::npos)
            return -1;
        status.remove_prefix(at + 7);
        while (!status.empty() && (status.front() == ' ' || status.front() == '\t'))
            status.remove_prefix(1);
        long kib = -1;
        std::from_chars(status.data(), status.data() + status.size(), kib);
        return kib;
    }
    void Sample()
    {
        const long now = Now();
        long seen = m_peak;
        while (now > seen && !m_peak.compare_exchange_weak(seen, now)) {
        }
    }
    void Run()
    {
        while (!m_stop) {
            Sample();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    int m_status;
    std::atomic<long> m_peak{-1};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Brings every page of the files the program maps (its code, its libraries, their data read
// from the file) into its resident set. The system maps such pages in runs of several at the
// first touch of one, where in the run depends on where the libraries were loaded: which pages a
// round trip happens to bring in beyond those of the first file changes from run to run by tens
// of KiB, more than a small file costs. Mapped beforehand, they are all the program's own.
void MapProgramFiles()
{
#if defined(MADV_POPULATE_READ)
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0;
        unsigned long end = 0;
        char perms[8] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3)
            continue;
        // Files only ("/..."), and only what may be read.
        if (perms[0] != 'r' || line[pathAt] != '/')
            continue;
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ);
    }
    std::fclose(maps);
#endif
}

bool ParseRuns(std::string_view text, int& runs)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
    return error == std::errc() && end == text.data() + text.size() && runs > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Under a limit on the size of files the system would end the tool mid-write; ignored, the
    // write fails as on a full disk, and the tool says so.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--time") {
        size_t first = 1;
        int runs = kDefaultRuns;
        if (args.size() > 2 && args[1] == "--runs") {
            if (!ParseRuns(args[2], runs))
                return Usage();
            first = 3;
        }
        if (first >= args.size())
            return Usage();
        return TimeFiles(std::vector<std::string>(args.begin() + static_cast<long>(first), args.end()), runs);
    }
    // The resident memory a round trip costs, as a user's machine counts it: the peak resident
    // set of this process, beside the program's own before the file (a getrusage of a child
    // would count the memory of the program that started it). The program's own is its peak
    // once it has opened, checked, saved and closed a small file of its own: the code of a
    // round trip, the libraries and the allocator's set-up, which any file costs alike. Both
    // peaks are read by ResidentPeak; the system's own (VmHWM) is told beside them.
    if (args.size() == 3 && args[0] == "--resident") {
        ResidentPeak peak;
        MapProgramFiles();
        RoundTripFirstFile();
        const long own = peak.Peak();
        const long ownMark = StatusKiB("VmHWM");
        const long ownFile = StatusKiB("RssFile");
        const int result = RoundTrip(args[1], args[2]);
        std::fflush(stdout);
        // Where the rest goes: pages of the program and its libraries touched since (RssFile),
        // and the heap the allocator still holds at the end (RssAnon).
        std::fprintf(stderr,
                     "resident: own %ld KiB, peak %ld KiB, code and libraries %+ld KiB, heap at the end %ld KiB; "
                     "the system's peak mark (VmHWM) %ld KiB, %ld KiB before the file\n",
                     own, peak.Peak(), StatusKiB("RssFile") - ownFile, StatusKiB("RssAnon"), StatusKiB("VmHWM"),
                     ownMark);
        return result;
    }
    if (args.size() != 2 || args[0].starts_with("--"))
        return Usage();
    return RoundTrip(args[0], args[1]);
}
