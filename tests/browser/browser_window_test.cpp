#include "browser_texts.h"
#include "download_keeper.h"
#include "download_rules.h"
#include "page_dialogs.h"
#include "settings_off.h"
#include "wbf_window.h"
#include "platform/fake_clock.h"
#include "platform/ui/scripted_file_dialogs.h"
#include "platform/ui/scripted_prompt.h"
#include "platform/ui/file_dialogs.h"
#include "platform/text/text_codec.h"
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kLoadWait = 15000; // ms; a page usually takes a few dozen
const QByteArray kHtml = "Content-Type: text/html\r\n";
constexpr auto kExec = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

// A self-signed certificate for 127.0.0.1 (valid until 2126) and its key, for a TLS server that
// no browser trusts.
const char kSelfSignedKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgIT46rLpDrTBgmURa
mMYGOb4aoysk7gB42pj2ld8kGMehRANCAAQoAmFc69wfkapbXgQo5skXmVBphBz5
Xva+sPvoPrGdOx8pKFw4Wp/owIDiNcJ0T7PEQ5hJVRFkds5hrEGiB7xw
-----END PRIVATE KEY-----
)";
const char kSelfSignedCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUXMRdhxcWCHd8XESddlqaeLZ1LegwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMDEyNTAxNVoYDzIxMjYxMTE2
MTI1MDE1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQoAmFc69wfkapbXgQo5skXmVBphBz5Xva+sPvoPrGdOx8pKFw4Wp/o
wIDiNcJ0T7PEQ5hJVRFkds5hrEGiB7xwo2QwYjAdBgNVHQ4EFgQUPbvUFnOVVxqR
O6++P2wc2ZwKprswHwYDVR0jBBgwFoAUPbvUFnOVVxqRO6++P2wc2ZwKprswDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQCHp1ToJf7i2ldXq0xZ5eoMfih1zCYT5wOAXaoAXcvIeAIgBDr/ao3wPquxiKhw
OwZHor9zE0t4nuflgg+7dKuJYq0=
-----END CERTIFICATE-----
)";

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString suite_dir() { return qEnvironmentVariable("SUITE_DIR") + "/"; }

// Should the engine open the FIFO at `path` after all and wait there for a writer, a
// writer that comes and goes when this goes ends the wait, so that a failing test ends.
class FifoRelease {
public:
    explicit FifoRelease(const QString& path) : path_(QFile::encodeName(path)) {}
    ~FifoRelease()
    {
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); // fails while no one reads
        if (fd >= 0)
            ::close(fd);
    }

private:
    QByteArray path_;
};

// A tiny HTTP server on 127.0.0.1: answers every request with `body` (no charset
// given) after `delay_ms`, or with the route of its path, and remembers the requests.
class TinyServer : public QObject {
public:
    struct Answer {
        QByteArray headers;
        QByteArray body;
    };
    QByteArray body;
    QByteArray headers = "Content-Type: text/html\r\n";
    int delay_ms = 0;
    QStringList requests;            // request lines
    QList<QByteArray> heads;         // whole request heads
    QHash<QByteArray, Answer> routes; // by path, without the query

    // The head of the first request for `path`, or empty.
    QByteArray head_of(const QByteArray& path) const
    {
        for (const QByteArray& head : heads)
            if (head.startsWith("GET " + path + " ") || head.startsWith("GET " + path + "?"))
                return head;
        return {};
    }
    // One header's value in a request head.
    static QByteArray header(const QByteArray& head, const QByteArray& name)
    {
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ":"))
                return line.mid(name.size() + 1).trimmed();
        return {};
    }

    TinyServer()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()); }
    // The same server as another site.
    QString other_site() const { return QStringLiteral("http://localhost:%1/").arg(server_.serverPort()); }
    QString site() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

private:
    void answer(QTcpSocket* s)
    {
        const QByteArray request = s->readAll();
        requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
        heads << request;
        const QByteArray target = request.split(' ').value(1);
        const Answer answer = routes.value(target.split('?').value(0), Answer{headers, body});
        QTimer::singleShot(delay_ms, s, [s, answer] {
            s->write("HTTP/1.0 200 OK\r\n" + answer.headers + "Content-Length: " +
                     QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
            s->disconnectFromHost();
        });
    }
    QTcpServer server_;
};

// Key presses for every character, Japanese ones as an input method delivers them.
void type_chars(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// One browser over a throw-away copy of the program folder.
struct Browser {
    explicit Browser(const QString& app_dir)
        : window(std::make_unique<WbfWindow>(prompt, dialogs, clock, app_dir)), c(window->controls())
    {
        window->show();
    }
    platform::ScriptedPrompt prompt;
    platform::ScriptedFileDialogs dialogs;
    platform::FakeClock clock{0xFFFFF000u};
    std::unique_ptr<WbfWindow> window;
    const WbfControls& c;

    QString title() const { return window->page()->title(); }
    int last() const { return window->history().history_last(); }
    QString box() const { return c.urlBox->currentText(); }

    // Puts the focus into the address box as a click there would; the keys then go
    // to the widget Qt gives them to.
    QWidget* focus_box()
    {
        // The window manager gives the window the focus back, also after a pop-up.
        window->windowHandle()->requestActivate();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }))
            return nullptr;
        c.urlBox->setFocus(Qt::MouseFocusReason);
        return QApplication::focusWidget();
    }
    // Replaces the address box's text as a user does, without pressing Enter.
    QWidget* retype(const QString& text)
    {
        QWidget* keys = focus_box();
        if (!keys)
            return nullptr;
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Delete);
        type_chars(keys, text);
        return keys;
    }
    // Types into the address box, then the given key.
    void type(const QString& text, Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        if (QWidget* keys = retype(text))
            QTest::keyClick(keys, key, mods);
        else
            QFAIL("the address box does not get the focus");
    }
    QVariant run(const QString& script)
    {
        QVariant result;
        bool done = false;
        window->page()->runJavaScript(script, [&](const QVariant& v) { result = v; done = true; });
        (void)QTest::qWaitFor([&] { return done; }, kLoadWait);
        return result;
    }
    QString page_text()
    {
        QString text;
        bool done = false;
        window->page()->toPlainText([&](const QString& t) { text = t; done = true; });
        (void)QTest::qWaitFor([&] { return done; }, kLoadWait);
        return text;
    }
};

} // namespace

class BrowserWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    QString app_dir() const { return dir->path() + "/"; }
    QString file(const QString& name) const { return dir->filePath(name); }
    QString local_page(const QString& name, const QByteArray& html) const
    {
        const QString path = file(name);
        put(path, html);
        return path;
    }

private slots:
    void init()
    {
        // The program folder as the build makes it: start page and hover pictures.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(suite_dir() + "mpkx.html", file("mpkx.html")));
        QVERIFY(QFile::copy(suite_dir() + "更新履歴wb.txt", file("更新履歴wb.txt")));
        QDir().mkpath(file("cg"));
        for (const char* gif : {"home.gif", "left1.gif", "right1.gif", "hyouji.gif", "again.gif", "stop.gif"})
            QVERIFY(QFile::copy(suite_dir() + "cg/" + gif, file(QString("cg/") + gif)));
    }

    void shipped_files()
    {
        // Hover pictures are real GIFs that fit their buttons.
        for (const char* gif : {"home.gif", "left1.gif", "right1.gif", "hyouji.gif", "again.gif", "stop.gif"}) {
            QImageReader reader(suite_dir() + "cg/" + gif);
            QCOMPARE(reader.format(), QByteArray("gif"));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull() && image.width() <= 65 && image.height() <= 33, gif);
        }
        // Start page and update history in CP932 with CR LF; the page declares it.
        const QByteArray page = bytes_of(suite_dir() + "mpkx.html");
        QVERIFY(page.contains("<meta charset=\"Shift_JIS\">\r\n"));
        QVERIFY(page.contains(platform::encode_cp932("ミポのおうち")));
        QVERIFY(page.contains("https://zorvik.example.com/"));
        const QString history = platform::decode_cp932(bytes_of(suite_dir() + "更新履歴wb.txt"));
        QVERIFY(history.startsWith("ぴころん"));
        QVERIFY(!history.contains(QChar(0xFFFD)));
        QVERIFY(!history.contains(QRegularExpression("[^\r]\n")));
    }

    void start_page_captions_and_seconds()
    {
        Browser b(app_dir());
        QCOMPARE(b.window->windowTitle(), QString("TCP/IPの僕の☆　WebBrowser"));
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("ミポのおうち"), kLoadWait); // CP932 as declared
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait); // the start page twice
        QCOMPARE(b.window->history().entry(0), file("mpkx.html"));
        QCOMPARE(b.window->history().entry(1), file("mpkx.html"));
        QCOMPARE(b.c.urlBox->count(), 1);
        QCOMPARE(b.box(), file("mpkx.html"));
        QVERIFY(!b.c.nextp->isEnabled());
        QCOMPARE(b.c.status_panel->text(), QString("ダウンロード完了"));
        // The seconds label counts across the 32-bit wrap of the clock.
        b.clock.advance(6500);
        QTRY_COMPARE(b.c.nettime->text(), QString("ぴころん起動より6秒"));
        QCOMPARE(b.c.Text1->text(), QString("now_no1 nowurl1"));
        // The page area starts below the address box.
        QVERIFY(b.c.wb->geometry().top() > b.c.urlBox->geometry().bottom());
        // The tests run without the engine's sandbox, and the window says so.
        QVERIFY(b.c.no_sandbox && b.c.no_sandbox->isVisible());
        QVERIFY(b.c.security->geometry().left() >= b.c.urlBox->geometry().right());
    }

    void typed_pages_back_and_forward()
    {
        const QString a = local_page("ページ #1 50%?.html", "<title>A</title><p>a</p>");
        const QString c = local_page("c.html", "<title>C</title>");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);

        b.type(a);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        QCOMPARE(b.window->history().entry(2), a);
        QCOMPARE(b.box(), a);

        // Shift+Enter does nothing; Enter on the keypad goes.
        b.type(c, Qt::Key_Return, Qt::ShiftModifier);
        QTest::qWait(300);
        QCOMPARE(b.title(), QString("A"));
        QCOMPARE(b.c.urlBox->count(), 2); // the combo box added nothing of its own
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("C"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 3, kLoadWait);
        QCOMPARE(b.c.urlBox->itemText(0), c); // newest first
        QCOMPARE(b.c.urlBox->itemText(1), a);

        QTest::mouseClick(b.c.lastp, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
        QVERIFY(b.c.nextp->isEnabled());
        QCOMPARE(b.c.nextp->toolTip(), c + "にジャンプします。");
        QCOMPARE(b.window->history().history_pos(), 2);
        QTest::mouseClick(b.c.nextp, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("C"), kLoadWait);
        QTRY_VERIFY(!b.c.nextp->isEnabled());
        QCOMPARE(b.last(), 3);
        QCOMPARE(b.c.urlBox->count(), 3); // Back and Forward add nothing to the list

        // Forward at the end, then a real page: it is recorded.
        QTest::mouseClick(b.c.nextp, Qt::LeftButton); // disabled: nothing
        b.type(a);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 4, kLoadWait);

        // A pick from the list goes there.
        QCOMPARE(b.c.urlBox->itemText(1), c);
        QTest::keyClick(b.focus_box(), Qt::Key_F4);
        QAbstractItemView* list = b.c.urlBox->view();
        QTRY_VERIFY(list->isVisible());
        list->setCurrentIndex(b.c.urlBox->model()->index(1, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("C"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 5, kLoadWait);
        QCOMPARE(b.box(), c);

        // A typed name is shown as the page's whole address once it is there.
        b.type("c.html");
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 6, kLoadWait);
        QTRY_COMPARE(b.box(), c);
    }

    void only_enter_and_a_pick_leave_for_a_page_of_the_list()
    {
        const QString a = local_page("a.html", "<title>A</title>");
        const QString bb = local_page("b.html", "<title>B</title>");
        const QString c = local_page("c.html", "<title>C</title><a href='b.html' style='display:block;height:400px'>b</a>");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        for (const QString& page : {a, bb, c}) {
            const int before = b.last();
            b.type(page);
            QTRY_COMPARE_WITH_TIMEOUT(b.last(), before + 1, kLoadWait);
        }
        QTest::mouseClick(b.c.lastp, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("B"), kLoadWait);
        QTest::mouseClick(b.c.lastp, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
        QTRY_VERIFY(b.c.nextp->isEnabled());
        QCOMPARE(b.box(), a);
        QSignalSpy started(b.window->page(), &QWebEnginePage::loadStarted);
        auto stayed = [&](const char* what) {
            QTest::qWait(400);
            QVERIFY2(started.isEmpty(), what);
            QCOMPARE(b.last(), 4);
            QCOMPARE(b.window->history().history_pos(), 2);
            QVERIFY2(b.c.nextp->isEnabled(), what);
        };

        // Tab out of the box while it shows an address of the list.
        QWidget* keys = b.focus_box();
        QVERIFY(keys);
        QTest::keyClick(keys, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != keys);
        stayed("Tab");
        // Typed an address of the list, then opened the drop-down and closed it again.
        keys = b.retype(bb);
        QVERIFY(keys);
        QTest::keyClick(keys, Qt::Key_F4);
        QTRY_VERIFY(b.c.urlBox->view()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!b.c.urlBox->view()->isVisible());
        stayed("the drop-down");
        // Typed an address of the list, then clicked into the page.
        QVERIFY(b.retype(c));
        QTest::mouseClick(b.c.wb->focusProxy(), Qt::LeftButton, {}, QPoint(300, 5));
        QTRY_VERIFY(QApplication::focusWidget() != b.c.urlBox);
        stayed("a click into the page");
        // Shift, Ctrl or Alt with Enter go nowhere either.
        keys = b.retype(c);
        for (const Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            QTest::keyClick(keys, Qt::Key_Return, mod);
        stayed("Enter with a modifier");

        // Enter goes there as a new page; the box then follows the pages again.
        QTest::keyClick(keys, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("C"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 3, kLoadWait);
        QVERIFY(!b.c.nextp->isEnabled());
        QTest::mouseClick(b.c.wb->focusProxy(), Qt::LeftButton, {}, QPoint(20, 10));
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("B"), kLoadWait);
        QTRY_COMPARE(b.box(), bb);
    }

    void empty_and_refused_addresses_do_nothing()
    {
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        const qint64 renderer = b.window->page()->renderProcessPid();
        QSignalSpy started(b.window->page(), &QWebEnginePage::loadStarted);
        for (const char* text : {"", "javascript:document.title='pwned'", "chrome://crash", "data:text/html,x"})
            b.type(QString::fromUtf8(text));
        QTest::qWait(500);
        QCOMPARE(started.count(), 0);
        QCOMPARE(b.title(), QString("ミポのおうち"));
        QCOMPARE(b.window->page()->renderProcessPid(), renderer);
    }

    void local_files_that_cannot_be_shown_are_reported()
    {
        const QString fifo = file("pipe.html");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        QSignalSpy started(b.window->page(), &QWebEnginePage::loadStarted);
        // A FIFO is never opened: the window stays responsive and says why.
        b.type(fifo);
        QTRY_COMPARE(b.c.status_panel->text(), QString("ファイルを読み込めません。"));
        b.type(file("gone.html"));
        QTRY_COMPARE(b.c.status_panel->text(), QString("ファイルが見つかりません。"));
        b.dialogs.answer(file("gone too.html"));
        b.c.status_panel->clear();
        b.c.m_fopen->trigger();
        QCOMPARE(b.c.status_panel->text(), QString("ファイルが見つかりません。"));
        // Only slashes: no address at all.
        b.type("//");
        QTest::qWait(500);
        QCOMPARE(started.count(), 0);
        QCOMPARE(b.last(), 1);
        QCOMPARE(b.title(), QString("ミポのおうち"));
        // A folder still opens.
        b.type(dir->path());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        QCOMPARE(b.c.status_panel->text(), QString("ダウンロード完了"));
    }

    // The same check for every way to a local file, also those the engine starts itself: a
    // click on a link in a page or in the engine's own listing of a folder, a reload of a
    // page that became a FIFO or went away. Nothing is loaded or recorded.
    void links_and_reloads_to_local_files_are_checked_too()
    {
        QDir().mkpath(file("folder"));
        const QString fifo = file("folder/pipe.html");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString links = local_page(
            "links.html", "<title>L</title><body style='margin:0'>"
                          "<a href='folder/pipe.html' style='display:inline-block;width:200px;height:40px'>p</a>"
                          "<a href='gone.html' style='display:inline-block;width:200px;height:40px'>g</a>");
        Browser b(app_dir());
        const FifoRelease release(fifo);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        b.type(links);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("L"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        const auto stays_on = [&](const QString& title, int last) {
            QTest::qWait(300);
            QCOMPARE(b.title(), title);
            QCOMPARE(b.last(), last);
            QCOMPARE(b.window->history().nav_mode(), NavMode::Ordinary);
        };

        QTest::mouseClick(b.c.wb->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE_WITH_TIMEOUT(b.c.status_panel->text(), QString("ファイルを読み込めません。"), kLoadWait);
        stays_on("L", 2);
        QTest::mouseClick(b.c.wb->focusProxy(), Qt::LeftButton, {}, QPoint(220, 20));
        QTRY_COMPARE_WITH_TIMEOUT(b.c.status_panel->text(), QString("ファイルが見つかりません。"), kLoadWait);
        stays_on("L", 2);

        // The engine's listing of the folder, and a click on the FIFO's line there.
        b.type(file("folder"));
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 3, kLoadWait);
        QPoint link;
        bool found = false;
        b.window->page()->runJavaScript(
            "(() => { const a = [...document.querySelectorAll('a')].find(a => a.textContent == 'pipe.html');"
            " if (!a) return []; a.scrollIntoView(); const r = a.getBoundingClientRect();"
            " return [r.left + 3, r.top + r.height / 2]; })()",
            [&](const QVariant& v) {
                const QVariantList xy = v.toList();
                if (xy.size() == 2)
                    link = QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble()));
                found = true;
            });
        QTRY_VERIFY_WITH_TIMEOUT(found, kLoadWait);
        QVERIFY2(!link.isNull(), "the listing shows the FIFO");
        const QString listing = b.title();
        b.c.status_panel->clear();
        QTest::mouseClick(b.c.wb->focusProxy(), Qt::LeftButton, {}, link);
        QTRY_COMPARE_WITH_TIMEOUT(b.c.status_panel->text(), QString("ファイルを読み込めません。"), kLoadWait);
        stays_on(listing, 3);

        // ↓更新 of a page that went away, then of one that became a FIFO.
        const QString page = local_page("r.html", "<title>R</title>");
        b.type(page);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("R"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 4, kLoadWait);
        QVERIFY(QFile::remove(page));
        QTest::mouseClick(b.c.reload, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b.c.status_panel->text(), QString("ファイルが見つかりません。"), kLoadWait);
        stays_on("R", 4);
        QVERIFY(::mkfifo(QFile::encodeName(page).constData(), 0600) == 0);
        const FifoRelease release_page(page);
        QTest::mouseClick(b.c.reload, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b.c.status_panel->text(), QString("ファイルを読み込めません。"), kLoadWait);
        stays_on("R", 4);
    }

    void typing_is_not_overwritten()
    {
        const QString a = local_page("a.html", "<title>A</title>");
        Browser b(app_dir());
        // Typed while the start page is still loading: the load does not replace it.
        QWidget* keys = b.focus_box();
        QVERIFY(keys);
        type_chars(keys, "typing");
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        QVERIFY(b.box().endsWith("typing"));
        // A page the user did not type (the update history) records its own address.
        b.c.history->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        QCOMPARE(b.window->history().entry(2), file("更新履歴wb.txt"));
        QVERIFY(b.box().endsWith("typing"));
        QVERIFY(b.page_text().contains("ぴころん")); // a text file read as CP932
        b.type(a);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
        QCOMPARE(b.box(), a);
    }

    void page_from_a_local_http_server()
    {
        TinyServer server;
        server.body = platform::encode_cp932("<html><head><title>ミポの宿</title></head><body>ようこそ</body></html>");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        b.type(server.base() + "ページ?q=1 2");
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("ミポの宿"), kLoadWait); // no charset: CP932
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        QVERIFY(b.window->history().entry(2).startsWith(server.base()));
        QCOMPARE(server.requests.first(), QString("GET /%E3%83%9A%E3%83%BC%E3%82%B8?q=1%202 HTTP/1.1"));

        // A stopped load adds nothing; the reload of a page neither; an anchor jump neither.
        server.delay_ms = 3000;
        b.type(server.base() + "slow");
        QTRY_COMPARE_WITH_TIMEOUT(b.c.status_panel->text(), QString("ダウンロード開始"), kLoadWait);
        QTest::mouseClick(b.c.stop_b, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(b.c.status_panel->text(), QString("ユーザにより中止しました。"));
        QCOMPARE(b.last(), 2);
        server.delay_ms = 0;
        QSignalSpy finished(b.window->page(), &QWebEnginePage::loadFinished);
        QTest::mouseClick(b.c.reload, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kLoadWait);
        QCOMPARE(b.last(), 2);
        QSignalSpy url_changed(b.window->page(), &QWebEnginePage::urlChanged);
        b.window->page()->runJavaScript("location.hash = 'below'");
        QTRY_COMPARE_WITH_TIMEOUT(url_changed.count(), 1, kLoadWait);
        QTest::qWait(200);
        QCOMPARE(b.last(), 2);
        QVERIFY(b.box().endsWith("#below"));

        // The start of the first address is not completed to it, query and all.
        const int asked = server.requests.size();
        b.type(server.base() + "ページ");
        QTRY_VERIFY_WITH_TIMEOUT(server.requests.mid(asked).contains("GET /%E3%83%9A%E3%83%BC%E3%82%B8 HTTP/1.1"),
                                 kLoadWait);
        QVERIFY(server.requests.mid(asked).filter("?q=").isEmpty());
    }

    void open_and_version_box()
    {
        const QString a = local_page("ミポ #2.html", "<title>A</title>");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        b.dialogs.answer(a);
        b.c.m_fopen->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        QCOMPARE(b.window->history().entry(2), a);
        QCOMPARE(b.dialogs.shown.size(), 1);
        QCOMPARE(b.dialogs.shown[0].save, false);
        QCOMPARE(b.dialogs.shown[0].title, QString("wb ファイルを開く。"));
        QCOMPARE(b.dialogs.shown[0].filter,
                 QString("htmlファイル(*.html,*.html)|*.html; *.htm|画像ファイル(*.jpg,*.gif,*.png)|*.jpg;*.gif;*.png|"
                         "テキストフィイル(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
        b.c.m_fopen->trigger(); // cancelled: nothing happens
        QTest::qWait(200);
        QCOMPARE(b.last(), 2);

        b.c.m_ver->trigger();
        QCOMPARE(b.prompt.asked.size(), 1);
        QCOMPARE(b.prompt.asked[0].title, QString("ぴころん(ぴころんぶらうざ)"));
        QVERIFY(b.prompt.asked[0].text.endsWith("\r\nReleace Version : 1.0.0\r\n"));
    }

    // A file a page sends: the save dialog proposes the Downloads folder (home without one) and
    // names the site; the program folder is refused, an existing file kept unless the user says
    // yes, the saved file never executable. Files sent without a click are asked about first,
    // and while that question is open every other one is refused.
    void downloads_stay_out_of_the_program_folder()
    {
        TinyServer server;
        const QByteArray attachment =
            "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=";
        server.routes["/get"] = {attachment + "\"mipo.dat\"\r\n", "seal data"};
        server.routes["/prog"] = {attachment + "\"brovu_v1000\"\r\n", "#!/bin/sh\necho a page's program\n"};
        server.routes["/page"] = {kHtml, "<title>page</title>"};
        const QString program = file("brovu_v1000");
        put(program, "the real program");
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        const QStringList program_folder = QDir(app_dir()).entryList(QDir::AllEntries | QDir::Hidden);
        const QString home = QDir::homePath();
        QDir(home + "/Downloads").removeRecursively();
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        QSignalSpy ended(b.window->downloads(), &DownloadKeeper::ended);

        // The page names the browser's own program, and the user takes the program folder.
        b.dialogs.answer(program);
        b.dialogs.answer(std::nullopt);
        b.type(server.base() + "prog");
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kLoadWait);
        QCOMPARE(b.dialogs.shown.size(), 2);
        QCOMPARE(b.dialogs.shown[0].initial_path, home + "/brovu_v1000"); // no Downloads folder: home
        QCOMPARE(b.dialogs.shown[0].title, server.site() + " からのファイルを保存");
        QCOMPARE(b.prompt.asked.size(), 1);
        QVERIFY(b.prompt.asked[0].text.contains("ぴころんのフォルダには保存できません"));
        QCOMPARE(bytes_of(program), QByteArray("the real program"));
        QCOMPARE(QDir(app_dir()).entryList(QDir::AllEntries | QDir::Hidden), program_folder);
        QCOMPARE(b.c.status_panel->text(), QString("「brovu_v1000」の保存を取りやめました。"));

        // An existing executable file: いいえ keeps it and the dialog comes again; はい replaces it.
        QVERIFY(QDir().mkpath(home + "/Downloads"));
        QTemporaryDir elsewhere;
        const QString kept = elsewhere.filePath("kept.dat");
        put(kept, "old");
        QVERIFY(QFile::setPermissions(kept, QFile::permissions(kept) | QFile::ExeOwner | QFile::ExeUser));
        b.dialogs.answer(kept);
        b.dialogs.answer(kept);
        b.prompt.answer(platform::Prompt::kNo);
        b.prompt.answer(platform::Prompt::kYes);
        b.type(server.base() + "get");
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, kLoadWait);
        QCOMPARE(b.dialogs.shown.size(), 4);
        QCOMPARE(b.dialogs.shown[2].initial_path, home + "/Downloads/mipo.dat");
        QCOMPARE(b.prompt.asked.size(), 3);
        QCOMPARE(b.prompt.asked[1].buttons, platform::Prompt::Buttons::YesNoDefaultNo);
        QCOMPARE(b.prompt.asked[1].text, b.prompt.asked[2].text);
        QCOMPARE(bytes_of(kept), QByteArray("seal data"));
        QCOMPARE(QFile::permissions(kept) & kExec, QFile::Permissions());
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.dat"}); // no part left
        QCOMPARE(b.c.status_panel->text(), QString("「kept.dat」を保存しました。"));
        QCOMPARE(b.prompt.unscripted, 0);

        // Five files a script asks for, long after the user's last key: the first is asked about
        // (いいえ is the default), the other four are refused without a question.
        b.type(server.base() + "page");
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("page"), kLoadWait);
        b.clock.advance(download_rules::kUserActionMs + 1000);
        int unasked = 0;
        b.prompt.while_open = [&](const platform::ScriptedPrompt::Asked& asked) {
            if (!asked.text.contains("クリックしていないのに"))
                return;
            ++unasked;
            QCOMPARE(asked.buttons, platform::Prompt::Buttons::YesNoDefaultNo);
            QVERIFY(asked.text.startsWith(server.site() + " が"));
        };
        b.run("for (let i = 0; i < 5; i++) { const a = document.createElement('a');"
              " a.href = '/get?' + i; a.download = 'x' + i; document.body.appendChild(a); a.click(); }");
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 7, kLoadWait);
        for (int i = 2; i < 7; ++i)
            QCOMPARE(ended.at(i).at(1).value<browser_texts::DownloadEnd>(), browser_texts::DownloadEnd::Refused);
        QCOMPARE(unasked, 1);
        QCOMPARE(b.dialogs.shown.size(), 4); // none went as far as the save dialog
        QCOMPARE(QDir(home + "/Downloads").entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(bytes_of(kept), QByteArray("seal data"));
        b.prompt.while_open = nullptr;
        QDir(home + "/Downloads").removeRecursively();
    }

    // A pop-up the user clicked is the page's navigation in this window: the server sees it as
    // coming from the page's site (Fetch Metadata, Referer) and another site's Strict cookie
    // stays at home. A pop-up a script asks for is not opened.
    void pop_ups_are_the_pages_own_navigation()
    {
        TinyServer server;
        server.routes["/set"] = {kHtml + "Set-Cookie: strict=1; SameSite=Strict\r\n"
                                         "Set-Cookie: lax=1; SameSite=Lax\r\n",
                                 "<title>set</title>"};
        server.routes["/open"] = {kHtml, "<title>open</title><body style='margin:0'><a href='" + server.base().toLatin1() +
                                             "popped' target='_blank' style='display:block;height:400px'>p</a>"
                                             "<script>window.open('/scripted')</script>"};
        server.routes["/popped"] = {kHtml, "<title>popped</title>"};
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        b.type(server.base() + "set");
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("set"), kLoadWait);
        // The title comes before the load's end; an address typed before that end replaces
        // the load, which then never enters the history.
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        b.type(server.other_site() + "open");
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("open"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 3, kLoadWait);
        QTest::mouseClick(b.c.wb->focusProxy(), Qt::LeftButton, {}, QPoint(20, 10));
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("popped"), kLoadWait);
        const QByteArray head = server.head_of("/popped");
        QCOMPARE(TinyServer::header(head, "Sec-Fetch-Site"), QByteArray("cross-site"));
        QCOMPARE(TinyServer::header(head, "Referer"), server.other_site().toLatin1());
        const QByteArray cookie = TinyServer::header(head, "Cookie");
        QVERIFY2(cookie.contains("lax=1") && !cookie.contains("strict=1"), cookie.constData());
        QVERIFY(server.head_of("/scripted").isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 4, kLoadWait);
        QCOMPARE(b.window->history().current(), server.base() + "popped");
        QCOMPARE(b.box(), server.base() + "popped");
    }

    // A page's boxes: ours, naming the site; from the third in ten seconds the user may stop
    // them; and a page that opens them for ever cannot keep the window from closing, by its
    // close button (a real close request) or by Ctrl+Q.
    void page_boxes_name_the_site_and_never_hold_the_window()
    {
        TinyServer server;
        server.routes["/ten"] = {kHtml, "<title>ten</title><script>for (let i = 0; i < 10; i++) alert('box ' + i);"
                                        " document.title = confirm('sure?') + ' ' + prompt('name?', 'mipo')</script>"};
        server.routes["/loop"] = {kHtml, "<title>loop</title><script>for (;;) alert('again')</script>"};
        {
            Browser b(app_dir());
            QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
            QStringList seen;
            bool controls_wait = true;
            connect(b.window->page_dialogs(), &PageDialogs::opened, b.window.get(), [&](QDialog* box) {
                seen << box->findChild<QLabel*>("headline")->text() + " / " + box->findChild<QLabel*>("message")->text();
                controls_wait = controls_wait && !b.c.urlBox->isEnabled() && !b.c.home->isEnabled();
                QTimer::singleShot(0, box, [box] {
                    // The box has the focus; the user takes the offer to stop the site's boxes,
                    // then presses Enter.
                    QTRY_COMPARE(QApplication::activeWindow(), box);
                    if (auto* stop = box->findChild<QCheckBox*>("stop_dialogs")) {
                        stop->setFocus();
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                    }
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                });
            });
            b.type(server.base() + "ten");
            QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("false null"), kLoadWait);
            const QString from = server.site() + " からのメッセージ / ";
            QCOMPARE(seen, (QStringList{from + "box 0", from + "box 1", from + "box 2"}));
            QVERIFY(controls_wait);
            QVERIFY(b.c.urlBox->isEnabled());
        }
        for (const bool by_key : {false, true}) {
            Browser b(app_dir());
            QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
            int boxes = 0;
            connect(b.window->page_dialogs(), &PageDialogs::opened, b.window.get(), [&](QDialog* box) {
                if (++boxes != 3)
                    return QTimer::singleShot(0, box, &QDialog::accept);
                QTimer::singleShot(0, box, [&, box, by_key] {
                    QTRY_COMPARE(QApplication::activeWindow(), box);
                    if (by_key) // in the box, which has the focus
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
                    else // as the window manager sends it for the close button
                        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                            b.window->windowHandle());
                });
            });
            b.type(server.other_site() + "loop");
            QTRY_VERIFY_WITH_TIMEOUT(!b.window->isVisible(), kLoadWait);
            QCOMPARE(boxes, 3);
            for (QWidget* w : QApplication::topLevelWidgets())
                QVERIFY(w->objectName() != "page_dialog" || !w->isVisible());
        }
    }

    // Location and notifications: each request is answered (no) at once.
    void permission_requests_are_answered_at_once()
    {
        TinyServer server;
        server.body = "<title>asking</title><script>const seen = [];"
                      "const note = (t) => { seen.push(t); if (seen.length == 2) document.title = seen.sort().join(' '); };"
                      "navigator.geolocation.getCurrentPosition(() => note('geo:given'), e => note('geo:' + e.code));"
                      "Notification.requestPermission().then(p => note('notify:' + p));</script>";
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        b.type(server.base() + "ask");
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("geo:1 notify:denied"), kLoadWait);
    }

    // A certificate no one vouches for: our page says why, the status says the load failed,
    // nothing is recorded, and beside the address it says the page is not safe.
    void refused_certificates_are_explained()
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(QByteArray(kSelfSignedCertificate)));
        tls.setPrivateKey(QSslKey(QByteArray(kSelfSignedKey), QSsl::Ec));
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        TinyServer plain;
        plain.body = "<title>plain</title>";
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        QCOMPARE(b.c.security->text(), QString("ローカル"));
        const QString address = QStringLiteral("https://127.0.0.1:%1/secret").arg(server.serverPort());
        b.type(address);
        QTRY_COMPARE_WITH_TIMEOUT(b.c.security->text(), QString("安全ではありません"), kLoadWait);
        QTRY_VERIFY_WITH_TIMEOUT(b.page_text().contains("自己署名"), kLoadWait);
        QVERIFY(b.page_text().contains("127.0.0.1:" + QString::number(server.serverPort()) + " への接続は安全ではない"));
        QCOMPARE(b.c.status_panel->text(), QString("ページを読み込めませんでした。"));
        QCOMPARE(b.box(), address);
        QCOMPARE(b.last(), 1);
        b.type(plain.base());
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("plain"), kLoadWait);
        QTRY_COMPARE(b.c.security->text(), QString("http 暗号化なし"));
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
    }

    // A local page reads no other local file, neither beside it nor elsewhere, and none of the
    // programs' built-in resources; it still shows pictures beside it, as the start page does.
    void local_pages_read_no_other_files()
    {
        put(file("secret.txt"), "secret");
        const QString peek = local_page(
            "peek.html",
            "<title>peek</title><img id=mine src='cg/home.gif'>"
            "<img id=qrc src='qrc:/qt-project.org/qmessagebox/images/qtlogo-64.png'>"
            "<script>const seen = [];"
            "const note = (t) => { seen.push(t); if (seen.length == 5) document.title = seen.sort().join(' '); };"
            "for (const [what, where] of [['near', 'secret.txt'], ['far', '/etc/passwd']]) {"
            " const x = new XMLHttpRequest(); x.onload = () => note(what + ':' + x.responseText.slice(0, 6));"
            " x.onerror = () => note(what + ':refused');"
            " try { x.open('GET', where); x.send(); } catch (e) { note(what + ':refused'); } }"
            "const f = document.createElement('iframe'); f.src = 'secret.txt';"
            "f.onload = () => { let t = 'refused'; try { t = f.contentDocument.body.textContent || 'refused'; } catch (e) {}"
            " note('frame:' + t); }; document.body.appendChild(f);"
            "for (const id of ['mine', 'qrc']) { const i = document.getElementById(id);"
            " const seenImage = () => note(id + ':' + (i.naturalWidth > 0 ? 'shown' : 'refused'));"
            " if (i.complete) seenImage(); else { i.onload = seenImage; i.onerror = seenImage; } }</script>");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.run("[...document.images].filter(i => i.complete && i.naturalWidth > 0).length").toInt(),
                                  6, kLoadWait);
        b.type(peek);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("far:refused frame:refused mine:shown near:refused qrc:refused"),
                                  kLoadWait);
    }

    // A page that stops answering is offered to be ended once the user wants something else.
    void hung_page_is_offered_to_be_ended()
    {
        const QString spin = local_page("spin.html", "<title>spin</title><script>setTimeout(() => { for (;;) {} }, 50)</script>");
        const QString a = local_page("a.html", "<title>A</title>");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        b.type(spin);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("spin"), kLoadWait);
        b.prompt.answer(platform::Prompt::kYes);
        // The user keeps clicking into the window while the clock runs on.
        QTRY_VERIFY_WITH_TIMEOUT((b.clock.advance(1000), QTest::mouseClick(b.c.st, Qt::LeftButton),
                                  !b.prompt.asked.isEmpty()),
                                 kLoadWait * 2);
        QCOMPARE(b.prompt.asked[0].text, "ローカルファイル のページが応答していません。\nページを終了しますか？");
        QTRY_COMPARE_WITH_TIMEOUT(b.c.status_panel->text(), QString("応答しないページを終了しました。"), kLoadWait);
        // At once the next address, before the empty page that takes the dead one's place: it goes.
        b.type(a);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
    }

    // Every control the keyboard reaches has a name (not its value); the counter box is no
    // stop for Tab; F10 and Alt+H open the menus.
    void every_control_named_and_menus_by_keys()
    {
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        QEvent enter(QEvent::Enter); // a button showing its picture has no text
        QApplication::sendEvent(b.c.home, &enter);
        QStringList unnamed;
        for (QWidget* w : b.window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || w->focusProxy())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a ? a->text(QAccessible::Name) : QString();
            if (name.trimmed().isEmpty())
                unnamed << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(b.c.urlBox)->text(QAccessible::Name), QString("アドレス"));
        // Tab goes round the window without stopping in Text1.
        QWidget* keys = b.focus_box();
        QVERIFY(keys);
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != b.c.Text1);
        }
        QTest::keyClick(b.focus_box(), Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions().first(), b.c.m_fopen);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : b.focus_box(),
                        Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(b.focus_box(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions().first(), b.c.hp);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    void save_writes_cp932_bytes_or_reports_failure()
    {
        const QString page = local_page("p.html", "<meta charset=utf-8><p>" + QString("ミポ한～").toUtf8() + "</p>");
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("saved.txt");
        put(target, "old contents that are longer");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        b.type(page);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);

        QSignalSpy done(b.window.get(), &WbfWindow::save_done);
        // The file is there (and executable): replaced only after はい, and then no program.
        QVERIFY(QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner));
        b.dialogs.answer(target);
        b.prompt.answer(platform::Prompt::kYes);
        b.c.m_fsave->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kLoadWait);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(bytes_of(target), QByteArray("\x83\x7e\x83\x7c?\x81\x60\r\n"));
        QCOMPARE(QFile::permissions(target) & kExec, QFile::Permissions());
        QCOMPARE(b.dialogs.shown.size(), 1);
        QVERIFY(b.dialogs.shown[0].save); // a save dialog, not an open one
        QCOMPARE(b.prompt.asked.size(), 1);
        QCOMPARE(b.prompt.asked[0].buttons, platform::Prompt::Buttons::YesNoDefaultNo);
        b.prompt.asked.clear();

        // A folder that is not there: the user is told.
        b.dialogs.answer(elsewhere.filePath("no/such/folder/x.txt"));
        b.c.m_fsave->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kLoadWait);
        QCOMPARE(done.at(1).at(0).toBool(), false);
        QCOMPARE(b.prompt.asked.size(), 1);
        QCOMPARE(b.prompt.asked[0].text, QString("ファイルの書き込みエラーです｡"));

        // Cancel writes nothing and says nothing; so does いいえ to replacing, and the
        // program folder is refused.
        b.c.m_fsave->trigger();
        b.dialogs.answer(target);
        b.c.m_fsave->trigger();
        b.dialogs.answer(file("mpkx.html"));
        b.c.m_fsave->trigger();
        QTest::qWait(200);
        QCOMPARE(done.count(), 2);
        QCOMPARE(b.prompt.asked.size(), 3);
        QVERIFY(b.prompt.asked[2].text.contains("ぴころんのフォルダには保存できません"));
        QCOMPARE(bytes_of(target), QByteArray("\x83\x7e\x83\x7c?\x81\x60\r\n"));
    }

    void renderer_killed_mid_session()
    {
        const QString a = local_page("a.html", "<title>A</title>");
        Browser b(app_dir());
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 1, kLoadWait);
        const qint64 renderer = b.window->page()->renderProcessPid();
        QVERIFY(renderer > 0);
        QSignalSpy gone(b.window->page(), &QWebEnginePage::renderProcessTerminated);
        ::kill(static_cast<pid_t>(renderer), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.window->page()->url(), QUrl("about:blank"), kLoadWait);
        QTest::qWait(200);
        QCOMPARE(b.last(), 1); // the empty page is not history
        QCOMPARE(b.c.status_panel->text(), QString("ページのプロセスが強制終了されました（メモリ不足など）。"));
        QCOMPARE(b.window->history().nav_mode(), NavMode::Ordinary);
        // Still usable: the next page loads and is recorded.
        b.type(a);
        QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.last(), 2, kLoadWait);
        QVERIFY(b.window->page()->renderProcessPid() > 0);
    }

    void hover_pictures_and_a_missing_one()
    {
        QVERIFY(QFile::remove(file("cg/stop.gif")));
        Browser b(app_dir());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b.c.home, &enter);
        QVERIFY(!b.c.home->icon().isNull());
        QCOMPARE(b.c.home->text(), QString());
        QApplication::sendEvent(b.c.stop_b, &enter);
        QVERIFY(b.c.stop_b->icon().isNull());
        QCOMPARE(b.c.stop_b->text(), QString("×中止"));
        // The mouse over the window's background: captions again.
        QTest::mouseMove(b.window->centralWidget(), QPoint(600, 45));
        QCOMPARE(b.c.home->text(), QString("▲ホーム"));
        QVERIFY(b.c.home->icon().isNull());
    }

    void nothing_written_outside_the_saved_file()
    {
        const QString a = local_page("a.html", "<title>A</title><script>localStorage.x='1';document.cookie='a=1'</script>");
        {
            Browser b(app_dir());
            b.type(a);
            QTRY_COMPARE_WITH_TIMEOUT(b.title(), QString("A"), kLoadWait);
        }
        // Qt's own file dialog, as the browser sets it up, remembers no folder either.
        keep_no_settings_files();
        platform::QtFileDialogs real;
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QApplication::activeModalWidget()->close();
        });
        QCOMPARE(real.save_file("t", "全てのファイル(*.*)|*.*", 1, file("x.txt")), std::nullopt);
        QStringList written;
        for (const char* var : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            if (qEnvironmentVariableIsEmpty(var))
                QFAIL("needs the test's own XDG folders (run it through ctest)");
            QDirIterator it(qEnvironmentVariable(var), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                written << it.next();
        }
        QVERIFY2(written.isEmpty(), qPrintable(written.join(", ")));
    }

    void started_as_root_it_says_why()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        env.remove("QTWEBENGINE_CHROMIUM_FLAGS");
        p.setProcessEnvironment(env);
        if (::geteuid() == 0)
            p.start(suite_dir() + "brovu_v1000", {});
        else // root of a user namespace of its own, which a user may make
            p.start("unshare", {"--map-root-user", suite_dir() + "brovu_v1000"});
        QVERIFY(p.waitForStarted());
        QByteArray said;
        const QByteArray why = QStringLiteral("一般のユーザで起動してください。").toUtf8();
        QTRY_VERIFY_WITH_TIMEOUT((said += p.readAllStandardError()).contains(why) || p.state() == QProcess::NotRunning,
                                 kLoadWait);
        QVERIFY2(said.contains(why), said.constData());
        QVERIFY2(!said.contains("SANDBOX"), said.constData()); // no advice to switch it off
        // Not gone without a word: the message box waits for the user.
        QCOMPARE(p.state(), QProcess::Running);
        p.kill();
        p.waitForFinished();
    }
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    BrowserWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "browser_window_test.moc"
