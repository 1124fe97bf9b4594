// The permissions of written files: a replaced file keeps its own, a new file gets
// what the user's umask gives any new file (0666 less the umask).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_folder.h"
#include "textfile/file_ops.h"

namespace textfile {
namespace {

using testing::Spit;
using testing::TempFolder;

mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// Sets the umask for one scope.
class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t old_;
};

// None of these modes is what a temporary file or the umask would give by chance.
TEST(FileMode, ReplacedFileKeepsItsMode) {
    const ScopedUmask mask(022);
    for (const mode_t mode : {0640, 0604, 0664, 0400}) {
        SCOPED_TRACE(::testing::Message() << std::oct << mode);
        TempFolder dir;
        const auto file = dir / "a.ini";
        Spit(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(ReplaceFile(file, "new"));
        EXPECT_EQ(ModeOf(file), mode);
    }
}

TEST(FileMode, NewFileGetsTheUmaskDefault) {
    struct Case {
        mode_t mask, want;
    };
    for (const Case c : {Case{022, 0644}, Case{027, 0640}, Case{002, 0664}, Case{077, 0600}}) {
        SCOPED_TRACE(::testing::Message() << "umask " << std::oct << c.mask);
        const ScopedUmask mask(c.mask);
        TempFolder dir;
        ASSERT_TRUE(ReplaceFile(dir / "replaced.ini", "x"));
        EXPECT_EQ(ModeOf(dir / "replaced.ini"), c.want);
        ASSERT_TRUE(AppendToFile(dir / "appended.csv", "x\r\n"));
        EXPECT_EQ(ModeOf(dir / "appended.csv"), c.want);
    }
}

}  // namespace
}  // namespace textfile
