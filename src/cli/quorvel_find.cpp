// quorvel-find: the program's searches from the command line, for scripts and for checking results
// against other tools. It prints what the window shows, with LF line ends.
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "dictionary.h"
#include "find_commands.h"
#include "find_request.h"
#include "job.h"
#include "session.h"
#include "terminal.h"
#include "text_encoding.h"
#include "usage.h"

namespace {

using namespace quorvel;

// The text of a word list file, or of standard input for "-", in the program's single bytes. A
// list without words is searched all the same (it finds nothing), but a word said about it
// spares the user a hunt for the fault.
std::string ReadDictFile(const std::string& file) {
    const bool stdIn = file == "-";
    const std::string name = stdIn ? "(standard input)" : file;
    std::string text = stdIn ? ReadWordListStream(STDIN_FILENO, name) : ReadWordListFile(file);
    if (!HoldsWords(text)) std::fprintf(stderr, "quorvel-find: %s holds no words\n", name.c_str());
    return text;
}

// --best reads a language model of some 30 MB into memory that malloc maps fresh, and each first
// touch of a page costs a fault, dear on a virtual machine. On huge pages, which glibc's malloc
// takes when its tunable glibc.malloc.hugetlb=1 is set as a process starts, they are a 512th as
// many: phrase CLINTEASTWOOD --best then takes 0.10 s of CPU instead of 0.23. So a process that
// ranks starts itself once more with the tunable set; should that fail, it goes on as it is.
void StartAgainOnHugePages(char** argv) {
    constexpr const char* kTunable = "glibc.malloc.hugetlb=1";
    const char* set = std::getenv("GLIBC_TUNABLES");
    if (set != nullptr && std::strstr(set, "glibc.malloc.hugetlb") != nullptr) return;
    const std::string tunables = set != nullptr ? std::string(set) + ':' + kTunable : kTunable;
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
}

void Run(const Request& r, TerminalEncoding encoding, Output& out) {
    if (r.help) return out.Write(kUsage);
    if (r.version) return out.Line("quorvel-find " QUORVEL_VERSION);
    const Job job = PrepareJob(r, encoding);
    Session session;
    if (!ReadsWordList(r)) return job(session, out);
    if (r.dictFile) {
        session.ReplaceWords(ReadDictFile(*r.dictFile));
    } else {
        session.LoadBuiltInWords(ProgramResources());
    }
    if (r.level) session.KeepUpToLevel(*r.level);
    job(session, out);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe then shows as a write that fails with EPIPE: the reader's choice to stop.
    std::signal(SIGPIPE, SIG_IGN);
    const TerminalEncoding encoding = AdoptLocaleEncoding();
    Output out(STDOUT_FILENO, encoding);
    try {
        const Request request = ParseArguments(argc, argv);
        if (request.best) StartAgainOnHugePages(argv);
        Run(request, encoding, out);
        out.Flush();
        return 0;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "quorvel-find: %s (see quorvel-find --help)\n", e.message.c_str());
        return 2;
    } catch (const ReaderGone&) {
        return 0;
    } catch (const JobFailed&) {
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-find: %s\n", e.what());
        return 1;
    }
}
