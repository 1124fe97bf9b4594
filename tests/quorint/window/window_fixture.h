// The real game window on a laid wall, in its own temporary folder: the computer seats
// follow a script (by default they discard what they drew), the user plays through the
// window's mouse and keyboard, and modal windows are answered as they appear.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "frm_quorint.h"
#include "scripted_table.h"
#include "table_layout.h"

namespace quorint::test {

// A modal window seen while the game played: its caption and every label's text.
struct SeenWindow {
    QString title;
    QString text;  // labels (or the message) joined by newlines
};

// Answers modal windows as they open: questions by `answerYes`, other windows by their
// "閉じる" button. `onOpen` may act first (return true when it handled the window).
class ModalWatcher : public QObject {
  public:
    ModalWatcher() {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(5);
    }
    bool answerYes = false;
    std::function<bool(QWidget*)> onOpen;
    std::vector<SeenWindow> seen;

    bool Saw(const QString& titlePart) const {
        for (const SeenWindow& s : seen) {
            if (s.title.contains(titlePart)) return true;
        }
        return false;
    }
    const SeenWindow* Find(const QString& titlePart) const {
        for (const SeenWindow& s : seen) {
            if (s.title.contains(titlePart)) return &s;
        }
        return nullptr;
    }

  private:
    void Tick() {
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr || m == last_ || !m->isVisible()) return;
        last_ = m;
        SeenWindow s{m->windowTitle(), {}};
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            s.text = box->text();
        } else {
            QStringList parts;
            for (auto* l : m->findChildren<QLabel*>()) parts << l->text();
            s.text = parts.join('\n');
        }
        seen.push_back(s);
        if (onOpen && onOpen(m)) return;
        Answer(m);
    }
    void Answer(QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            for (auto b :
                 {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel}) {
                const bool yes = b == QMessageBox::Yes || b == QMessageBox::Ok;
                if (box->button(b) != nullptr && yes == answerYes) {
                    box->button(b)->click();
                    return;
                }
            }
            if (box->button(QMessageBox::Ok) != nullptr) box->button(QMessageBox::Ok)->click();
            return;
        }
        for (auto* b : m->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("閉じる")) {
                b->click();
                return;
            }
        }
        if (auto* d = qobject_cast<QDialog*>(m)) d->accept();
    }

    QTimer timer_;
    QPointer<QWidget> last_;
};

class WindowTable {
  public:
    explicit WindowTable(const WallSpec& spec, bool pauses = false,
                         const char* rules = "0011111120")
        : wall_(BuildWall(spec)) {
        QDir::setCurrent(dir_.path());
        WatchOptions o;
        o.noPause = !pauses;
        w = std::make_unique<FrmQuorint>(o);
        Game& g = w->game();
        for (int i = 1; i <= 10; ++i) g.Set.RuleOpt[i] = static_cast<int16_t>(rules[i - 1] - '0');
        const char* names[5] = {"", "あなた", "一郎", "二郎", "三郎"};
        for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = names[i];
        g.Set.SiaiSum = 1;
        g.Set.GameSpeed = 1;
        g.ScriptWall = &wall_;
        g.ScriptStartOya = static_cast<int16_t>(spec.oya);
        g.ScriptThink = [this](int h, int kind, ThinkResult& r) {
            auto& q = moves[h];
            r = ThinkResult{};
            if (!q.empty()) {
                r = q.front();
                q.pop_front();
                return true;
            }
            const PlyInfo& p = w->game().Ply[h];
            r.SutePi = kind == kActSuteTumo ? p.TumoPi : p.TePi[p.PiSum];
            return true;
        };
        g.HandObserver = [this](const Game&) { ++handsEnded; };
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) qWarning("window not exposed");
    }
    ~WindowTable() { QDir::setCurrent(QDir::tempPath()); }

    Game& g() { return w->game(); }
    TableView* view() { return w->table(); }
    QString Dir() const { return dir_.path(); }

    void Start() { w->BeginGame(); }
    void Click(QPoint at) { QTest::mouseClick(view(), Qt::LeftButton, {}, at); }
    void ClickTile(int pos) { Click(view()->HandTileCentre(pos)); }
    void ClickTile(std::string_view tile) { ClickTile(Game::FindPi(g().Ply[1], T(tile))); }
    // A mouse move delivered to the table (QTest::mouseMove goes astray at scale 2).
    void Hover(int pos) {
        const QPointF at = view()->HandTileCentre(pos);
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }
    void Key(Qt::Key k) { QTest::keyClick(w.get(), k); }
    // Opens the pop-up menu by a right click and returns its visible item captions.
    QStringList PopUp() {
        QTest::mouseClick(view(), Qt::RightButton, {}, QPoint(300, 250));
        QStringList items;
        for (QAction* a : w->popUpMenu()->actions()) items << (a->isSeparator() ? "-" : a->text());
        return items;
    }
    void Choose(const QString& caption) {
        for (QAction* a : w->popUpMenu()->actions()) {
            if (a->text() == caption) {
                w->popUpMenu()->hide();
                a->trigger();
                return;
            }
        }
        QFAIL(qPrintable("no pop-up item " + caption));
    }
    void Sute(int h, std::string_view tile, bool reach = false) {
        ThinkResult r;
        r.SutePi = T(tile);
        r.ReachFlg = reach ? 1 : 0;
        moves[h].push_back(r);
    }

    ModalWatcher modals;
    std::unique_ptr<FrmQuorint> w;
    std::deque<ThinkResult> moves[5];
    int handsEnded = 0;

  private:
    QTemporaryDir dir_;
    Dim<PiCode, 136> wall_;
};

}  // namespace quorint::test
