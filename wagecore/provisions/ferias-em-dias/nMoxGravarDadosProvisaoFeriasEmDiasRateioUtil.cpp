/*
 * Replaces one stored apportioned row by a delete followed by an insert. The setters only keep
 * pointers; GravarDados does the work, building both parameter lists before it hands the two
 * statements to GravarProvisaoFeriasEmDias, which settles the transaction. Parameters are bound by
 * name: the key comes from one helper shared by both statements, the other columns from a table of
 * readers. The inserted row is then noted for the run, so that the later clearing of the month
 * leaves it in place.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasRateioUtil.h"

#include <iterator>

#include "platform/core/Exceptions.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravacaoProvisaoFeriasEmDias.h"

using Util = TnMoxGravarDadosProvisaoFeriasEmDiasRateioUtil;

namespace {

using R = TnMoxDadosProvisaoFeriasEmDiasRateio;

// Pairs a parameter name with the function that reads its value. The plain function pointer
// accepts only lambdas that capture nothing, so a reader can depend on the record alone.
struct TColuna {
  const char* nome;
  pl::Variant (*valor)(const R&);
};

// A code without value reaches the table as NULL.
pl::Variant Opcional(const pl::Variant& v) { return v.IsClear() ? pl::Variant::Null() : v; }

// The columns after the key, in the order of the insert.
const TColuna kColunas[] = {
    {"CODIGOOUTEMPEMP", [](const R& r) { return Opcional(r.CodigoOutEmpEmp); }},
    {"CODIGOCENTROCUSTO", [](const R& r) { return Opcional(r.CodigoCentroCusto); }},
    {"ORIGEMDADO", [](const R& r) { return pl::Variant(static_cast<int>(r.OrigemDado)); }},
    {"PROVISAOMESREMUNERACAO", [](const R& r) { return pl::Variant(r.ProvisaoMesRemuneracao()); }},
    {"PROVISAOMESTERCOFERIAS", [](const R& r) { return pl::Variant(r.ProvisaoMesTercoFerias()); }},
    {"PROVISAOMESFGTS", [](const R& r) { return pl::Variant(r.ProvisaoMesFGTS()); }},
    {"PROVISAOMESINSS", [](const R& r) { return pl::Variant(r.ProvisaoMesINSS()); }},
    {"PROVISAOMESPIS", [](const R& r) { return pl::Variant(r.ProvisaoMesPIS()); }},
    {"PAGOREMUNERACAO", [](const R& r) { return pl::Variant(r.PagoRemuneracao()); }},
    {"PAGOTERCOFERIAS", [](const R& r) { return pl::Variant(r.PagoTercoFerias()); }},
    {"PAGOINSS", [](const R& r) { return pl::Variant(r.PagoINSS()); }},
    {"PAGOFGTS", [](const R& r) { return pl::Variant(r.PagoFGTS()); }},
    {"PAGOPIS", [](const R& r) { return pl::Variant(r.PagoPIS()); }},
    {"AJUSTEREMUNERACAO", [](const R& r) { return pl::Variant(r.AjusteRemuneracao()); }},
    {"AJUSTETERCOFERIAS", [](const R& r) { return pl::Variant(r.AjusteTercoFerias()); }},
    {"AJUSTEFGTS", [](const R& r) { return pl::Variant(r.AjusteFGTS()); }},
    {"AJUSTEINSS", [](const R& r) { return pl::Variant(r.AjusteINSS()); }},
    {"AJUSTEPIS", [](const R& r) { return pl::Variant(r.AjustePIS()); }},
    {"DIFERENCAPAGAMENTOREMUNERACAO", [](const R& r) { return pl::Variant(r.DiferencaPagamentoRemuneracao()); }},
    {"DIFERENCAPAGAMENTOTERCOFERIAS", [](const R& r) { return pl::Variant(r.DiferencaPagamentoTercoFerias()); }},
    {"DIFERENCAPAGAMENTOINSS", [](const R& r) { return pl::Variant(r.DiferencaPagamentoINSS()); }},
    {"DIFERENCAPAGAMENTOFGTS", [](const R& r) { return pl::Variant(r.DiferencaPagamentoFGTS()); }},
    {"DIFERENCAPAGAMENTOPIS", [](const R& r) { return pl::Variant(r.DiferencaPagamentoPIS()); }},
    {"CODIGOUSUARIO", [](const R& r) { return pl::Variant(static_cast<int>(r.CodigoUsuario())); }},
    {"DATAHORALCTO", [](const R& r) { return pl::Variant::FromDate(r.DataHoraLancamento()); }},
};

// The row key, kept apart from the record because the delete and the insert may take it from
// different sources. GravarDados fills it by position: swapping two of the int fields here would
// still compile and exchange their values.
struct TChave {
  int empresa, estab, funcContr;
  pl::TDateTime dataInicial, compet;
  int seq;
};

// Serves both statements, so they must name their key parameters alike.
void AdicionarChave(pl::TParams& p, const TChave& k) {
  p.Add("CODIGOEMPRESA").SetValue(k.empresa);
  p.Add("CODIGOESTAB").SetValue(k.estab);
  p.Add("CODIGOFUNCCONTR").SetValue(k.funcContr);
  p.Add("DATAINICIAL").SetValue(pl::Variant::FromDate(k.dataInicial));
  p.Add("COMPET").SetValue(pl::Variant::FromDate(k.compet));
  p.Add("SEQ").SetValue(k.seq);
}

}  // namespace

std::shared_ptr<IGravarDados> Util::New() { return std::make_shared<Util>(); }

// Only the address is kept and the fields are read in GravarDados, so the container must live
// until then and later changes to it count.
IGravarDados& Util::SetContainer(TCalculoContainer& container) {
  FContainer = &container;
  return *this;
}

// The record must outlive GravarDados; a second call replaces the first record, which lets one
// writer be reused.
IGravarDados& Util::SetDadosProvisao(const TnMoxDadosProvisaoFeriasEmDiasRateio& dadosProvisao) {
  FDadosProvisao = &dadosProvisao;
  return *this;
}

std::string Util::GetSQLInclusaoProvisaoFeriasEmDiasRateio() { return pl::PegarSQL("ProvisaoFeriasEmDiasRateioIns"); }

std::string Util::GetSQLDeleteProvisaoFeriasEmDiasRateio() { return pl::PegarSQL("ProvisaoFeriasEmDiasRateioDel"); }

void Util::GravarDados() {
  if (FDadosProvisao == nullptr) throw pl::Exception("Dados do rateio da provisão de férias não informados");
  const R& r = *FDadosProvisao;
  const TChave registro{r.CodigoEmpresa(), r.CodigoEstab(), r.CodigoFuncContr(), r.DataInicial(), r.Compet(), r.Seq};
  // The delete starts from the record's key and a container replaces four of its values.
  // Establishment and sequence stay the record's: with establishment 2 and sequence 3 in the
  // record, the delete aims at 2 and 3 whatever the container holds.
  TChave exclusao = registro;
  if (FContainer != nullptr) {
    exclusao.empresa = FContainer->FCodigoEmpresa;
    exclusao.funcContr = FContainer->FCodigoFuncContr;
    exclusao.dataInicial = FContainer->FDataInicioPerAquis;
    exclusao.compet = FContainer->FCompet;
  }
  pl::TParams del;
  AdicionarChave(del, exclusao);
  pl::TParams ins;
  AdicionarChave(ins, registro);
  // All getters run here, before any statement, so an error in one of them leaves the table
  // untouched.
  for (const TColuna& c : kColunas) ins.Add(c.nome).SetValue(c.valor(r));

  GravarProvisaoFeriasEmDias([&] {
    // The delete must come first: in the other order it would take away the new row whenever both
    // keys agree.
    pl::ExecutarSQLDireto(GetSQLDeleteProvisaoFeriasEmDiasRateio(), del);
    pl::ExecutarSQLDireto(GetSQLInclusaoProvisaoFeriasEmDiasRateio(), ins);
    // Notes the key that was inserted, not the one deleted, and only after both statements
    // succeeded.
    provisao_ferias_em_dias::AnotarRateio(registro.empresa, registro.estab, registro.funcContr, registro.dataInicial,
                                          registro.compet, registro.seq);
  });
}
