#pragma once
// The company's GPS table row in force at a date (tax codes, rates and
// judicial-process codes) and, read on first use, the agreements of that
// table.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

class TDadosGpsConvenio {
 public:
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoTabGps = 0;
  pl::TDateTime DataInicial = 0;
  std::string TipoConv;
  double PercDevido = 0;
  double PercRetido = 0;
};

// The agreements of one GPS table, in the order read; owns them.
class TnListaDadosGpsConvenio {
 public:
  TnListaDadosGpsConvenio() = default;
  // Loads the agreements of the company's GPS table of that start date.
  TnListaDadosGpsConvenio(int codigoEmpresa, int codigoTabGps, pl::TDateTime dataInicial);

  int Add(std::unique_ptr<TDadosGpsConvenio> item);
  TDadosGpsConvenio* Get(int index) const;
  int Count() const noexcept { return static_cast<int>(FItens.size()); }
  void Clear() noexcept { FItens.clear(); }
  // The first agreement of exactly that type (case counts); nullptr when none.
  TDadosGpsConvenio* BuscaTipoConv(std::string_view tipoConv) const;

 private:
  std::vector<std::unique_ptr<TDadosGpsConvenio>> FItens;
};

class TDadosGPS {
 public:
  // Loads the company's GPS row with the latest start at or before `data`;
  // without one every value is 0.
  TDadosGPS(int codigoEmpresa, pl::TDateTime data);
  ~TDadosGPS();
  TDadosGPS(const TDadosGPS&) = delete;
  TDadosGPS& operator=(const TDadosGPS&) = delete;

  double PercDirAuton = 0, PercParteEmp = 0, PercProdRurais = 0, PercParteTerc = 0, PercParteSat = 0,
         PercentFinanc = 0, PercIsencaoFilant = 0, PercCoopTrab = 0, PercAcrescFap = 0, PercTerComProc = 0,
         PercRatComProc = 0, PercFapComProc = 0;
  pl::TDateTime DataInicial = 0;
  std::int32_t VariacaoImposto = 0, VariacaoImpostoTerc13 = 0, Codigoimposto13 = 0, TabelaGPS = 0,
               CodigoImposto = 0, CodigoImpostoTerc13 = 0, VariacaoImpostoTerc = 0, Terceiros = 0, CodigoFPAS = 0,
               CodigoImpostoTerc = 0, VariacaoImposto13 = 0, CodigoAcidTrab = 0, CodigoProcessoJudAdmTer = 0,
               CodigoProcessoJudAdmRat = 0, CodigoProcessoJudAdmFap = 0, CodigoEmpresa = 0;

  // The agreements of the loaded GPS table, read on first use.
  TnListaDadosGpsConvenio& ListaGPSConvenio();
  // Sum of PercDevido over the agreements (0 without any).
  double getPercentDevido();

 private:
  std::unique_ptr<TnListaDadosGpsConvenio> FListaGPSConvenio;
};

// The company's contributions of the competence go by DCTFWeb (the DARF of
// its declaration), no longer by GPS: from the DCTFWeb start of its eSocial
// phasing group (ESOCIALCFG.FASEAMENTO): group 1 from 08/2018, groups 2 and
// 3 (and their variants 5, 8, 9) from 10/2021, group 4 (6, 7) from 07/2022.
// No phasing (0) or an unknown group: false.
bool ContribuicoesPelaDCTFWeb(int faseamento, pl::TDateTime competencia);
// The company's eSocial phasing group at the competence: the ESOCIALCFG row
// in force on the month's last day, else the company's first row; 0 when it
// has none.
int PegarFaseamentoEmpresa(int codigoEmpresa, pl::TDateTime competencia);
