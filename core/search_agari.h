// SearchAgari: the four-player game's evaluator. Every reading of the concealed tiles
// (standard shape, seven pairs, 国士無双, 十三不搭) becomes a YakuRes with its yaku by
// category and its fu; the reading with the largest HanKey, then fu, is chosen.
// Points are not compared here: CalUnitScore and CalYakuScore follow a declared win.
#pragma once

#include <cstdint>

#include "four_agari_input.h"
#include "yaku_res.h"
#include "yaku_table.h"

namespace core {

class FourAgariEvaluator {
  public:
    // Distinct standard readings of fourteen tiles number at most four (checked
    // exhaustively by the tests); with seven pairs, 国士無双 and 十三不搭 that is seven.
    static constexpr int kYakuResMax = 8;

    // The chosen reading; ResKind -1 when no shape wins. Valid until the next call.
    const YakuRes& SearchAgari(const AgariPly& ply, const AgariBa& ba, const AgariReq& req);

    // The readings of the last evaluation in the order found.
    int YakuResSum() const { return candSum_; }
    const YakuRes& Cand(int i) const { return cand_[i]; }
    const YakuRes& Chosen() const { return res_; }

  private:
    // One set of a reading: kind 1 pair, 2 run, 3 triplet or quad.
    struct FourSet {
        PiCode Pi = 0;  // a run by its middle tile
        int16_t kind = 0;
        int16_t KanFlg = 0;
        int16_t NakiFlg = 0;  // a called meld
        int16_t Suit = 0;
        int16_t Atri = 0;
    };
    // The concealed split in progress; stage keeps one order of set kinds per code
    // (runs, then triplets, then the pair) so no reading is reached twice.
    struct Search {
        PiMap counts;
        PiCode JanPi = 0;
        Dim<PiCode, 4> SyunPi;
        int16_t SyunPiCnt = 0;
        Dim<PiCode, 4> KooPi;
        int16_t KooPiCnt = 0;
    };
    struct Ments {
        PiMap JanCnt, SyunCnt, KooCnt, AnKooCnt, KanCnt;
        DimRange<FourSet, 0, 4> sets;
        int16_t SyunSum = 0;   // declared チー included
        int16_t KooSum = 0;    // triplets and quads
        int16_t AnKooSum = 0;  // concealed triplets and quads, declared 暗槓 included
        int16_t KanSum = 0;
        int16_t NakiSum = 0;  // open calls
        DimRange<int16_t, 0, 2> AtriCnt;
        DimRange<int16_t, 0, 3> SuitCnt;
    };

    void SearchMents(int code, int stage);
    YakuRes& NewCand();
    void SetMents();
    void AddSet(int sno, PiCode pi, int kind, int kan, int naki, int anKoo);
    void SetYakuNml(Yaku y, int hanCnt = 0);
    void SetYakuMan(YakuMan y);
    void CheckFirstTurnYakuman();
    void DetectYakuMan();
    void DetectYakuNml();
    void CheckMenzen();
    void CheckReachDora();
    void CheckFanpai();
    void CheckSanankou();
    void CalYakuNmlStdScore();
    void CheckTiitio();
    void CheckKokusi();
    void CheckSiisanputoo();
    void SelectYakuRes();

    bool IsTumo() const { return req_.AgariKind == kFourTumo; }
    bool IsOpen() const { return ply_.NakiMentsSum > 0; }

    AgariPly ply_;  // the evaluator's own copy; a ロン tile is added to it
    AgariBa ba_;
    AgariReq req_;
    Search srch_;
    Ments ments_;
    Dim<YakuRes, kYakuResMax> cand_;
    int candSum_ = 0;
    YakuRes res_;
};

// The shape of 十三不搭: fourteen concealed tiles with no triplet, exactly one pair, and
// every two tiles of a suit at least three apart.
bool IsSiisanputooShape(const PiMap& te);

}  // namespace core
