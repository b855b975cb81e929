#pragma once
// The arithmetic of INSS compensations applied against GPS debits with
// monetary correction, and the small records the compensation work passes
// its values in.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/Singleton.h"
#include "platform/core/Variant.h"
#include "recordsdesk/taxdebits/gps/IGerarDebitoGPSEmpresa.h"

namespace pl {
class TnClientDataSet;
class TnDMClientDataSet;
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
  // The consolidated run over the stored debits of the period: the open
  // compensations applied to them in eight passes, then the month's
  // monetary correction of every compensation.
  void Executar();

  // The run's reference month of a GPS type: the homologation month of a
  // labour-claim GPS of a complementary or agreement period.
  pl::TDateTime CarregarDataInicialOuHomologacao(pl::TDateTime ADataInicial, int ATipoGPS) const;
  // What one compensation (the current row of ACompensacao) pays of a
  // debit's remainder ARestante; stages the use, the cross month and the
  // used-up mark.
  double CalcularCompensacao(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int AEstabComp,
                             int AEstabDebito, int ACodigoOutEmp, const std::string& AClassifOrgan,
                             pl::TDateTime ADataInicial, int ACodigoImposto, int AVariacaoImposto,
                             double ARestante, double APercCompens, bool ASoCompMonetaria,
                             pl::TnClientDataSet& ACompensacao);
  // Records what CalcularCompensacao staged (and, for a debit, the amount
  // it compensated), in one transaction.
  void GravarCompensacao(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                         const TChaveCompDet& AChaveDet, double AValor, bool ASoCompMonetaria,
                         int AChaveDebitoGPS);

 protected:
  // The monthly index (percent) of a correction form at a date.
  virtual double PegarCotacao(pl::TDateTime AData, int AFormaCorrecao);
  // The accumulated correction (percent) of a compensation up to a date.
  virtual double PegarCorrecaoSelic(int ATipoGPS, int AFormaCorrecao, pl::TDateTime ADataInicial,
                                    pl::TDateTime ACompetCorrecao);

 private:
  void CarregarPeriodo();
  void CarregarTabelaContabil();
  int PegarCodigoTabCTB(int ATipoLcto);
  void PrepararSQL();
  void LiberarPasso();
  void ExecutarPasso(int APasso);
  void ExecutarCorrecaoMensal();
  void PrepararCompCruzada(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                           pl::TnClientDataSet& ACompensacao);
  bool DebitoPossuiGPS(int AQuebra);
  bool CompensacaoPossuiGPS(int AQuebra, pl::TnClientDataSet& ACompensacao);
  bool UnidadePossuiGPS(int AQuebra, int ACodigoOutEmp, int ACodigoEstab, const std::string& AClassifOrgan);
  bool CompensacaoRealizada(std::int64_t ACodigoINSSComp, int ACodigoEmpresa) const;
  void MarcarRealizada(std::int64_t ACodigoINSSComp, int ACodigoEmpresa, int ACodigoOutEmp,
                       const std::string& AClassifOrgan);

  using TChaveCruzada = std::tuple<std::int64_t, int, pl::TDateTime>;
  using TChaveDet = std::tuple<int, std::int64_t, int, int, std::string>;
  static TChaveDet ChaveDet(const TChaveCompDet& c);

  std::unique_ptr<pl::TnClientDataSet> curDebitoGPS, curINSSCOMP, CurINSSCompCruzada, curCompINSSDet,
      curCompINSSDetCorrMensal, curTabelaContabil;
  std::unique_ptr<pl::TnDMClientDataSet> SQLUpdateINSSComp, SQLInsertCompDet, SQLUpdateDebitoGPS,
      SQLUpdateFormaDebitoGPS, SQLInsertCompCruzada, SQLUpdateCompCruzada;
  std::map<std::tuple<std::int64_t, int>, TDadoCompRealizada> FListaCompRealizada;
  std::map<TChaveDet, TDadosCompDet> FListaCompDet;
  std::map<TChaveCruzada, TDadosCompCruzada> FListaCompCruzada;
};

// The accumulated correction (percent) of a compensation whose payment was
// made in the month of ACompetCorrecao, compensated in the GPS of type
// ATipoGPS and competence ADataInicial (paid the month after for types 1,
// 3, 9, 10 and 11, in that month for the others): the monthly indexes of
// its correction form from the month after the payment to the month before
// the compensation, plus 1 for the month of the compensation; 0 for form 3
// and for a compensation not after the payment's month. APegarCotacao
// reads the index of a form at a month.
double SomarCorrecaoCompensacao(int ATipoGPS, int AFormaCorrecao, pl::TDateTime ADataInicial,
                                pl::TDateTime ACompetCorrecao,
                                const std::function<double(pl::TDateTime, int)>& APegarCotacao);
// The monthly index (percent) of a correction form: the quotation of the
// currency of the same code at the first day of the month; none counts as 0.
double PegarCotacaoCorrecao(pl::TDateTime AData, int AFormaCorrecao);

using TnMoxOGPSConsolidadaSingleton = pl::TnSingleton<TnMoxOGPSConsolidada>;
