#include "platform/native/disk_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillo::platform::native {
namespace {

// A write's temporary file is named after its target, ".tmp-", the writing process's id and a
// random part: "Profile.ini.tmp-4242-k3x9q0", so a later start can tell whose it is. (Names
// without the id, as earlier builds made them, are left alone: in a folder the user chose as
// storage, such a name may be another program's.)
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kRandomChars = 6;
constexpr int kMaxLinks = 40;  // as the kernel allows in one path

std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool write_all(int fd, const std::string& content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// What a failed step's error says of the store.
platform::StoreOutcome outcome_of(int error) {
    using platform::StoreOutcome;
    switch (error) {
        case ENOSPC:
        case EDQUOT: return StoreOutcome::storage_full;
        case ENOENT:
        case ENOTDIR: return StoreOutcome::folder_missing;
        case EACCES:
        case EPERM:
        case EROFS: return StoreOutcome::not_permitted;
        default: return StoreOutcome::failed;
    }
}

// Makes the rename itself durable; a folder that cannot be synced (some file systems refuse)
// does not undo a rename that has already happened.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a path finally names, every symbolic link followed (a relative target counts from the
// link's folder); the last link may dangle, and the file is then created. nullopt for a loop.
std::optional<std::string> follow_links(std::string path) {
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) return std::nullopt;
        const std::string link(target, static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : folder_of(path) + "/" + link;
    }
    return std::nullopt;
}

std::string random_part() {
    static std::atomic<std::uint64_t> counter{0};
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint64_t bits = (now ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (std::size_t i = 0; i < kRandomChars; ++i, bits /= 36) out += kChars[bits % 36];
    return out;
}

// A new temporary file beside `target`, created with the usual permission bits (0666 less the
// umask), as the target itself would be; -1 when none can be made.
int create_temporary(const std::string& target, std::string& name) {
    for (int tries = 0; tries < 100; ++tries) {
        name = target + std::string(kTempMark) + std::to_string(::getpid()) + "-" + random_part();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool all_of_chars(std::string_view s, bool (*pred)(char)) {
    for (char c : s)
        if (!pred(c)) return false;
    return true;
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A temporary file that no write will rename any more: the process that made it has ended.
bool is_stale_temporary(int dir_fd, const char* entry) {
    const std::string_view name = entry;
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view rest = name.substr(mark + kTempMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view pid = rest.substr(0, dash), random = rest.substr(dash + 1);
    if (pid.empty() || pid.size() > 9 || !all_of_chars(pid, is_digit) || random.size() != kRandomChars ||
        !all_of_chars(random, is_alnum))
        return false;
    struct stat st {};
    if (::fstatat(dir_fd, entry, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto id = static_cast<pid_t>(std::stol(std::string(pid)));
    return id != ::getpid() && ::kill(id, 0) != 0 && errno == ESRCH;
}

// The rest of an open regular file; nullopt when a read fails or it holds more than max_bytes.
std::optional<std::string> read_open_file(int fd, const struct stat& st, std::size_t max_bytes) {
    std::string out;
    if (st.st_size > 0) out.reserve(std::min(static_cast<std::size_t>(st.st_size), max_bytes));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) > max_bytes - out.size()) return std::nullopt;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace

std::optional<std::string> read_whole_file(const std::string& path, std::size_t max_bytes) {
    // Non-blocking, so a named pipe or a device put in a file's place cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::optional<std::string> out = read_open_file(fd, st, max_bytes);
    ::close(fd);
    return out;
}

KeptFile read_kept_file(const std::string& path, std::size_t max_bytes) {
    using Standing = KeptFile::Standing;
    const std::optional<std::string> target = follow_links(path);
    if (!target) return {Standing::refused, {}};
    struct stat st {};
    if (::stat(target->c_str(), &st) != 0) return {errno == ENOENT ? Standing::missing : Standing::refused, {}};
    if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > max_bytes) return {Standing::refused, {}};
    // Non-blocking and not through a link: what is opened is the regular file just looked at.
    const int fd = ::open(target->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) return {errno == ENOENT ? Standing::missing : Standing::refused, {}};
    struct stat opened {};
    std::optional<std::string> text;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) text = read_open_file(fd, opened, max_bytes);
    ::close(fd);
    if (!text) return {Standing::refused, {}};
    // A read-only file is read but left alone. The owner's write bits count too: as root,
    // access() would allow writing any file.
    const bool writable = (opened.st_mode & 0222) != 0 && ::access(target->c_str(), W_OK) == 0;
    return {writable ? Standing::usable : Standing::refused, std::move(*text)};
}

platform::StoreOutcome write_file_atomically(const std::string& path, const std::string& content) {
    using platform::StoreOutcome;
    if (path.empty() || path.back() == '/') return StoreOutcome::failed;
    const std::optional<std::string> target = follow_links(path);
    if (!target) return StoreOutcome::failed;
    const std::string folder = folder_of(*target);
    std::string temp;
    const int fd = create_temporary(*target, temp);
    if (fd < 0) return outcome_of(errno);
    struct stat old {};
    const bool replaces = ::stat(target->c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode)) {
        ::close(fd);
        ::unlink(temp.c_str());
        return StoreOutcome::failed;
    }
    // The first step that fails says why.
    int error = 0;
    if (replaces && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (!error && !write_all(fd, content)) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    // Linux frees the descriptor even when close fails, so it is never closed twice.
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), target->c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return outcome_of(error);
    }
    sync_folder(folder);
    return StoreOutcome::stored;
}

void remove_stale_temporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> link_targets;
    while (const dirent* entry = ::readdir(dir)) {
        if (is_stale_temporary(::dirfd(dir), entry->d_name)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
            continue;
        }
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
            if (auto target = follow_links(folder + "/" + entry->d_name)) link_targets.push_back(*target);
    }
    ::closedir(dir);
    // Beside a link's target, only that target's own temporaries: the folder may be anyone's.
    for (const std::string& target : link_targets) {
        const std::string there = folder_of(target);
        const std::string prefix = target.substr(target.find_last_of('/') + 1) + std::string(kTempMark);
        DIR* other = ::opendir(there.c_str());
        if (!other) continue;
        while (const dirent* entry = ::readdir(other))
            if (std::string_view(entry->d_name).rfind(prefix, 0) == 0 && is_stale_temporary(::dirfd(other), entry->d_name))
                ::unlinkat(::dirfd(other), entry->d_name, 0);
        ::closedir(other);
    }
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool delete_file(const std::string& path) {
    if (!file_exists(path)) return false;
    return ::unlink(path.c_str()) == 0;
}

std::string in_storage(const std::string& storage_dir, const std::string& path) {
    if (!path.empty() && path.front() == '/') {
        if (path.rfind(storage_dir, 0) == 0) return path;
        return storage_dir + path;
    }
    return storage_dir + "/" + path;
}

}  // namespace quillo::platform::native
