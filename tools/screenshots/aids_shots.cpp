// The learning aids' pictures on scripted hands, from the real windows: the waits panel
// on a hovered tile, the marks over the discards that keep the hand ready, the dora
// marks at scale 1 and 2 and Quorint's "フリテン" mark.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <functional>

#include "driving.h"
#include "frm_quorint.h"
#include "saplomu/engine/tile_pool.h"
#include "saplomu/window/frm_saplomu.h"
#include "shots.h"
#include "table_layout.h"
#include "tests/quorint/engine/table_fixture.h"
#include "tests/saplomu/engine/scripted_wall.h"

namespace shots {
namespace {

constexpr uint32_t kSeed = 11;

// The user deals 234m 777m 23p 88p 456s 東 with 7m dora: discarding 東 waits on 1p and 4p.
// The others discard what they draw; seat 2 lets 4p go, which the user lets pass.
quorint::test::WallSpec AidsWall() {
    quorint::test::WallSpec w;
    w.oya = 1;
    w.dead = "9m9m9m9m6m";
    w.hands[1] = "234m777m23p88p456s1z";
    w.hands[2] = "158m569p79s23467z";
    w.hands[3] = "268m26p237s23467z";
    w.hands[4] = "38m37p379s123467z";
    w.draws = "4p5z4z9s";
    return w;
}

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) QTest::qWait(5);
    return done();
}

}  // namespace

bool ShootQuorintAids(const QDir& out) {
    quorint::WatchOptions options;
    options.noPause = true;
    quorint::FrmQuorint w(options);
    quorint::Game& g = w.game();
    const auto wall = quorint::test::BuildWall(AidsWall());
    g.ScriptWall = &wall;
    g.ScriptStartOya = 1;
    g.ScriptThink = [&g](int h, int kind, quorint::ThinkResult& r) {
        const quorint::PlyInfo& p = g.Ply[h];
        r = quorint::ThinkResult{};
        r.SutePi = kind == quorint::kActSuteTumo ? p.TumoPi : p.TePi[p.PiSum];
        return true;
    };
    g.Set.RuleOpt[quorint::kRuleSakiduke] = 1;  // so the 4p is offered
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    ModalAnswerer answerer;
    const char* names[5] = {"", "あなた", "一郎", "二郎", "三郎"};
    for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = names[i];
    w.BeginGame();
    using Wait = quorint::Game::UserWait;
    if (!WaitFor([&] { return g.Waiting() == Wait::Discard; })) return false;
    quorint::TableView* table = w.table();
    const int ton = quorint::Game::FindPi(g.Ply[1], core::kTon);
    HoverAt(table, table->HandTileCentre(ton));
    bool ok = Save(&w, out, QStringLiteral("quorint-waits-hover"));
    const QRect hand(0, 440, quorint::kTableWidth, quorint::kIndicateTop - 440);
    ok = SaveScaled(table, hand, 2, out, QStringLiteral("quorint-dora-x2")) && ok;
    ClickAt(table, table->HandTileCentre(ton));
    if (!WaitFor([&] { return g.Waiting() == Wait::Claim; })) return false;
    ClickAt(table, QPoint(20, 20));  // lets the 4p pass
    if (!WaitFor([&] { return g.Waiting() == Wait::Discard; })) return false;
    HoverAt(table, QPoint(20, 20));
    ok = Save(&w, out, QStringLiteral("quorint-furiten")) && ok;
    g.AbortGame();
    w.hide();
    return ok;
}

bool ShootSaplomuAids(const QDir& out) {
    saplomu::WatchOptions watch;
    watch.noPause = true;
    saplomu::FrmSaplomu w(".", watch, kSeed);
    saplomu::Game& g = w.game();
    // The user deals 123456789m 11p 56s 9p with 9m dora; the COM waits on 2s/5s.
    std::string error;
    const auto wall = saplomu::testing::ScriptedWall(
        saplomu::BuildTilePool(g.env.UsePi), g.rule.KanDora == 1,
        {"123456789m11p56s9p", "234567p11z222z34s", "3z8m8p8p8s8s", "7s"}, error);
    if (!wall) {
        std::fprintf(stderr, "Saplomu: %s\n", error.c_str());
        return false;
    }
    saplomu::Game::Script script;
    script.walls.push_back(*wall);
    script.firstOya = saplomu::kUser;
    g.script = &script;
    w.Start(false);
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    ModalAnswerer answerer;
    w.findChild<QAction*>(QStringLiteral("mnuFileStart"))->trigger();
    if (!QTest::qWaitFor([&] {
            return g.GameMode == saplomu::GameStage::Playing && !w.Busy() &&
                   g.PlayState == saplomu::Phase::UserDiscard;
        }))
        return false;
    saplomu::TableView* table = w.table();
    const saplomu::PlyDat& p = g.ply[saplomu::kUser];
    int pos = 0;
    for (int i = 1; i <= p.TPiCnt; ++i) {
        if (p.TPi[i] == 29) pos = i;  // 9p
    }
    HoverAt(table, table->HandCentre(pos));
    bool ok = Save(&w, out, QStringLiteral("saplomu-waits-hover"));
    ok =
        SaveScaled(table, QRect(0, 470, 640, 128), 2, out, QStringLiteral("saplomu-dora-x2")) && ok;
    g.EndGame();
    w.hide();
    return ok;
}

}  // namespace shots
