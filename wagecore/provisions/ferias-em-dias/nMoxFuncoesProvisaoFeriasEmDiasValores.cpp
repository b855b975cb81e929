// The rule book of the vacation provision in days, second half: the money.
// Remuneration and bases, the vacation paid read from the calculated events
// by structure, the employer INSS, FGTS and PIS charges, the adjustments that
// close each balance and the rewrite of a stored row's INSS columns.
#include <string>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMotivoCategoria.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravacaoProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// The vacation structures whose payment bears employer INSS.
const Funcoes::TEstruturas kEstruturasPagoINSS = {"03.01.01", "03.01.02", "03.01.07", "03.01.08",
                                                   "03.01.09", "03.01.11", "03.01.13", "03.01.50"};

// Ordinal of the intern in the eSocial category table: no one-third.
constexpr int kCategoriaSemTerco = 42;

// An exhausted cursor counts as having no row, so Numero and Texto give 0 or an empty text once a
// walk has run past the last record, even if the set holds data.
bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && !ds->IsEmpty() && !ds->Eof(); }

// A column of the cursor's current row as a number; 0 without a row or
// without the column.
double Numero(const pl::TnClientDataSet* ds, const char* campo) {
  // The ds pointer may be null: TemLinha tests it first, so callers can pass a cursor that was not
  // loaded and get 0.
  if (!TemLinha(ds)) return 0;
  const pl::TField* f = ds->FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// Text counterpart of Numero: empty without a row, without the column or on null. The value is
// trimmed, so a padded "1 " still equals "1" in CalculaINSSEmpresa.
std::string Texto(const pl::TnClientDataSet* ds, const char* campo) {
  if (!TemLinha(ds)) return {};
  const pl::TField* f = ds->FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

// The contract type pays employer INSS.
bool CalculaINSSEmpresa(const TCalculoContainer& c) { return Texto(c.FcurTipoContrato.get(), "CALCULAINSSEMP") == "1"; }

// The FGTS rate comes from the contract type and the PIS rate from the company configuration. Both
// are percentages, so callers divide by 100, and a missing row turns the charge into 0 without an
// error.
double PercFGTS(const TCalculoContainer& c) { return Numero(c.FcurTipoContrato.get(), "PERCFGTS"); }
double PercPIS(const TCalculoContainer& c) { return Numero(c.FcurCfgEmpresaMox.get(), "PERCPIS"); }

bool Casa(const std::string& estrutura, const Funcoes::TEstruturas& estruturas) {
  for (const auto& e : estruturas)
    if (estrutura.find(e) != std::string::npos) return true;
  return false;
}

// Ranges the cursor on company, contract and acquisition-period start (its
// key leads with them; another index is replaced by theirs).
void RangePeriodo(pl::TnClientDataSet& ds, int empresa, int contrato, pl::TDateTime perAquis) {
  const std::string chave = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL";
  // An index that merely begins with the three columns is kept, because a range on its leading
  // fields still works. The index has to be settled before SetRange, since the key values in k are
  // matched to the index fields by position.
  if (pl::UpperCase(ds.GetIndexFieldNames()).rfind(chave, 0) != 0) ds.SetIndexFieldNames(chave);
  const std::vector<pl::Variant> k = {empresa, contrato, pl::Variant::FromDate(perAquis)};
  // The same key serves as lower and upper bound, which leaves just the rows of this company,
  // contract and period. The range stays on the cursor after the return, so later readers of it
  // see only those rows.
  ds.SetRange(k, k);
}

// Sum of VALOREVENTO of the rows from the current one whose structure
// matches; `aceitar` filters further.
template <typename F>
double Somar(pl::TnClientDataSet& ds, const Funcoes::TEstruturas& estruturas, F aceitar) {
  double total = 0;
  // Starts wherever the cursor stands and leaves it at the end. Callers therefore go to the first
  // row beforehand, and must reposition the cursor before reading a row from it again.
  for (; !ds.Eof(); ds.Next()) {
    if (!Casa(ds.FieldByName("CODIGOESTRUT")->AsString(), estruturas) || !aceitar(ds)) continue;
    total += ds.FieldByName("VALOREVENTO")->AsFloat();
  }
  return total;
}

// Common body of the two public sums over the period's vacation events; soIncidenciaCP adds the
// social-security filter. The result is 0 when the cursor is not loaded.
double ValorPago(const TCalculoContainer& c, const Funcoes::TEstruturas& estruturas, bool soIncidenciaCP) {
  pl::TnClientDataSet* ds = c.FcurFeriasEvDctoProv.get();
  if (ds == nullptr) return 0;
  RangePeriodo(*ds, c.FCodigoEmpresa, c.FCodigoFuncContr, c.FDataInicioPerAquis);
  ds->First();
  return Somar(*ds, estruturas, [soIncidenciaCP](pl::TnClientDataSet& d) {
    if (!soIncidenciaCP) return true;
    // With the filter on, a missing column, a null or a text that is not a number becomes
    // incidence 0, so the event is left out of the sum.
    const pl::TField* f = d.FindField("INCIDESOCIALCP");
    const int incid = f == nullptr || f->IsNull() ? 0 : pl::VarToIntDef(f->Value(), 0);
    return incid == 11 || incid == 13;
  });
}

constexpr auto kTodos = [](pl::TnClientDataSet&) { return true; };

}  // namespace

// ---- Remuneration and bases ---------------------------------------------------------------

double Funcoes::GetRemuneracao(const TDados& d) { return d.SalBase() + d.MediaValorVar() + d.MediaHoraExtra() + d.Adicional(); }

double Funcoes::GetBaseTerco(const TDados& d, const TContainer& c) {
  const pl::TnClientDataSet* func = c.FcurFuncionario.get();
  // The category code is first mapped to its table ordinal, and it is the ordinal that is compared
  // with kCategoriaSemTerco. Comparing the raw code with 42 would test something else. Without an
  // employee row the code is 0.
  const int categ = TemLinha(func) ? pl::VarToIntDef(func->FieldByName("CATEGESOCIAL")->Value(), 0) : 0;
  if (static_cast<int>(pl::CategoriaESocialDeCodigo(categ)) == kCategoriaSemTerco) return 0;
  // The union's percentage applies to the provisioned remuneration: 3000.00 at 33.33 gives 999.90.
  // Without a union row or with a null percentage the base is 0. The value is not rounded here.
  return d.ProvisaoRemuneracao() * Numero(c.curSindicato.get(), "PERC1TERCFERIAS") / 100;
}

// Cut on the value taken to 15 significant digits, so 0.29 stays 0.29
// (0.29 * 100 is 28.999... in binary).
double Funcoes::CalcularSemArredondar(double valor) { return pl::TruncateValor(valor, 2); }

// ---- Values paid ----------------------------------------------------------------------------

double Funcoes::GetValorPagoPelaListaDeEstrutura(const TContainer& c, const TEstruturas& estruturas) {
  return ValorPago(c, estruturas, false);
}

double Funcoes::GetValorPagoPelaListaDeEstruturaEsocialCP(const TContainer& c, const TEstruturas& estruturas) {
  return ValorPago(c, estruturas, true);
}

double Funcoes::GetValorPagoRemuneracaoPelaEstrutura(const TContainer& c, const TEstruturas& estruturas,
                                                     const TCursores& cur) {
  pl::TnClientDataSet* ferias = c.FcurFeriasEvDctoProv.get();
  // The range must be set before the emptiness test below, which asks whether this acquisition
  // period has vacation events, not whether the whole cursor has.
  if (ferias != nullptr) RangePeriodo(*ferias, c.FCodigoEmpresa, c.FCodigoFuncContr, c.FDataInicioPerAquis);
  // The choice of source depends on the period having events, not on their structures. If the
  // period has vacation events but none matches the list, the result is 0 and the termination is
  // not consulted.
  if (ferias == nullptr || ferias->IsEmpty()) {
    // Paid in a termination: its vacation events.
    pl::TnClientDataSet* resc = cur.CurFeriasEventoRescNormal();
    if (resc == nullptr) return 0;
    RangePeriodo(*resc, c.FCodigoEmpresa, c.FCodigoFuncContr, c.FDataInicioPerAquis);
    resc->First();
    return Somar(*resc, estruturas, kTodos);
  }
  ferias->First();
  return Somar(*ferias, estruturas, kTodos);
}

double Funcoes::GetValorPagoRemuneracaoPelaEstruturaComplementar(const TContainer& c, const TEstruturas& estruturas,
                                                                 const TCursores& cur) {
  pl::TnClientDataSet* ds = cur.CurRescisaoComplementar();
  if (ds == nullptr) return 0;
  // The walk stops on the last row (not past it): the kind tests below read
  // that row.
  double total = 0;
  // Counting the rows replaces the usual test for the end: with 3 rows Next runs twice and the
  // cursor rests on the third. With no rows the loop is skipped and the total stays 0.
  const int linhas = ds->RecordCount();
  ds->First();
  for (int i = 0; i < linhas; ++i) {
    if (i > 0) ds->Next();
    const std::string estrutura = ds->FieldByName("CODIGOESTRUT")->AsString();
    if (Casa(estrutura, estruturas) && estrutura.substr(0, 5) != "05.03")
      total += ds->FieldByName("VALOREVENTO")->AsFloat();
  }
  // Only in these two cases is the vacation paid outside the complementary termination added to
  // the total. The call also moves and ranges the vacation cursor, or the normal termination's, so
  // it comes after the tests.
  if (HasRescisaoComplementarMesmoMesNoPerAquis(c, cur) ||
      (HasRescisaoComplementarDissidio(c, cur) && IsDataRescEPagamentoRescNormalNaCompetProvisao(c)))
    total += GetValorPagoRemuneracaoPelaEstrutura(c, estruturas, cur);
  return total;
}

double Funcoes::GetCalculoPagoINSS(TContainer& c, const TDados& d) {
  // Both the company size and the contract type must call for employer charges; otherwise the INSS
  // paid is 0 and no event is read.
  if (!PorteEmpresaGeraEncargosNaProvisao(c) || !CalculaINSSEmpresa(c)) return 0;
  const double pago = d.CalcularINSSeSocialCP() ? GetValorPagoPelaListaDeEstruturaEsocialCP(c, kEstruturasPagoINSS)
                                                : GetValorPagoPelaListaDeEstrutura(c, kEstruturasPagoINSS);
  // The five rates apply to the same paid amount. With 1000.00 paid and rates of 20, 0, 5.8, 2 and
  // 0, the total is 278.00.
  double total = 0;
  for (double perc : {d.PercentualEmpresa(), d.PercentualEntidadeFinan(), d.PercentualTerceiros(),
                      d.PercentualRateFap(), d.PercentualAposentadoriaEspecial()})
    total += pago * perc / 100;
  // The one-third a process exempts comes off (PagoTercoFerias is negative).
  const std::pair<double, double> dedProc[] = {
      {d.BaseTercoInssEmpresaDedProc(), d.PercentualEmpresa()},
      {d.BaseTercoInssEntFinanDedProc(), d.PercentualEntidadeFinan()},
      {d.BaseTercoInssTerceirosDedProc(), d.PercentualTerceiros()},
      {d.BaseTercoInssRateFapDedProc(), d.PercentualRateFap()},
      {d.BaseTercoInssAposaEspDedProc(), d.PercentualAposentadoriaEspecial()}};
  // The base only signals that a process covers that charge; the amount comes from
  // PagoTercoFerias, which must already be filled in the record. Continuing from 278.00 with
  // -250.00 paid and only the 20 percent charge covered, -50.00 is added and 228.00 remains. Each
  // deduction is made only while the total is still positive.
  for (const auto& [base, perc] : dedProc)
    if (base != 0 && total > 0) total += d.PagoTercoFerias() * perc / 100;
  return total;
}

// ---- Charges --------------------------------------------------------------------------------

double Funcoes::GetINSSPatronal(const TContainer& c, const TDados& d) {
  // This and the next four charges share one pattern: each has its own base and its own
  // percentage, and all are 0 when the contract type pays no employer INSS. They are amounts for a
  // full month; GetINSSPelosDiasDoMes turns their sum into a daily value.
  return CalculaINSSEmpresa(c) ? d.BaseInssEmpresa() * d.PercentualEmpresa() / 100 : 0;
}
double Funcoes::GetINSSEntidadeFinanceira(const TContainer& c, const TDados& d) {
  return CalculaINSSEmpresa(c) ? d.BaseInssEntidadeFinanceira() * d.PercentualEntidadeFinan() / 100 : 0;
}
double Funcoes::GetINSSTerceiros(const TContainer& c, const TDados& d) {
  return CalculaINSSEmpresa(c) ? d.BaseInssTerceiros() * d.PercentualTerceiros() / 100 : 0;
}
double Funcoes::GetINSSRateFap(const TContainer& c, const TDados& d) {
  return CalculaINSSEmpresa(c) ? d.BaseInssRateFap() * d.PercentualRateFap() / 100 : 0;
}
double Funcoes::GetINSSAposentadoriaEspecial(const TContainer& c, const TDados& d) {
  return CalculaINSSEmpresa(c) ? d.BaseInssAposentadoriaEspecial() * d.PercentualAposentadoriaEspecial() / 100 : 0;
}
double Funcoes::GetFGTS(const TContainer& c, const TDados& d) {
  // Unlike the INSS charges, the base is not a field of its own but the sum made by
  // GetRemuneracao, without the one-third, which GetFGTSTerco handles.
  return CalculaINSSEmpresa(c) ? GetRemuneracao(d) * PercFGTS(c) / 100 : 0;
}
// The one-third is already in this base, so adding GetPISTerco to the result would count it twice.
double Funcoes::GetPIS(const TContainer& c, const TDados& d) { return (d.BasePIS() + d.BaseTercoPIS()) * PercPIS(c) / 100; }

// A one-third base deducted by a process bears no charge of its kind.
double Funcoes::GetINSSPatronalTerco(const TDados& d) {
  // Any deducted base other than 0 removes the whole charge, not just the deducted part. The four
  // functions below do the same, each with its own deduction, so a process may exempt one charge
  // and leave the others.
  return d.BaseTercoInssEmpresaDedProc() != 0 ? 0 : d.BaseTercoInssEmpresa() * d.PercentualEmpresa() / 100;
}
double Funcoes::GetINSSEntidadeFinanceiraTerco(const TDados& d) {
  return d.BaseTercoInssEntFinanDedProc() != 0 ? 0 : d.BaseTercoInssEntFinan() * d.PercentualEntidadeFinan() / 100;
}
double Funcoes::GetINSSTerceirosTerco(const TDados& d) {
  return d.BaseTercoInssTerceirosDedProc() != 0 ? 0 : d.BaseTercoInssTerceiros() * d.PercentualTerceiros() / 100;
}
double Funcoes::GetINSSRateFapTerco(const TDados& d) {
  return d.BaseTercoInssRateFapDedProc() != 0 ? 0 : d.BaseTercoInssRateFap() * d.PercentualRateFap() / 100;
}
double Funcoes::GetINSSAposentadoriaEspecialTerco(const TDados& d) {
  return d.BaseTercoInssAposaEspDedProc() != 0
             ? 0
             : d.BaseTercoInssAposentadoriaEspecial() * d.PercentualAposentadoriaEspecial() / 100;
}
double Funcoes::GetFGTSTerco(const TContainer& c, const TDados& d) {
  return d.ProvisaoRemuneracaoBaseTerco() * PercFGTS(c) / 100;
}
double Funcoes::GetPISTerco(const TContainer& c, const TDados& d) { return d.BaseTercoPIS() * PercPIS(c) / 100; }

double Funcoes::GetINSSPelosDiasDoMes(const TContainer& c, const TDados& d) {
  // Value of one provisioned day, whatever the length of the month: charges adding up to 834.00
  // give 27.80.
  return (GetINSSPatronal(c, d) + GetINSSEntidadeFinanceira(c, d) + GetINSSTerceiros(c, d) + GetINSSRateFap(c, d) +
          GetINSSAposentadoriaEspecial(c, d)) /
         30;
}
double Funcoes::GetINSSPelosDiasDoMesTerco(const TDados& d) {
  return (GetINSSPatronalTerco(d) + GetINSSEntidadeFinanceiraTerco(d) + GetINSSTerceirosTerco(d) +
          GetINSSRateFapTerco(d) + GetINSSAposentadoriaEspecialTerco(d)) /
         30;
}
// The two sides differ on purpose of their bases: GetFGTS leaves the one-third out, so it is added
// here, while GetPIS already holds it and GetValorPIS takes that figure alone.
double Funcoes::GetValorFGTS(const TContainer& c, const TDados& d) { return (GetFGTS(c, d) + GetFGTSTerco(c, d)) / 30; }
double Funcoes::GetValorPIS(const TContainer& c, const TDados& d) { return GetPIS(c, d) / 30; }

// ---- Adjustments ----------------------------------------------------------------------------

double Funcoes::GetCalculoAjusteRemuneracao(const TDados& d) {
  // What is missing for the previous balance plus the month's movements to reach the final
  // balance. Payments are stored as negatives, so they are added: final 1000, previous 800,
  // provision 250 and paid -100 give 1000 - 950 = 50. All the terms must be set in the record
  // first.
  return d.SaldoFinalRemuneracao() - (d.SaldoAnteriorRemuneracao() + d.ProvisaoMesRemuneracao() + d.PagoRemuneracao());
}
double Funcoes::GetCalculoAjusteTercoFerias(const TDados& d) {
  return d.SaldoFinalTercoFerias() - (d.SaldoAnteriorTercoFerias() + d.ProvisaoMesTercoFerias() + d.PagoTercoFerias());
}
double Funcoes::GetCalculoAjusteFGTS(const TContainer&, const TDados& d) {
  return d.SaldoFinalFgts() - (d.SaldoAnteriorFgts() + d.ProvisaoMesFGTS() + d.PagoFGTS());
}
double Funcoes::GetCalculoAjustePIS(const TContainer&, const TDados& d) {
  return d.SaldoFinalPis() - (d.SaldoAnteriorPis() + d.ProvisaoMesPIS() + d.PagoPIS());
}
double Funcoes::GetCalculoAjusteINSS(TContainer& c, const TDados& d) {
  // GetCalculoPagoINSS returns a positive amount, so it is subtracted here, where the other
  // adjustments add a negative payment. The call also ranges the vacation cursor again.
  return d.SaldoFinalInss() - (d.SaldoAnteriorInss() + d.ProvisaoMesINSS() - GetCalculoPagoINSS(c, d));
}
double Funcoes::GetCalculoAjusteRemuneracaoComTransferenciaFilial(const TDados& d) {
  // The transferred amount takes the place of the previous balance and the sign is reversed: 800 -
  // 100 - 1000 + 250 = -50, which the caller's -1 turns into 50.
  return d.TransferenciaFilialRemuneracao() + d.PagoRemuneracao() - d.SaldoFinalRemuneracao() +
         d.ProvisaoMesRemuneracao();
}
double Funcoes::GetCalculoAjusteTercoFeriasComTransferenciaFilial(const TDados& d) {
  return d.TransferenciaFilialTercoFerias() + d.PagoTercoFerias() - d.SaldoFinalTercoFerias() +
         d.ProvisaoMesTercoFerias();
}
double Funcoes::GetCalculoAjusteFGTSComTransferenciaFilial(const TDados& d) {
  return d.TransferenciaFilialFgts() + d.PagoFGTS() - d.SaldoFinalFgts() + d.ProvisaoMesFGTS();
}
double Funcoes::GetCalculoAjusteINSSComTransferenciaFilial(const TDados& d) {
  // Here the payment is the record's signed PagoINSS, so it is added, not recomputed as in
  // GetCalculoAjusteINSS.
  return d.TransferenciaFilialInss() + d.PagoINSS() - d.SaldoFinalInss() + d.ProvisaoMesINSS();
}
double Funcoes::GetCalculoAjustePISComTransferenciaFilial(const TDados& d) {
  return d.TransferenciaFilialPis() + d.PagoPIS() - d.SaldoFinalPis() + d.ProvisaoMesPIS();
}

// ---- Rewrite of the INSS columns --------------------------------------------------------------

void Funcoes::AtualizarValoresINSSEmpresa(const TDados& d, double provisaoMesInss, double pagoInss, double ajusteInss,
                                          double diferPagtoInss, double saldoInss) {
  pl::TParams p;
  // The new amounts come from the arguments, not from the record, and are passed on without
  // rounding.
  p.Add("PROVISAOMESINSS").SetValue(provisaoMesInss);
  p.Add("PAGOINSS").SetValue(pagoInss);
  p.Add("AJUSTEINSS").SetValue(ajusteInss);
  p.Add("DIFERENCAPAGAMENTOINSS").SetValue(diferPagtoInss);
  p.Add("SALDOFINALINSS").SetValue(saldoInss);
  // From here on the parameters identify the row: company, establishment, contract, period start
  // and competence, all taken from the record.
  p.Add("CODIGOEMPRESA").SetValue(d.CodigoEmpresa());
  p.Add("CODIGOESTAB").SetValue(d.CodigoEstab());
  p.Add("CODIGOFUNCCONTR").SetValue(d.CodigoFuncContr());
  p.Add("DATAINICIAL").SetValue(pl::Variant::FromDate(d.DataInicial()));
  p.Add("COMPET").SetValue(pl::Variant::FromDate(d.Compet()));
  // The parameters are complete before the write starts, so the transaction holds nothing but the
  // update. Their names are the link to the statement ProvisaoFeriasEmDiasUpd and must change
  // together with it.
  GravarProvisaoFeriasEmDias([&] { pl::ExecutarSQLDireto("ProvisaoFeriasEmDiasUpd", p); });
}
