#include "address_rules.h"
#include "browser_history.h"
#include "browser_texts.h"
#include "dialog_throttle.h"
#include "download_rules.h"
#include "root_check.h"
#include "save_target.h"
#include "platform/ui/scripted_file_dialogs.h"
#include "platform/ui/scripted_prompt.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

void put_file(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QString page(int n) { return QStringLiteral("http://example.com/%1").arg(n); }

// The window's start: entry 0, then the start page's own completed load.
BrowserHistory started(const QString& start = QStringLiteral("/suite/mpkx.html"))
{
    BrowserHistory h;
    h.start(start);
    h.load_completed(start);
    return h;
}

} // namespace

TEST(BrowserHistory, StartPageIsRecordedTwice)
{
    BrowserHistory h = started();
    EXPECT_EQ(h.history_last(), 1);
    EXPECT_EQ(h.history_pos(), 1);
    EXPECT_EQ(h.entry(0), "/suite/mpkx.html");
    EXPECT_EQ(h.entry(1), "/suite/mpkx.html");
    EXPECT_TRUE(h.back_enabled());
    EXPECT_FALSE(h.forward_enabled());
}

TEST(BrowserHistory, BackAndForwardAtTheEndsGoNowhereAndLeaveNoModeBehind)
{
    BrowserHistory h;
    h.start(page(0));
    EXPECT_EQ(h.back(), std::nullopt);
    EXPECT_EQ(h.history_pos(), 0);
    EXPECT_EQ(h.forward(), std::nullopt);
    EXPECT_EQ(h.nav_mode(), NavMode::Ordinary);
    // The next real page is still recorded.
    EXPECT_TRUE(h.load_completed(page(1)));
    EXPECT_EQ(h.forward(), std::nullopt);
    EXPECT_TRUE(h.load_completed(page(2)));
    EXPECT_EQ(h.history_last(), 2);
    EXPECT_EQ(h.entry(2), page(2));
}

TEST(BrowserHistory, BackTwiceForwardOnceInTheMiddle)
{
    BrowserHistory h = started(page(0));
    h.load_completed(page(1)); // A
    h.load_completed(page(2)); // B
    EXPECT_EQ(h.back(), page(1));
    EXPECT_FALSE(h.load_completed(page(1)));
    EXPECT_EQ(h.back(), page(0));
    EXPECT_FALSE(h.load_completed(page(0)));
    EXPECT_EQ(h.forward(), page(1));
    EXPECT_FALSE(h.load_completed(page(1)));
    EXPECT_EQ(h.history_pos(), 2);
    EXPECT_EQ(h.history_last(), 3);
    EXPECT_TRUE(h.forward_enabled());
    EXPECT_EQ(h.forward_tip(), page(1) + "にジャンプします。"); // set by the last Back
    // Forward to the end: the Forward button goes off again.
    EXPECT_EQ(h.forward(), page(2));
    h.load_completed(page(2));
    EXPECT_FALSE(h.forward_enabled());
    EXPECT_TRUE(h.back_enabled());
}

TEST(BrowserHistory, NewPageAfterBackDropsTheForwardEntries)
{
    BrowserHistory h = started(page(0));
    h.load_completed(page(1));
    h.load_completed(page(2));
    h.back();
    h.load_completed(page(1));
    EXPECT_TRUE(h.load_completed(page(9)));
    EXPECT_EQ(h.history_last(), 3);
    EXPECT_EQ(h.history_pos(), 3);
    EXPECT_EQ(h.entry(3), page(9));
    EXPECT_EQ(h.forward(), std::nullopt);
    EXPECT_FALSE(h.forward_enabled());
}

TEST(BrowserHistory, BackToEntryZeroTurnsBackOff)
{
    BrowserHistory h;
    h.start(page(0));
    h.load_completed(page(0));
    EXPECT_EQ(h.back(), page(0));
    h.load_completed(page(0));
    EXPECT_EQ(h.history_pos(), 0);
    EXPECT_FALSE(h.back_enabled());
    EXPECT_TRUE(h.forward_enabled());
}

TEST(BrowserHistory, DisplayNeverGoesBelowEntryZero)
{
    BrowserHistory h;
    h.start(page(0));
    for (int i = 0; i < 3; ++i) {
        h.display(page(0));
        EXPECT_EQ(h.history_last(), 0);
        EXPECT_EQ(h.history_pos(), 0);
        EXPECT_EQ(h.current(), page(0));
    }
    // Its load then records the page again, at entry 1.
    EXPECT_TRUE(h.load_completed(page(0)));
    EXPECT_EQ(h.history_last(), 1);
}

TEST(BrowserHistory, DisplayOfTheCurrentEntryReplacesIt)
{
    BrowserHistory h = started(page(0));
    h.load_completed(page(1));
    h.display(page(5)); // the box shows something else: history untouched
    EXPECT_EQ(h.history_last(), 2);
    h.display(page(1));
    EXPECT_EQ(h.history_last(), 1);
    EXPECT_EQ(h.history_pos(), 1);
    h.load_completed(page(1));
    EXPECT_EQ(h.history_last(), 2);
    EXPECT_EQ(h.entry(2), page(1));
}

TEST(BrowserHistory, FullHistoryLetsGoOfItsOldestEntry)
{
    BrowserHistory h;
    h.start(page(0));
    for (int i = 1; i <= BrowserHistory::kLastIndex + 500; ++i)
        ASSERT_TRUE(h.load_completed(page(i)));
    EXPECT_EQ(h.history_last(), BrowserHistory::kLastIndex);
    EXPECT_EQ(h.history_pos(), BrowserHistory::kLastIndex);
    EXPECT_EQ(h.entry(BrowserHistory::kLastIndex), page(6500));
    EXPECT_EQ(h.entry(0), page(500));
    EXPECT_EQ(h.back(), page(6499));
}

TEST(BrowserHistory, OnlyCompletedOrdinaryLoadsAreRecorded)
{
    BrowserHistory h = started(page(0));
    // A reload or the empty page after a crash.
    h.unrecorded_started();
    EXPECT_FALSE(h.load_completed(page(0)));
    EXPECT_EQ(h.history_last(), 1);
    // A Back whose load is stopped or fails: nothing recorded, the mode is gone.
    h.load_completed(page(1));
    h.back();
    h.load_abandoned();
    EXPECT_EQ(h.nav_mode(), NavMode::Ordinary);
    EXPECT_TRUE(h.load_completed(page(3)));
    EXPECT_EQ(h.history_last(), 2); // dropped the entry Back had left ahead
    EXPECT_EQ(h.entry(2), page(3));
}

TEST(AddressRules, LocalPathsKeepEveryCharacter)
{
    const QString app_dir = QStringLiteral("/suite/");
    for (const QString& path : {QStringLiteral("/tmp/a #1.html"), QStringLiteral("/tmp/100%.html"),
                               QStringLiteral("/tmp/what?.html"), QStringLiteral("/tmp/ミポの ページ.html")}) {
        const auto url = address_rules::url_of_text(path, app_dir);
        ASSERT_TRUE(url) << path.toStdString();
        EXPECT_EQ(url->toLocalFile(), path);
        EXPECT_FALSE(url->hasQuery());
        EXPECT_FALSE(url->hasFragment());
        EXPECT_EQ(address_rules::text_of_url(*url), path);
    }
}

TEST(AddressRules, TypedAddresses)
{
    const QString app_dir = QStringLiteral("/suite/");
    EXPECT_EQ(address_rules::url_of_text("", app_dir), std::nullopt);
    EXPECT_EQ(address_rules::url_of_text("   ", app_dir), std::nullopt);
    EXPECT_EQ(address_rules::url_of_text("example.com/a b", app_dir)->toString(), "http://example.com/a b");
    EXPECT_EQ(address_rules::url_of_text("http://127.0.0.1:8080/x?q=1#f", app_dir)->query(), "q=1");
    QTemporaryDir dir;
    put_file(dir.filePath("mpkx.html"));
    EXPECT_EQ(address_rules::url_of_text("mpkx.html", dir.path() + "/")->toLocalFile(), dir.filePath("mpkx.html"));
    EXPECT_EQ(address_rules::url_of_text("about:blank", app_dir)->toString(), "about:blank");
    EXPECT_EQ(address_rules::url_of_text("view-source:http://example.com/", app_dir)->scheme(), "view-source");
    const auto file = address_rules::url_of_text("file:///tmp/a%20b.html#top", app_dir);
    ASSERT_TRUE(file);
    EXPECT_EQ(address_rules::url_of_text(address_rules::text_of_url(*file), app_dir), file);
}

TEST(AddressRules, AddressesShowTheirRealHostAndNoUserInfo)
{
    using address_rules::text_of_url;
    // A Cyrillic "а" in a Latin name, a Japanese name, a name with an accent: their xn-- form.
    EXPECT_EQ(text_of_url(QUrl("http://www.xn--pple-43d.com/")), "http://www.xn--pple-43d.com/");
    EXPECT_EQ(text_of_url(QUrl(QString::fromUtf8("http://www.\xd0\xb0pple.com/a?q=1"))), "http://www.xn--pple-43d.com/a?q=1");
    EXPECT_EQ(text_of_url(QUrl(QStringLiteral("https://例え.jp:8443/ページ"))), QStringLiteral("https://xn--r8jz45g.jp:8443/ページ"));
    EXPECT_EQ(text_of_url(QUrl("http://user:pass@example.com/x")), "http://example.com/x");
    EXPECT_EQ(text_of_url(QUrl("view-source:http://user@xn--pple-43d.com/")), "view-source:http://xn--pple-43d.com/");
    EXPECT_EQ(address_rules::site_of(QUrl("http://u:p@127.0.0.1:8000/a")), "127.0.0.1:8000");
    EXPECT_EQ(address_rules::site_of(QUrl("https://www.xn--pple-43d.com/")), "www.xn--pple-43d.com");
    EXPECT_EQ(address_rules::site_of(QUrl("http://[::1]:81/")), "[::1]:81");
}

TEST(DownloadRules, ProgramFolderFoundThroughLinksAndNamesKeptBare)
{
    QTemporaryDir dir;
    const QString app = dir.filePath("suite");
    ASSERT_TRUE(QDir().mkpath(app + "/cg"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("home")));
    ASSERT_TRUE(QFile::link(app, dir.filePath("home/link")));
    using download_rules::lies_in;
    EXPECT_TRUE(lies_in(app + "/brovu_v1000", app + "/"));
    EXPECT_TRUE(lies_in(app + "/cg/new/x.gif", app));
    EXPECT_TRUE(lies_in(dir.filePath("home/link/mpkx.html"), app));
    EXPECT_TRUE(lies_in(dir.filePath("home/../suite/x"), app));
    EXPECT_FALSE(lies_in(dir.filePath("suite2/x"), app));
    EXPECT_FALSE(lies_in(dir.filePath("home/x"), app));

    EXPECT_EQ(download_rules::proposed_folder(dir.filePath("Downloads"), dir.filePath("home")), dir.filePath("home"));
    EXPECT_EQ(download_rules::proposed_folder(app, dir.filePath("home")), app);
    EXPECT_EQ(download_rules::safe_file_name("../../brovu_v1000"), "brovu_v1000");
    EXPECT_EQ(download_rules::safe_file_name("..\\x.exe"), "x.exe");
    EXPECT_EQ(download_rules::safe_file_name(".."), "download");
    EXPECT_EQ(download_rules::safe_file_name(""), "download");

    EXPECT_FALSE(download_rules::started_by_user(std::nullopt, 100));
    EXPECT_TRUE(download_rules::started_by_user(0xFFFFFF00u, 0x100u)); // across the wrap
    EXPECT_FALSE(download_rules::started_by_user(0, download_rules::kUserActionMs + 1));
}

TEST(SaveTarget, ProgramFolderRefusedAndExistingFilesKeptByDefault)
{
    QTemporaryDir dir;
    const QString app = dir.filePath("suite/");
    ASSERT_TRUE(QDir().mkpath(app));
    put_file(app + "brovu_v1000");
    put_file(dir.filePath("old.txt"));
    platform::ScriptedPrompt prompt;
    platform::ScriptedFileDialogs dialogs;
    SaveTarget target(prompt, dialogs, app);

    // Into the program folder: said why, and the dialog again; an existing file kept (the
    // default いいえ), the dialog again; then a new name.
    dialogs.answer(app + "brovu_v1000");
    dialogs.answer(dir.filePath("old.txt"));
    dialogs.answer(dir.filePath("new.txt"));
    EXPECT_EQ(target.choose("t", "f", dir.filePath("x.txt")), dir.filePath("new.txt"));
    ASSERT_EQ(prompt.asked.size(), 2);
    EXPECT_EQ(prompt.asked[0].buttons, platform::Prompt::Buttons::Ok);
    EXPECT_TRUE(prompt.asked[0].text.contains("フォルダには保存できません"));
    EXPECT_EQ(prompt.asked[1].buttons, platform::Prompt::Buttons::YesNoDefaultNo);
    EXPECT_EQ(prompt.unscripted, 1);
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[1].initial_path, dir.filePath("x.txt")); // not the program folder again

    // はい replaces; cancel is nothing.
    prompt.answer(platform::Prompt::kYes);
    dialogs.answer(dir.filePath("old.txt"));
    EXPECT_EQ(target.choose("t", "f", QString()), dir.filePath("old.txt"));
    EXPECT_EQ(target.choose("t", "f", QString()), std::nullopt);
}

TEST(DialogThrottle, TheThirdBoxInTenSecondsOffersTheStop)
{
    DialogThrottle t;
    EXPECT_FALSE(t.opened(0));
    EXPECT_FALSE(t.opened(20000)); // ten seconds apart: no burst
    EXPECT_FALSE(t.opened(25000));
    EXPECT_TRUE(t.opened(29000));
    EXPECT_TRUE(t.may_open("a"));
    t.stop("a");
    EXPECT_FALSE(t.may_open("a"));
    EXPECT_TRUE(t.may_open("b"));
}

TEST(AddressRules, ScriptAndInternalAddressesAreRefused)
{
    const QString app_dir = QStringLiteral("/suite/");
    for (const char* text : {"javascript:alert(1)", "JavaScript:document.title='x'", "chrome://crash", "chrome://gpuclean",
                             "data:text/html,<script>1</script>", "about:config", "view-source:javascript:1",
                             "view-source:view-source:http://a/", "ftp://example.com/", "blob:http://a/1", "//",
                             "file://", "view-source:file://"})
        EXPECT_EQ(address_rules::url_of_text(QString::fromUtf8(text), app_dir), std::nullopt) << text;
}

TEST(AddressRules, OnlyReadableFilesAndFoldersAreShown)
{
    using address_rules::LocalFileProblem;
    using address_rules::local_file_problem;
    QTemporaryDir dir;
    put_file(dir.filePath("page.html"));
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(local_file_problem(QUrl::fromLocalFile(dir.filePath("page.html"))), LocalFileProblem::None);
    EXPECT_EQ(local_file_problem(QUrl::fromLocalFile(dir.path())), LocalFileProblem::None);
    EXPECT_EQ(local_file_problem(QUrl::fromLocalFile(dir.filePath("gone.html"))), LocalFileProblem::Missing);
    EXPECT_EQ(local_file_problem(QUrl("view-source:" + QUrl::fromLocalFile(dir.filePath("gone.html")).toString())),
              LocalFileProblem::Missing);
    EXPECT_EQ(local_file_problem(QUrl::fromLocalFile(fifo)), LocalFileProblem::Unreadable);
    EXPECT_EQ(local_file_problem(QUrl::fromLocalFile("/dev/null")), LocalFileProblem::Unreadable);
    EXPECT_EQ(local_file_problem(QUrl("http://127.0.0.1/gone.html")), LocalFileProblem::None);
}

TEST(BrowserTexts, SecondsCountAcrossTheCounterWrapAndRoundHalvesToEven)
{
    const uint32_t start = 0xFFFFF000u; // 4096 ms before the counter wraps
    EXPECT_EQ(browser_texts::seconds_text(start, start + 2500u), "ぴころん起動より2秒");
    EXPECT_EQ(browser_texts::seconds_text(start, start + 3500u), "ぴころん起動より4秒");
    EXPECT_EQ(browser_texts::seconds_text(start, start + 10'400u), "ぴころん起動より10秒");
    EXPECT_EQ(browser_texts::seconds_text(start, start), "ぴころん起動より0秒");
    EXPECT_EQ(browser_texts::counter_text(12, 7), "now_no12 nowurl7");
}

TEST(BrowserTexts, SavedPageIsCp932WithQuestionMarksAndCrLf)
{
    EXPECT_EQ(browser_texts::saved_page_bytes(QStringLiteral("ミポ한～")), QByteArray("\x83\x7e\x83\x7c?\x81\x60\r\n"));
    EXPECT_EQ(browser_texts::saved_page_bytes(QString()), QByteArray("\r\n"));
}

TEST(RootCheck, RootNeedsTheSandboxSwitchedOffOnPurpose)
{
    EXPECT_TRUE(root_check::refusal(false, "", "").isEmpty());
    EXPECT_FALSE(root_check::refusal(true, "", "").isEmpty());
    EXPECT_FALSE(root_check::refusal(true, "0", "--disable-gpu").isEmpty());
    EXPECT_TRUE(root_check::refusal(true, "1", "").isEmpty());
    EXPECT_TRUE(root_check::refusal(true, "", "--disable-gpu --no-sandbox").isEmpty());
    // Never the advice to switch the sandbox off: pages would then run with root's rights.
    EXPECT_FALSE(root_check::refusal(true, "", "").contains("SANDBOX"));
    EXPECT_TRUE(root_check::sandbox_off("1", ""));
    EXPECT_FALSE(root_check::sandbox_off("0", "--disable-gpu"));
}
