// The calculator's main window over a fresh, empty working folder for every test case.
// Window test classes derive from it and add their cases as private slots; Qt Test finds
// the inherited initTestCase/init/cleanup.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string_view>

#include "dravelo/frm_dravelo.h"

namespace dravelo::test {

class WindowFixture : public QObject {
    Q_OBJECT

  public:
    // Whether a fresh window must also be the active one (keyboard focus) or only shown.
    enum class Wait { Exposed, Active };
    explicit WindowFixture(Wait wait = Wait::Exposed) : wait_(wait) {}

  protected:
    std::unique_ptr<FrmDravelo> w_;

    FrmDravelo& W() { return *w_; }
    // A fresh window over the working folder, as at program start (no splash).
    void Restart();
    void Press(const char* button);
    QString T(const char* label);
    // Chooses the seat wind (1 東 .. 4 北) from the seat picture's pop-up menu.
    void SetSeat(int wind);
    // Enters the hand, presses the win button (kind 0 ron, 1 tsumo) and clicks the winning
    // tile; `prompt`, when given, is the instruction expected while the tile is chosen.
    void Win(std::string_view hand, int kind, std::string_view tile, const QString& prompt = {});

  private slots:
    void initTestCase();
    void init();
    void cleanup();

  private:
    const Wait wait_;
    QTemporaryDir dir_;
    QString oldDir_;
};

}  // namespace dravelo::test
