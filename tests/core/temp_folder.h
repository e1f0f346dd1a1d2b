#pragma once
// A real folder for a test, removed with everything in it when the test ends. Names
// are raw bytes, so tests can make names that are not valid UTF-8.

#include <cstdlib>
#include <ftw.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <algorithm>
#include <dirent.h>
#include <cstring>
#include <vector>

class TempFolder {
public:
    TempFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tvx-test-XXXXXX";
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // Removed with POSIX calls: names that are not valid UTF-8 must go too.
    ~TempFolder()
    {
        if (path_.empty()) return;
        ::nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Test folders are made with ASCII paths.
    std::u16string Path() const { return std::u16string(path_.begin(), path_.end()); }
    const std::string& Bytes() const { return path_; }
    std::string Full(const std::string& name) const { return Bytes() + "/" + name; }

    void Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(Full(name), std::ios::binary) << content;
    }
    // A file whose content is its own name, to see later that nothing was swapped.
    void Touch(const std::string& name) const { Write(name, name); }
    void MakeFolder(const std::string& name) const { ::mkdir(Full(name).c_str(), 0755); }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Full(name), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    bool Exists(const std::string& name) const
    {
        struct stat st {};
        return ::lstat(Full(name).c_str(), &st) == 0;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(Bytes().c_str())) {
            while (dirent* e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.emplace_back(e->d_name);
            }
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};
