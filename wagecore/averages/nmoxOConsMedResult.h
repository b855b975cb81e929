#pragma once
// Result model of the averages of a run: one TnMediaCalculo per cached
// average of an event, with one month line per month of its vector; read by
// the averages consultation and the averages screens.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

// One month of an average.
class TnMediaCompetencia {
 public:
  virtual ~TnMediaCompetencia() = default;
  // Texts of the reference and of the value; the base class has none.
  virtual std::string GetReferenciaEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const;
  virtual std::string GetValorEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const;

  bool FUtilizadoMedia = false;
  double FReferenciaEvento = 0;
  double FValorEvento = 0;
  int FCodigoPerCalculo = 0;
  pl::TDateTime FCompetencia = 0;
  double FCotacaoAcum = 0;
  std::string FDescrCotacao;
};

// Overtime averages (procedures 023, 024): quantities are minutes.
class TnMediaCompetenciaHoraExtra : public TnMediaCompetencia {
 public:
  std::string GetReferenciaEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const override;
  std::string GetValorEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const override;
};

// Value averages (procedures 025, 026, 089, 092).
class TnMediaCompetenciaValor : public TnMediaCompetencia {
 public:
  std::string GetReferenciaEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const override;
  std::string GetValorEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const override;
};

// Percentage averages (procedures 048, 049).
class TnMediaCompetenciaPercentual : public TnMediaCompetencia {
 public:
  std::string GetReferenciaEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const override;
  std::string GetValorEventoFMT(const std::string& AHoraCent, bool AArredondaHoraCent) const override;
};

// Owning list of month lines, sorted by competence.
class TnListaMediaCompetencia {
 public:
  TnMediaCompetencia& Add(std::unique_ptr<TnMediaCompetencia> item);
  TnMediaCompetencia& operator[](int indice) const { return *FItens.at(std::size_t(indice)); }
  int Count() const { return int(FItens.size()); }
  // Earlier competence first; equal competences keep their order.
  void Sort();

 private:
  std::vector<std::unique_ptr<TnMediaCompetencia>> FItens;
};

// Order of two month lines: -1 when Right is later, 1 when earlier, 0 when
// equal or either is absent.
int CompararMediaCompetencia(const TnMediaCompetencia* Left, const TnMediaCompetencia* Right);

// One cached average of one averaged event for one base event and option.
class TnMediaCalculo {
 public:
  TnMediaCalculo();
  // Caption of the overtime-average kind.
  std::string GetTipoMediaHoraExtFMT() const;

  int FMeses = 0;
  int FMaiores = 0;
  int FDivisor = 0;
  int FTipoMediaHoraExt = 0;
  std::string FTitCotacaoAcum;
  std::string FTitUtilizadoMedia;
  std::string FTitCompetencia;
  std::string FTitCodigoEvento;
  std::string FTitValorEvento;
  std::string FTitCodigoPerCalculo;
  std::string FTitReferenciaEvento;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FCompetIni = 0;
  pl::TDateTime FCompetFin = 0;
  TnListaMediaCompetencia FCompetencias;
  int FTipoEventoRef = 0;
  int FCodigoEventoUtil = 0;
  int FCodigoEventoRef = 0;
  std::string FDescrEventoUtil;
  std::string FDescrEventoRef;
  std::string FDescrCotacao;
  int FSeqExc = 0;
  bool FUtilizadoNoCalculo = false;
  double FValorEvento = 0;
  double FValorTotalEvento = 0;
  double FValorCalculo = 0;
  double FValorHora = 0;
  std::vector<std::string> FCalculo;  // calculation-memory lines of the event
  int FCodigoProfTipoAula = 0;
  std::string FDescrProfTipoAula;
};

// Averages of a run: averages key (TKeyMediaComparer) -> the results of
// that company, contract and event.
using TnEventoMediaCalculada = std::map<int, std::vector<std::unique_ptr<TnMediaCalculo>>>;
