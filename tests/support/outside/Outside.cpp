// A disk that fails from outside the game: preloaded into a program, this library fails, shortens or lies in the
// calls that the program makes on files below its data folder, as a broken disk or a hostile kernel would. It knows
// nothing of the game; it stands between the game and the C library.
//
// A plan is one fault or several, with ';' or a line break between them:
//   CALL NAME [N] FAULT [once]
// CALL is read, write, openat (also open), openat2, fstat, fstatat (also stat and lstat), getdents (a folder's
// listing: readdir, whose own getdents call lies inside the C library and cannot be reached), fsync, fdatasync,
// renameat (also rename), unlinkat (also unlink) or mkdirat (also mkdir); open, stat and sync name both of a pair, and
// rename, unlink and mkdir are the same as renameat, unlinkat and mkdirat. NAME is a file's name below the data
// folder, matched at its end ("Economy_2.gd", "services/store.log"), "." for the folder itself, or "*" for anything
// below it; a rename goes by either of its names. A descriptor goes by the name it was opened with. The N'th such
// call from the moment the plan is armed strikes (1 by default), and every later one too, unless "once". FAULT is an
// error (EIO, EINTR, ENOSPC, ENOMEM...), "short BYTES" (a read gives at most that many bytes, 0 being an end of file
// that comes too soon; a write takes at most that many, at least 1, as a disk that fills up does) or "size BYTES" (a
// status says the file holds that many).
//
// MIREFOLD_OUTSIDE_FOLDER names the data folder and MIREFOLD_OUTSIDE holds a plan armed as the folder is named;
// mirefold-drive names the folder of each of its runs itself. MIREFOLD_OUTSIDE_TRACE=1 prints every call that the
// library sees below the folder.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
int mirefold_outside_folder(const char* folder);
int mirefold_outside_strike(const char* plan, char* problem, size_t size);
int mirefold_outside_clear(char* report, size_t size);
}

namespace {

enum Call : unsigned {
    Read,
    Write,
    Openat,
    Openat2,
    Fstat,
    Fstatat,
    Getdents,
    Fsync,
    Fdatasync,
    Renameat,
    Unlinkat,
    Mkdirat,
    Calls
};

struct CallName {
    const char* name;
    unsigned mask;
};
constexpr CallName callNames[] = {
    {"read", 1u << Read},
    {"write", 1u << Write},
    {"openat", 1u << Openat},
    {"openat2", 1u << Openat2},
    {"open", (1u << Openat) | (1u << Openat2)},
    {"fstat", 1u << Fstat},
    {"fstatat", 1u << Fstatat},
    {"stat", (1u << Fstat) | (1u << Fstatat)},
    {"getdents", 1u << Getdents},
    {"fsync", 1u << Fsync},
    {"fdatasync", 1u << Fdatasync},
    {"sync", (1u << Fsync) | (1u << Fdatasync)},
    {"renameat", 1u << Renameat},
    {"rename", 1u << Renameat},
    {"unlinkat", 1u << Unlinkat},
    {"unlink", 1u << Unlinkat},
    {"mkdirat", 1u << Mkdirat},
    {"mkdir", 1u << Mkdirat},
};
const char* const callWords[Calls] = {"read",     "write", "openat",    "openat2",  "fstat",    "fstatat",
                                      "getdents", "fsync", "fdatasync", "renameat", "unlinkat", "mkdirat"};

struct ErrorName {
    const char* name;
    int error;
};
constexpr ErrorName errorNames[] = {
    {"EIO", EIO},       {"EINTR", EINTR},   {"ENOSPC", ENOSPC},   {"ENOMEM", ENOMEM}, {"EAGAIN", EAGAIN},
    {"EACCES", EACCES}, {"EPERM", EPERM},   {"EROFS", EROFS},     {"ENOENT", ENOENT}, {"EMFILE", EMFILE},
    {"ENFILE", ENFILE}, {"EBADF", EBADF},   {"ENOTDIR", ENOTDIR}, {"EISDIR", EISDIR}, {"ELOOP", ELOOP},
    {"EFBIG", EFBIG},   {"EDQUOT", EDQUOT}, {"ENOSYS", ENOSYS},   {"ESTALE", ESTALE},
};

constexpr std::size_t longestName = 256;

enum class Kind { Error, Short, Size };

struct Fault {
    unsigned calls = 0;
    char name[longestName] = {};
    long first = 1;
    bool once = false;
    Kind kind = Kind::Error;
    int error = 0;
    long long bytes = 0;
    /// Calls that it matched since it was armed, and how many it struck.
    long seen = 0;
    long struck = 0;
    char text[longestName + 64] = {};
};

constexpr int mostFaults = 16;
constexpr int mostDescriptors = 4096;

struct Named {
    bool used = false;
    char name[longestName] = {};
};

// Everything below is guarded by one spin lock, held only for a few instructions and never across a call of the
// system, so that neither the save writer's thread nor a signal waits on anything that may block.
std::atomic_flag guard = ATOMIC_FLAG_INIT;
Fault faults[mostFaults];
int faultCount = 0;
/// The calls that any armed fault names, read without the lock so that an unarmed call costs nothing.
std::atomic<unsigned> armedCalls = 0;
/// The data folder as it was named, and as the system names it (through any link).
char folderNamed[PATH_MAX] = {};
char folderReal[PATH_MAX] = {};
std::atomic<bool> hasFolder = false;
bool tracing = false;
/// What each descriptor opened below the folder was opened as.
Named descriptors[mostDescriptors];

class Locked {
public:
    Locked() {
        while (guard.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Locked() { guard.clear(std::memory_order_release); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

template <class Function>
Function Real(Function& cached, const char* name) {
    if (!cached)
        cached = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    return cached;
}

#define REAL(name) Real(real_##name, #name)

using ReadCall = ssize_t (*)(int, void*, size_t);
using WriteCall = ssize_t (*)(int, const void*, size_t);
using OpenCall = int (*)(const char*, int, ...);
using OpenatCall = int (*)(int, const char*, int, ...);
using SyscallCall = long (*)(long, ...);
using FstatCall = int (*)(int, struct stat*);
using FstatatCall = int (*)(int, const char*, struct stat*, int);
using StatCall = int (*)(const char*, struct stat*);
using ReaddirCall = dirent* (*)(DIR*);
using Readdir64Call = dirent64* (*)(DIR*);
using ClosedirCall = int (*)(DIR*);
using SyncCall = int (*)(int);
using CloseCall = int (*)(int);
using RenameCall = int (*)(const char*, const char*);
using RenameatCall = int (*)(int, const char*, int, const char*);
using UnlinkCall = int (*)(const char*);
using UnlinkatCall = int (*)(int, const char*, int);
using MkdirCall = int (*)(const char*, mode_t);
using MkdiratCall = int (*)(int, const char*, mode_t);

ReadCall real_read;
WriteCall real_write;
OpenCall real_open, real_open64;
OpenatCall real_openat, real_openat64;
SyscallCall real_syscall;
FstatCall real_fstat, real_fstat64;
FstatatCall real_fstatat, real_fstatat64;
StatCall real_stat, real_stat64, real_lstat, real_lstat64;
ReaddirCall real_readdir;
Readdir64Call real_readdir64;
ClosedirCall real_closedir;
SyncCall real_fsync, real_fdatasync;
CloseCall real_close;
RenameCall real_rename;
RenameatCall real_renameat;
UnlinkCall real_unlink;
UnlinkatCall real_unlinkat;
MkdirCall real_mkdir;
MkdiratCall real_mkdirat;

/// Past the library's own `write`, so that what it prints is never struck, even where the error output goes below the
/// data folder.
void Print(const char* text) {
    const WriteCall real = REAL(write);
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = real(STDERR_FILENO, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

/// Copies at most `size` - 1 bytes and ends them.
void Copy(char* to, std::size_t size, const char* from) {
    std::size_t length = std::strlen(from);
    if (length >= size)
        length = size - 1;
    std::memcpy(to, from, length);
    to[length] = '\0';
}

/// Puts `path` in plain form: no ".", no "..", no doubled or trailing '/'.
void Tidy(char* path) {
    const bool absolute = path[0] == '/';
    char result[PATH_MAX];
    std::size_t length = 0;
    for (char* part = path; *part;) {
        while (*part == '/')
            ++part;
        char* end = part;
        while (*end && *end != '/')
            ++end;
        const std::size_t size = static_cast<std::size_t>(end - part);
        if (size == 0 || (size == 1 && part[0] == '.')) {
        } else if (size == 2 && part[0] == '.' && part[1] == '.') {
            while (length > 0 && result[length - 1] != '/')
                --length;
            if (length > 0)
                --length;
        } else if (length + size + 2 < sizeof result) {
            if (length > 0 || absolute)
                result[length++] = '/';
            std::memcpy(result + length, part, size);
            length += size;
        }
        part = end;
    }
    if (length == 0 && absolute)
        result[length++] = '/';
    result[length] = '\0';
    Copy(path, PATH_MAX, result);
}

/// The name below the data folder of an absolute path in plain form: "." for the folder itself. False outside.
bool NameBelow(const char* path, char* name) {
    for (const char* folder : {folderReal, folderNamed}) {
        const std::size_t length = std::strlen(folder);
        if (length == 0 || std::strncmp(path, folder, length) != 0)
            continue;
        if (path[length] == '\0') {
            Copy(name, longestName, ".");
            return true;
        }
        if (path[length] == '/') {
            Copy(name, longestName, path + length + 1);
            return true;
        }
    }
    return false;
}

/// The absolute path that a descriptor stands for, as the system names it now.
bool PathOf(int descriptor, char* path) {
    char link[64];
    std::snprintf(link, sizeof link, descriptor == AT_FDCWD ? "/proc/self/cwd" : "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, PATH_MAX - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return true;
}

/// The name below the folder that a descriptor was opened as, or, for one that the library did not see opened, that
/// it stands for now.
bool NameOf(int descriptor, char* name) {
    if (descriptor >= 0 && descriptor < mostDescriptors) {
        const Locked lock;
        if (descriptors[descriptor].used) {
            Copy(name, longestName, descriptors[descriptor].name);
            return true;
        }
    }
    char path[PATH_MAX];
    return PathOf(descriptor, path) && NameBelow(path, name);
}

/// The name below the folder of `path` reached from the folder `at`.
bool NameAt(int at, const char* path, char* name) {
    if (!path)
        return false;
    char full[2 * PATH_MAX + longestName];
    if (path[0] == '/') {
        Copy(full, sizeof full, path);
    } else {
        char base[longestName];
        if (at != AT_FDCWD && NameOf(at, base)) {
            // Below the folder already: the folder's real path is the base, which keeps the name as it was opened.
            std::snprintf(full, sizeof full, "%s/%s/%s", folderReal, base, path);
        } else {
            char folder[PATH_MAX];
            if (!PathOf(at, folder))
                return false;
            std::snprintf(full, sizeof full, "%s/%s", folder, path);
        }
    }
    if (std::strlen(full) >= PATH_MAX)
        return false;
    Tidy(full);
    return NameBelow(full, name);
}

void Remember(int descriptor, const char* name) {
    if (descriptor < 0 || descriptor >= mostDescriptors)
        return;
    const Locked lock;
    descriptors[descriptor].used = true;
    Copy(descriptors[descriptor].name, longestName, name);
}

void Forget(int descriptor) {
    if (descriptor < 0 || descriptor >= mostDescriptors)
        return;
    const Locked lock;
    descriptors[descriptor].used = false;
}

bool Matches(const char* selector, const char* name) {
    if (std::strcmp(selector, "*") == 0)
        return std::strcmp(name, ".") != 0;
    if (std::strcmp(selector, name) == 0)
        return true;
    const std::size_t length = std::strlen(selector);
    const std::size_t nameLength = std::strlen(name);
    return nameLength > length && name[nameLength - length - 1] == '/' &&
           std::strcmp(name + nameLength - length, selector) == 0;
}

void Trace(Call call, const char* name, const char* other, const char* what) {
    if (!tracing)
        return;
    char line[2 * longestName + 128];
    std::snprintf(line, sizeof line, "outside: %s %s%s%s%s%s\n", callWords[call], name, other ? " " : "",
                  other ? other : "", what[0] ? " " : "", what);
    Print(line);
}

/// What strikes a call of `call` on `name`, if anything: a copy of the fault, counted. A call on two names, a
/// rename's, has the other in `other` (either may be outside the folder, and then is ""), and matches by either.
bool Strike(Call call, const char* name, Fault& struck, const char* other = nullptr) {
    bool strikes = false;
    {
        const Locked lock;
        for (int index = 0; index < faultCount; ++index) {
            Fault& fault = faults[index];
            if (!(fault.calls & (1u << call)) ||
                !((name[0] && Matches(fault.name, name)) || (other && other[0] && Matches(fault.name, other))))
                continue;
            ++fault.seen;
            if (strikes || fault.seen < fault.first || (fault.once && fault.seen != fault.first))
                continue;
            ++fault.struck;
            struck = fault;
            strikes = true;
        }
    }
    if (strikes) {
        char what[longestName + 80];
        std::snprintf(what, sizeof what, "struck by %s", struck.text);
        Trace(call, name, other, what);
    } else {
        Trace(call, name, other, "");
    }
    return strikes;
}

/// Whether a call of `call` needs its name found at all.
bool Watched(Call call) {
    return hasFolder && (tracing || (armedCalls.load(std::memory_order_relaxed) & (1u << call)));
}

/// The error of a fault that fails a call, or 0 for one that lies or shortens instead.
int ErrorOf(const Fault& fault) {
    return fault.kind == Kind::Error ? fault.error : 0;
}

/// Opens through `open`, remembering the name below the folder; `Call` is the kind that a fault names.
template <class Open>
int Opened(Call call, int at, const char* path, Open&& open) {
    if (!hasFolder)
        return open();
    char name[longestName];
    if (!NameAt(at, path, name))
        return open();
    Fault fault;
    if (Watched(call) && Strike(call, name, fault) && ErrorOf(fault)) {
        errno = ErrorOf(fault);
        return -1;
    }
    const int descriptor = open();
    if (descriptor >= 0)
        Remember(descriptor, name);
    return descriptor;
}

void Lie(const Fault& fault, struct stat* status) {
    if (fault.kind == Kind::Size && status)
        status->st_size = static_cast<off_t>(fault.bytes);
}

template <class Status>
int StatusByName(int at, const char* path, struct stat* status, Status&& real) {
    char name[longestName];
    if (!Watched(Fstatat) || !NameAt(at, path, name))
        return real();
    Fault fault;
    const bool strikes = Strike(Fstatat, name, fault);
    if (strikes && ErrorOf(fault)) {
        errno = ErrorOf(fault);
        return -1;
    }
    const int result = real();
    if (strikes && result == 0)
        Lie(fault, status);
    return result;
}

int StatusByDescriptor(int descriptor, struct stat* status, FstatCall real) {
    char name[longestName];
    if (!Watched(Fstat) || !NameOf(descriptor, name))
        return real(descriptor, status);
    Fault fault;
    const bool strikes = Strike(Fstat, name, fault);
    if (strikes && ErrorOf(fault)) {
        errno = ErrorOf(fault);
        return -1;
    }
    const int result = real(descriptor, status);
    if (strikes && result == 0)
        Lie(fault, status);
    return result;
}

int Synced(Call call, int descriptor, SyncCall real) {
    char name[longestName];
    Fault fault;
    if (Watched(call) && NameOf(descriptor, name) && Strike(call, name, fault) && ErrorOf(fault)) {
        errno = ErrorOf(fault);
        return -1;
    }
    return real(descriptor);
}

/// A call on a name below the folder that changes it (a removal, a new folder): it fails before it is made, or is made.
template <class Change>
int ChangedByName(Call call, int at, const char* path, Change&& real) {
    char name[longestName];
    Fault fault;
    if (Watched(call) && NameAt(at, path, name) && Strike(call, name, fault) && ErrorOf(fault)) {
        errno = ErrorOf(fault);
        return -1;
    }
    return real();
}

/// A rename, struck when either of its names below the folder is named.
template <class Rename>
int Renamed(int fromAt, const char* from, int toAt, const char* to, Rename&& real) {
    if (!Watched(Renameat))
        return real();
    char fromName[longestName];
    char toName[longestName];
    if (!NameAt(fromAt, from, fromName))
        fromName[0] = '\0';
    if (!NameAt(toAt, to, toName))
        toName[0] = '\0';
    Fault fault;
    if ((fromName[0] || toName[0]) && Strike(Renameat, fromName, fault, toName) && ErrorOf(fault)) {
        errno = ErrorOf(fault);
        return -1;
    }
    return real();
}

/// Whether the next entry of a folder's listing fails, with errno set.
bool ListingFails(DIR* listing) {
    char name[longestName];
    Fault fault;
    if (!listing || !Watched(Getdents) || !NameOf(dirfd(listing), name) || !Strike(Getdents, name, fault) ||
        !ErrorOf(fault))
        return false;
    errno = ErrorOf(fault);
    return true;
}

bool Word(const char*& text, char* word, std::size_t size) {
    while (*text == ' ' || *text == '\t')
        ++text;
    std::size_t length = 0;
    while (*text && *text != ' ' && *text != '\t' && *text != ';' && *text != '\n') {
        if (length + 1 < size)
            word[length++] = *text;
        ++text;
    }
    word[length] = '\0';
    return length > 0;
}

bool Number(const char* word, long long& number) {
    if (!*word)
        return false;
    char* end = nullptr;
    errno = 0;
    number = std::strtoll(word, &end, 10);
    return *end == '\0' && errno == 0 && number >= 0 && word[0] != '-' && word[0] != '+';
}

/// Reads one fault of a plan; says what is wrong with it in `problem`.
bool ParseFault(const char*& text, Fault& fault, std::string& problem) {
    const char* const start = text;
    char words[6][longestName];
    int count = 0;
    while (count < 6 && Word(text, words[count], longestName))
        ++count;
    char extra[longestName];
    if (Word(text, extra, sizeof extra))
        count = 7;
    const std::string line(start, static_cast<std::size_t>(text - start));
    const auto refuse = [&](const std::string& why) {
        problem = "\"" + line + "\": " + why;
        return false;
    };
    const char* const usage = "a fault is CALL NAME [N] ERROR|short BYTES|size BYTES [once]";
    if (count < 3 || count > 6)
        return refuse(usage);
    fault.calls = 0;
    for (const CallName& call : callNames)
        if (std::strcmp(words[0], call.name) == 0)
            fault.calls = call.mask;
    if (!fault.calls)
        return refuse(
            std::string(words[0]) +
            " is no call: read, write, openat, openat2, open, fstat, fstatat, stat, getdents, fsync, fdatasync, "
            "sync, renameat, rename, unlinkat, unlink, mkdirat, mkdir");
    Copy(fault.name, sizeof fault.name, words[1]);
    int next = 2;
    long long number = 0;
    fault.first = 1;
    if (Number(words[next], number)) {
        if (number < 1)
            return refuse("the first call is 1");
        fault.first = static_cast<long>(number);
        ++next;
    }
    if (next >= count)
        return refuse(usage);
    const char* const kind = words[next++];
    if (std::strcmp(kind, "short") == 0 || std::strcmp(kind, "size") == 0) {
        if (next >= count || !Number(words[next], number))
            return refuse(std::string(kind) + " takes a count of bytes");
        ++next;
        fault.kind = kind[1] == 'h' ? Kind::Short : Kind::Size;
        fault.bytes = number;
        const unsigned allowed =
            fault.kind == Kind::Short ? (1u << Read) | (1u << Write) : (1u << Fstat) | (1u << Fstatat);
        if (fault.calls & ~allowed)
            return refuse(fault.kind == Kind::Short ? "only a read or a write comes up short"
                                                    : "only a status tells a size");
        // A write that takes nothing of what it is given is no disk's answer, and its caller would ask for ever.
        if (fault.kind == Kind::Short && (fault.calls & (1u << Write)) && fault.bytes == 0)
            return refuse("a write takes at least 1 byte");
    } else {
        fault.kind = Kind::Error;
        fault.error = 0;
        for (const ErrorName& error : errorNames)
            if (std::strcmp(kind, error.name) == 0)
                fault.error = error.error;
        if (!fault.error) {
            std::string known;
            for (const ErrorName& error : errorNames)
                known += std::string(known.empty() ? "" : ", ") + error.name;
            return refuse(std::string(kind) + " is no error: " + known);
        }
    }
    fault.once = false;
    if (next < count) {
        if (std::strcmp(words[next], "once") != 0 || next + 1 != count)
            return refuse(usage);
        fault.once = true;
    }
    fault.seen = fault.struck = 0;
    Copy(fault.text, sizeof fault.text, line.c_str());
    return true;
}

/// Arms the plan of MIREFOLD_OUTSIDE, and says how many faults it holds. A plan that cannot be read ends the program,
/// which would otherwise run as if nothing were to fail.
int ArmFromEnvironment() {
    const char* plan = std::getenv("MIREFOLD_OUTSIDE");
    if (!plan || !*plan)
        return 0;
    char problem[512];
    if (mirefold_outside_strike(plan, problem, sizeof problem) != 0) {
        Print("outside: MIREFOLD_OUTSIDE: ");
        Print(problem);
        Print("\n");
        std::_Exit(2);
    }
    const Locked lock;
    return faultCount;
}

__attribute__((constructor)) void Begin() {
    const char* trace = std::getenv("MIREFOLD_OUTSIDE_TRACE");
    tracing = trace && *trace && std::strcmp(trace, "0") != 0;
    const char* folder = std::getenv("MIREFOLD_OUTSIDE_FOLDER");
    if (folder && *folder)
        mirefold_outside_folder(folder);
}

}

extern "C" {

/// Names the data folder, below which alone calls are struck, forgetting what was opened before and what was armed,
/// and arms the plan of MIREFOLD_OUTSIDE. Returns how many faults that plan holds, or -1 with errno for a folder that
/// cannot be named. A folder that is not there yet is taken as named.
int mirefold_outside_folder(const char* folder) {
    char named[PATH_MAX];
    char real[PATH_MAX];
    if (!folder || !*folder) {
        errno = EINVAL;
        return -1;
    }
    if (folder[0] == '/')
        Copy(named, sizeof named, folder);
    else if (!getcwd(named, sizeof named) || std::strlen(named) + std::strlen(folder) + 2 > sizeof named)
        return -1;
    else
        std::strcat(std::strcat(named, "/"), folder);
    Tidy(named);
    if (!realpath(named, real))
        Copy(real, sizeof real, named);
    {
        const Locked lock;
        Copy(folderNamed, sizeof folderNamed, named);
        Copy(folderReal, sizeof folderReal, real);
        for (Named& descriptor : descriptors)
            descriptor.used = false;
        faultCount = 0;
        armedCalls = 0;
    }
    hasFolder = true;
    return ArmFromEnvironment();
}

/// Arms the faults of a plan, counted from now, beside any armed already. Returns 0, or -1 with what is wrong with
/// the plan in `problem`, armed then in no part.
int mirefold_outside_strike(const char* plan, char* problem, size_t size) {
    Fault parsed[mostFaults];
    int count = 0;
    std::string why;
    for (const char* text = plan ? plan : ""; *text;) {
        while (*text == ' ' || *text == '\t' || *text == ';' || *text == '\n')
            ++text;
        if (!*text)
            break;
        if (count == mostFaults) {
            why = "a plan holds at most 16 faults";
            break;
        }
        if (!ParseFault(text, parsed[count], why))
            break;
        ++count;
    }
    if (why.empty() && count == 0)
        why = "the plan holds no fault";
    {
        const Locked lock;
        if (why.empty() && faultCount + count > mostFaults)
            why = "at most 16 faults are armed at once";
        if (why.empty()) {
            unsigned calls = armedCalls;
            for (int index = 0; index < count; ++index) {
                faults[faultCount++] = parsed[index];
                calls |= parsed[index].calls;
            }
            armedCalls = calls;
        }
    }
    if (!why.empty()) {
        if (problem && size > 0)
            Copy(problem, size, why.c_str());
        return -1;
    }
    if (!hasFolder) {
        if (problem && size > 0)
            Copy(problem, size, "no data folder is named, so nothing would be struck");
        mirefold_outside_clear(nullptr, 0);
        return -1;
    }
    if (tracing)
        for (int index = 0; index < count; ++index) {
            Print("outside: armed ");
            Print(parsed[index].text);
            Print("\n");
        }
    return 0;
}

/// Disarms every fault, and writes a line for each: "outside: the fault struck ..." or "outside: the fault was never
/// reached ...". Returns how many faults were armed.
int mirefold_outside_clear(char* report, size_t size) {
    Fault cleared[mostFaults];
    int count = 0;
    {
        const Locked lock;
        count = faultCount;
        for (int index = 0; index < count; ++index)
            cleared[index] = faults[index];
        faultCount = 0;
        armedCalls = 0;
    }
    std::string text;
    for (int index = 0; index < count; ++index) {
        const Fault& fault = cleared[index];
        text += fault.struck > 0
                    ? "outside: the fault struck (" + std::string(fault.text) + ") " + std::to_string(fault.struck) +
                          " of the " + std::to_string(fault.seen) + " such calls that ran while it was armed\n"
                    : "outside: the fault was never reached (" + std::string(fault.text) +
                          "): " + std::to_string(fault.seen) + " such calls ran while it was armed\n";
    }
    if (report && size > 0)
        Copy(report, size, text.c_str());
    return count;
}

// The calls themselves. Each goes straight through unless a folder is named and a fault (or the trace) watches it.
// Of the calls that write, the game makes write alone: pwrite, writev and renameat2 are left alone, as is statx.

ssize_t read(int descriptor, void* bytes, size_t size) {
    const ReadCall real = REAL(read);
    char name[longestName];
    Fault fault;
    if (!Watched(Read) || !NameOf(descriptor, name) || !Strike(Read, name, fault))
        return real(descriptor, bytes, size);
    if (fault.kind == Kind::Error) {
        errno = fault.error;
        return -1;
    }
    if (fault.bytes == 0)
        return 0;
    return real(descriptor, bytes, size < static_cast<size_t>(fault.bytes) ? size : static_cast<size_t>(fault.bytes));
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    const WriteCall real = REAL(write);
    char name[longestName];
    Fault fault;
    if (!Watched(Write) || !NameOf(descriptor, name) || !Strike(Write, name, fault))
        return real(descriptor, bytes, size);
    if (fault.kind == Kind::Error) {
        errno = fault.error;
        return -1;
    }
    return real(descriptor, bytes, size < static_cast<size_t>(fault.bytes) ? size : static_cast<size_t>(fault.bytes));
}

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    return Opened(Openat, AT_FDCWD, path, [&] { return REAL(open)(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    return Opened(Openat, AT_FDCWD, path, [&] { return REAL(open64)(path, flags, mode); });
}

int openat(int at, const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    return Opened(Openat, at, path, [&] { return REAL(openat)(at, path, flags, mode); });
}

int openat64(int at, const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    return Opened(Openat, at, path, [&] { return REAL(openat64)(at, path, flags, mode); });
}

// The C library has no openat2 of its own: the game reaches it through syscall.
long syscall(long number, ...) {
    va_list arguments;
    va_start(arguments, number);
    long words[6];
    for (long& word : words)
        word = va_arg(arguments, long);
    va_end(arguments);
    const SyscallCall real = REAL(syscall);
    const auto call = [&] { return real(number, words[0], words[1], words[2], words[3], words[4], words[5]); };
    if (number != SYS_openat2)
        return call();
    return Opened(Openat2, static_cast<int>(words[0]), reinterpret_cast<const char*>(words[1]),
                  [&] { return static_cast<int>(call()); });
}

int fstat(int descriptor, struct stat* status) {
    return StatusByDescriptor(descriptor, status, REAL(fstat));
}

// On this machine a stat64 is a stat.
static_assert(sizeof(struct stat64) == sizeof(struct stat));

int fstat64(int descriptor, struct stat64* status) {
    return StatusByDescriptor(descriptor, reinterpret_cast<struct stat*>(status), REAL(fstat64));
}

int fstatat(int at, const char* path, struct stat* status, int flags) {
    const FstatatCall real = REAL(fstatat);
    if ((flags & AT_EMPTY_PATH) && path && !*path)
        return StatusByDescriptor(at, status, [](int descriptor, struct stat* each) {
            return REAL(fstatat)(descriptor, "", each, AT_EMPTY_PATH);
        });
    return StatusByName(at, path, status, [&] { return real(at, path, status, flags); });
}

int fstatat64(int at, const char* path, struct stat64* status64, int flags) {
    const FstatatCall real = REAL(fstatat64);
    struct stat* const status = reinterpret_cast<struct stat*>(status64);
    return StatusByName(at, path, status, [&] { return real(at, path, status, flags); });
}

int stat(const char* path, struct stat* status) {
    const StatCall real = REAL(stat);
    return StatusByName(AT_FDCWD, path, status, [&] { return real(path, status); });
}

int stat64(const char* path, struct stat64* status64) {
    const StatCall real = REAL(stat64);
    struct stat* const status = reinterpret_cast<struct stat*>(status64);
    return StatusByName(AT_FDCWD, path, status, [&] { return real(path, status); });
}

int lstat(const char* path, struct stat* status) {
    const StatCall real = REAL(lstat);
    return StatusByName(AT_FDCWD, path, status, [&] { return real(path, status); });
}

int lstat64(const char* path, struct stat64* status64) {
    const StatCall real = REAL(lstat64);
    struct stat* const status = reinterpret_cast<struct stat*>(status64);
    return StatusByName(AT_FDCWD, path, status, [&] { return real(path, status); });
}

// A listing's getdents call lies inside the C library; failing the entry that it would have brought is the same to
// the caller.
dirent* readdir(DIR* listing) {
    return ListingFails(listing) ? nullptr : REAL(readdir)(listing);
}

dirent64* readdir64(DIR* listing) {
    return ListingFails(listing) ? nullptr : REAL(readdir64)(listing);
}

int closedir(DIR* listing) {
    Forget(dirfd(listing));
    return REAL(closedir)(listing);
}

int fsync(int descriptor) {
    return Synced(Fsync, descriptor, REAL(fsync));
}

int fdatasync(int descriptor) {
    return Synced(Fdatasync, descriptor, REAL(fdatasync));
}

int close(int descriptor) {
    Forget(descriptor);
    return REAL(close)(descriptor);
}

int rename(const char* from, const char* to) {
    const RenameCall real = REAL(rename);
    return Renamed(AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int renameat(int fromAt, const char* from, int toAt, const char* to) {
    const RenameatCall real = REAL(renameat);
    return Renamed(fromAt, from, toAt, to, [&] { return real(fromAt, from, toAt, to); });
}

int unlink(const char* path) {
    const UnlinkCall real = REAL(unlink);
    return ChangedByName(Unlinkat, AT_FDCWD, path, [&] { return real(path); });
}

int unlinkat(int at, const char* path, int flags) {
    const UnlinkatCall real = REAL(unlinkat);
    return ChangedByName(Unlinkat, at, path, [&] { return real(at, path, flags); });
}

int mkdir(const char* path, mode_t mode) {
    const MkdirCall real = REAL(mkdir);
    return ChangedByName(Mkdirat, AT_FDCWD, path, [&] { return real(path, mode); });
}

int mkdirat(int at, const char* path, mode_t mode) {
    const MkdiratCall real = REAL(mkdirat);
    return ChangedByName(Mkdirat, at, path, [&] { return real(at, path, mode); });
}
}
