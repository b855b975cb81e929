#pragma once
// The arithmetic of INSS compensations applied against GPS debits with
// monetary correction, and the small records the compensation work passes
// its values in.
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/core/Variant.h"
#include "recordsdesk/taxdebits/gps/IGerarDebitoGPSEmpresa.h"

namespace pl {
class TnClientDataSet;
}

void LimparValorCompensacao(TValorCompensacao& v);

struct TChaveCompRealizada {
  std::int64_t CodigoINSSComp = 0;
  int CodigoEmpresa = 0;
  static TChaveCompRealizada Create(std::int64_t ACodigoINSSComp, int ACodigoEmpresa) {
    return {ACodigoINSSComp, ACodigoEmpresa};
  }
};

struct TDadoCompRealizada {
  std::int64_t CodigoINSSComp = 0;
  int CodigoEmpresa = 0;
  pl::Variant CodigoOutEmp;
  pl::Variant ClassifOrgan;
  std::string CompensRealiz;  // "1": used up
  void Limpar();
};

struct TChaveCompDet {
  int CodigoEmpresa = 0;
  std::int64_t CodigoINSSComp = 0;
  int CodigoEstab = 0;
  pl::Variant ClassifOrgan;
  pl::Variant CodigoOutEmp;
  static TChaveCompDet Create(std::int64_t ACodigoINSSComp, int ACodigoEmpresa, int ACodigoEstab,
                              const pl::Variant& ACodigoOutEmp, const pl::Variant& AClassifOrgan);
};

// One INSSCOMPDET row.
struct TDadosCompDet {
  int CodigoEmpresa = 0;
  std::int64_t CodigoINSSComp = 0;
  int CodigoEstab = 0;
  pl::Variant ClassifOrgan, CodigoOutEmp, CodigoTabctbComp;
  int Ordem = 0;
  pl::TDateTime CompetComp = 0;
  int TipoGPS = 0;
  double ValorComp = 0, ValorCompOrig = 0, SaldoCompCorrig = 0, SaldoCorrig = 0, ValorTotal = 0;
  std::string ChaveOrigem;
  int OrigemDado = 1;
  TDadosCompDet() { Limpar(); }
  void Limpar();
};

// One INSSCOMPCRUZADA row; JaUtilizou: the row is already recorded.
struct TDadosCompCruzada {
  int CodigoEmpresa = 0;
  std::int64_t CodigoINSSComp = 0;
  pl::TDateTime CompetComp = 0;
  pl::Variant CodigoTabCTB;
  double ValorIndice = 0, ValorCorrecao = 0, ValorCorrecaoAcumulado = 0, SaldoInicial = 0, ValorComp = 0,
         SaldoInicialCorrig = 0, SaldoFinal = 0;
  bool JaUtilizou = false;
  // Keeps CodigoTabCTB and ValorCorrecaoAcumulado.
  void Limpar();
};

// The key of the cross-compensation list.
struct TChaveCompCruzada {
  std::int64_t CodigoINSSComp = 0;
  int CodigoEmpresa = 0;
  pl::TDateTime CompetComp = 0;
  static TChaveCompCruzada Create(std::int64_t ACodigoINSSComp, int ACodigoEmpresa, pl::TDateTime ACompet) {
    return {ACodigoINSSComp, ACodigoEmpresa, ACompet};
  }
};

// The monthly correction of one compensation.
struct TCorrecaoMensal {
  double Correcao = 0, CorrecaoAcumulada = 0, SaldoInicial = 0, SaldoInicialCorrig = 0, SaldoFinal = 0;
  void Limpar() { *this = {}; }
};

class TnMoxOGPSConsolidada {
 public:
  TnMoxOGPSConsolidada();
  virtual ~TnMoxOGPSConsolidada();
  TnMoxOGPSConsolidada(const TnMoxOGPSConsolidada&) = delete;
  TnMoxOGPSConsolidada& operator=(const TnMoxOGPSConsolidada&) = delete;

  int CodigoEmpresa = 0;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  int CodigoPerCalculo = 0;
  pl::TDateTime DataHomolg = 0;
  int CodigoTipoCalc = 0, TipoDctoCompl = 0;
  pl::TDateTime Compet = 0;
  std::string TipoGPS;

  // How much of one compensation a debit may use, its corrected balance
  // and the uncorrected share of what is used. AcurCompINSSDet: the
  // company's INSSCOMPDET rows indexed "CodigoEmpresa;CodigoINSSComp".
  TValorCompensacao CalcularValorCompensacaoCruzada(
      int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int ACodigoEstab, int AFormaCorrecao,
      pl::TDateTime ACompetCorrecao, pl::TDateTime ADataInicial, pl::TDateTime ACompet, double AValorComp,
      double AValorOrig, double AValorCorrecaoAcumulado, pl::TnClientDataSet& AcurCompINSSDet,
      bool ASoCompMonetaria);
  // The consolidated run over the stored debits of the period.
  void Executar();

 protected:
  // The monthly index (percent) of a correction form at a date.
  virtual double PegarCotacao(pl::TDateTime AData, int AFormaCorrecao);
};

using TnMoxOGPSConsolidadaSingleton = pl::TnSingleton<TnMoxOGPSConsolidada>;
