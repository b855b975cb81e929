/*
 * Sets up one employee whose calculation object runs on in-memory rows while its neighbouring
 * steps are lambdas bound to the fixture. A test fills the rows through Linhas and Ganhos, sets
 * the employee values on e_ and the answer fields, then calls Novo and runs the steps it checks.
 * The lambdas read those fields when they are called, and some store what they were given (INSS
 * bases, written shares, final totals) back in the fixture for the assertions. Objects made in one
 * test share c_, e_ and cur_, so what one writes to e_ is still there for the next.
 */
#pragma once
// An employee with apportioned events, held in memory, for the tests of the
// apportionment of the vacation provision in days: the container's rows, the
// provision record, a combination list of its own and answers of the
// neighbouring steps chosen by each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste_rateio {

using TRateio = TnMoxDadosProvisaoFeriasEmDiasRateio;
using TCalculo = TnMoxCalcularProvisaoFeriasEmDiasRateio;

// Pairs in the order first added; codes set when above 0.
class TListaCombinacao final : public IListaCombinacaoCentroCustoRateio {
 public:
  void AdicionarCombinacaoCentroCusto(int outEmp, double centroCusto, TnMoxDadosProvisaoFeriasEmDias& dados) override {
    // A repeated pair keeps its first share and number, so the rows of a pair meet in one share.
    if (BuscarDadosProvisao(outEmp, centroCusto) != nullptr) return;
    auto r = std::make_unique<TRateio>(dados);
    // Taken before the push, so numbering starts at 1 without gaps.
    r->Seq = static_cast<std::int16_t>(lista_.size() + 1);
    if (outEmp > 0) r->CodigoOutEmpEmp = pl::Variant(outEmp);
    if (centroCusto > 0) r->CodigoCentroCusto = pl::Variant(centroCusto);
    lista_.push_back({outEmp, centroCusto, std::move(r)});
  }
  // The list keeps ownership. Growing the vector moves the unique_ptr, not the share, so pointers
  // handed out earlier stay valid.
  TRateio* BuscarDadosProvisao(int outEmp, double centroCusto) override {
    for (auto& e : lista_)
      if (e.outEmp == outEmp && e.centroCusto == centroCusto) return e.dados.get();
    return nullptr;
  }
  std::vector<TRateio*> ListaDadosProvisao() override {
    std::vector<TRateio*> r;
    for (auto& e : lista_) r.push_back(e.dados.get());
    return r;
  }

 private:
  struct TEntrada {
    int outEmp;
    double centroCusto;
    std::unique_ptr<TRateio> dados;
  };
  std::vector<TEntrada> lista_;
};

// A row of FRateioCalculado.
struct TLinha {
  int evento;
  double centroCusto;
  int outEmp;
  double valor;
  std::string estrut;
  int tipo = 1;
  int tipoAula = 0;
};

// A clear code reads as 0, the same value that AdicionarCombinacaoCentroCusto leaves unset, so the
// answer maps use key 0 for no other company.
inline int OutEmp(const TRateio& r) { return r.CodigoOutEmpEmp.IsClear() ? 0 : pl::VarToIntDef(r.CodigoOutEmpEmp, 0); }
inline double CentroCusto(const TRateio& r) {
  return r.CodigoCentroCusto.IsClear() ? 0 : pl::VarToFloatDef(r.CodigoCentroCusto, 0);
}

class Funcionario : public ::testing::Test {
 protected:
  void SetUp() override {
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicial = pl::EncodeDate(2024, 5, 1);
    c_.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    e_.SetCodigoEmpresa(1);
    e_.SetCodigoEstab(2);
    e_.SetCodigoFuncContr(10);
    e_.SetDataInicial(c_.FDataInicioPerAquis);
    e_.SetCompet(c_.FCompet);
    // Gives the month values their scale: a share of 1000 for 30 days becomes 1000 / 30 * 2.5 =
    // 83.33.
    e_.SetDiasAdquiridosCompet(2.5);
  }

  // Calculated events (one per distinct event code) and their rows, sorted
  // as the container keeps them.
  void Linhas(std::vector<TLinha> linhas) {
    // Brings rows of one event together, which the comparison with the last event below relies on.
    std::sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) {
      return std::tie(a.evento, a.centroCusto, a.outEmp, a.tipoAula) <
             std::tie(b.evento, b.centroCusto, b.outEmp, b.tipoAula);
    });
    // Each call replaces the rows and events, including events a test had added by hand.
    c_.FRateioCalculado.clear();
    c_.FEventoCalculado.clear();
    for (const TLinha& l : linhas) {
      auto r = std::make_unique<TDadosRateio>(l.evento, l.centroCusto, l.outEmp, l.tipoAula);
      r->Valor = l.valor;
      r->CodigoEstrut = l.estrut;
      r->TipoEvento = l.tipo;
      c_.FRateioCalculado.push_back(std::move(r));
      if (c_.FEventoCalculado.empty() || c_.FEventoCalculado.back()->CodigoEvento != l.evento)
        c_.FEventoCalculado.push_back(std::make_unique<TDadosEvento>(l.evento));
    }
  }

  // The competence's apportioned earnings that give each share its fraction.
  void Ganhos(const std::vector<std::tuple<double, int, double>>& centroOutEmpValor) {
    // Rows all fall in FCompet with event type 1. Values 100 and 300 give fractions 0.25 and 0.75.
    std::vector<std::vector<pl::Variant>> linhas;
    for (const auto& [cc, oe, v] : centroOutEmpValor)
      linhas.push_back({teste_container::D(c_.FCompet), cc, oe, 1, v});
    c_.FcurCalculoRateio = teste_container::Cursor(
        {{"COMPET", pl::ftDate}, {"CODIGOCENTROCUSTO", pl::ftFloat}, {"CODIGOOUTEMP"}, {"TIPOEVENTO"},
         {"VALOREVENTO", pl::ftFloat}},
        linhas);
  }

  TnServicosRateioProvisaoFeriasEmDias Servicos() {
    // Services not replaced below keep their default behaviour.
    TnServicosRateioProvisaoFeriasEmDias s = PadraoServicosRateioProvisaoFeriasEmDias();
    s.NovaListaCombinacaoCentroCusto = [] { return std::make_unique<TListaCombinacao>(); };
    s.CalcularRescisaoComplementarRateio = [this](auto&, auto&) { return rescCompl_; };
    s.IsGeraValorTransferenciaFilial = [this](auto&, auto&) { return geraTransf_; };
    s.IsCompetTrocaFilial = [this](auto&, auto&) { return competTroca_; };
    s.HasGPS = [this](auto&, auto&, const pl::Variant& oe) {
      // Presence of the key decides, not its bool: an entry of {7, false} would still count as
      // having a table.
      return gps_.count(oe.IsClear() ? 0 : pl::VarToIntDef(oe, 0)) > 0;
    };
    s.GetPercentualRateioCentroCusto = [this](const TRateio& r) {
      auto it = fixo_.find(CentroCusto(r));
      return it == fixo_.end() ? 0.0 : it->second;
    };
    s.GetAliquotasInssRateioOutraEmpresaPatronalEsocial = [this](const TRateio& r) {
      auto it = aliquotas_.find(OutEmp(r));
      return it == aliquotas_.end() ? TnAliquotasInss{} : it->second;
    };
    // The fixture keeps ownership of the three cursors and hands out null until a test sets them.
    s.CurListaDadosRateioOutraEmpresaRescCompl = [this](auto&) { return listaRescCompl_.get(); };
    s.CurCloneEventoBase = [this](auto&) { return eventoBase_.get(); };
    s.CurProcessoAdmJud = [this](auto&) { return processos_.get(); };
    // Paid amount of a share's events: by structure list and cost centre.
    s.PegarValorPagoRateio = [this](TRateio& r, auto&, const std::string& estr, bool) {
      // The structure list must match as a whole string; the same codes in another order find
      // nothing and give 0.
      auto it = pago_.find({estr, CentroCusto(r)});
      return it == pago_.end() ? 0.0 : it->second;
    };
    s.PegarValorPagoINSSRateio = [this](auto&, const TDadosRateio& l, TRateio&, auto&) {
      // Checked with count first, since operator[] would insert a missing company.
      return pagoINSS_.count(l.CodigoOutEmp) ? pagoINSS_[l.CodigoOutEmp] : 0.0;
    };
    s.PegarPercentualRateioRescCompl = [this](TRateio& r, auto&, const std::string& estr) {
      estruturasRescCompl_ = estr;
      return percRescCompl_.count(r.Seq) ? percRescCompl_[r.Seq] : 0.0;
    };
    // Employer INSS of another company: 10% (20% for company 7), in cents.
    s.PegarINSSParteEmpresaRateio = [this](auto&, auto&, int oe, double saldo) {
      // Keeps the unrounded base: company 7 with 1300 records {7, 1300} and returns 260.
      basesINSS_.push_back({oe, saldo});
      return pl::RoundValor(saldo * (oe == 7 ? 0.2 : 0.1), 2);
    };
    s.GravarDadosRateio = [this](auto&, TRateio& r) { gravados_.push_back(r.Seq); };
    s.AtualizarValoresINSSEmpresa = [this](auto&, double m, double p, double a, double d, double sf) {
      // Order is month, paid, adjustment, payment difference, final balance; a new call overwrites
      // the last.
      atualizados_ = {m, p, a, d, sf};
    };
    return s;
  }

  // Rows and rescCompl_ must be set before this call, as tests read the mode and shares straight
  // from the new object.
  std::unique_ptr<TCalculo> Novo() { return std::make_unique<TCalculo>(c_, e_, cur_, Servicos()); }

  TCalculoContainer c_;
  TnMoxDadosProvisaoFeriasEmDias e_;
  // Built from c_, so it must stay declared after it.
  TnMoxCarregarCursoresProvisaoFeriasEmDias cur_{c_};
  bool rescCompl_ = false, geraTransf_ = false, competTroca_ = false;
  std::map<int, bool> gps_;
  std::map<double, double> fixo_;
  std::map<int, TnAliquotasInss> aliquotas_;
  std::map<std::pair<std::string, double>, double> pago_;
  std::map<int, double> pagoINSS_;
  std::map<int, double> percRescCompl_;
  std::string estruturasRescCompl_;
  std::vector<std::pair<int, double>> basesINSS_;
  std::vector<int> gravados_;
  std::vector<double> atualizados_;
  std::unique_ptr<pl::TnClientDataSet> listaRescCompl_, eventoBase_, processos_;
};

}  // namespace teste_rateio
