// Money of the vacation provision in days: the remuneration of the month
// from the calculated events, the employer rates and the bases of INSS, FGTS
// and PIS, and for each of the five amounts (remuneration, one-third, INSS,
// FGTS, PIS) the previous balance, the provision of the month, the amount
// paid, the final balance and the adjustment or payment difference.
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ProventoDesconto.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil.h"

using Driver = TnMoxCalcularProvisaoFeriasEmDias;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;
using TDados = TnMoxDadosProvisaoFeriasEmDias;
using TCursores = TnMoxCarregarCursoresProvisaoFeriasEmDias;

namespace {

// Structures of the remuneration components (prefixes).
const char* const kEstrutsSalarioBase = "03.01.01;03.01.02;03.02.01;03.02.02";
// No code in one of the four component lists begins with a code of another, so an event adds to
// one component at most. CalcularEvento tries all four for each event, and an overlapping code
// would count its value twice.
const char* const kEstrutsMediaHoraExtra = "03.01.08;03.01.09;03.02.08;03.02.09";
const char* const kEstrutsMediaValorVariavel = "03.01.07;03.02.07";
const char* const kEstrutsAdicional = "03.01.11;03.01.13;03.02.11;03.02.13";
// The one-third event a judicial process may exempt.
const char* const kEstrutDeducaoProcesso = "03.01.50.01";
// Procedure whose base events take no part in the provision.
constexpr int kProcedimento090 = 90;

// Structures of the amounts paid (contained in the event's structure).
const Funcoes::TEstruturas kEstrutsPagoFGTS = {"98.01.03", "98.01.12"};
// What a vacation pays that bears FGTS: the days taken, their averages and
// one-third (the bonus sold does not, CLT art. 144).
const Funcoes::TEstruturas kEstrutsBaseFGTSFerias = {"03.01.01", "03.01.02", "03.01.07", "03.01.08",
                                                     "03.01.09", "03.01.11", "03.01.13", "03.01.50"};
const Funcoes::TEstruturas kEstrutsPagoPIS = {"98.04.02"};

// Null, closed, empty and past the end all count as no row, which lets the readers below be called
// without a check first. It tests the current position and never moves the cursor.
bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

// A column of the cursor's current row; 0 or "" without a row, a column or a value.
double Numero(const pl::TnClientDataSet* ds, const char* campo) {
  const pl::TField* f = TemLinha(ds) ? ds->FindField(campo) : nullptr;
  return f == nullptr || f->IsNull() ? 0 : pl::VarToFloatDef(f->Value(), 0);
}
std::string Texto(const pl::TnClientDataSet* ds, const char* campo) {
  // Trimmed because callers compare the text exactly, as with CALCULAPIS and "1"; padding in the
  // column would make them miss.
  const pl::TField* f = TemLinha(ds) ? ds->FindField(campo) : nullptr;
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}
// A missing row, a missing column, a null and text that is not a number all end as 0. For the
// process codes read this way, 0 therefore means that there is no process.
int Inteiro(const pl::TnClientDataSet* ds, const char* campo) { return pl::StrToIntDef(Texto(ds, campo), 0); }

// The structure begins with one of the ";"-separated codes.
bool ChecarEstrutura(const std::string& estrutura, const std::string& estruturas) {
  for (const std::string& item : pl::StrToStrArray(estruturas))
    if (!item.empty() && estrutura.compare(0, item.size(), item) == 0) return true;
  return false;
}

bool EmConjunto(int v, std::initializer_list<int> conjunto) {
  for (int x : conjunto)
    if (x == v) return true;
  return false;
}

// The branch-transfer month: the balance comes in through the transfer fields.
bool IsCompetTransferencia(const TCalculoContainer& c, const TCursores& cur) {
  // Both conditions are needed: a transfer that carries no values leaves the ordinary previous
  // balance in use. CalcularSaldoAnterior and the five adjustment calculations share this test, so
  // they agree on which fields hold the incoming balance.
  return Funcoes::IsGeraValorTransferenciaFilial(c, cur) && Funcoes::IsCompetTrocaFilial(c, cur);
}

// First row of the employee's eSocial employer charges (null when none).
const pl::TnClientDataSet* PrimeiraLinhaPatronalEsocial(const TCursores& cur) {
  pl::TnClientDataSet* ds = cur.CurINSSPatronalEsocialCP();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return nullptr;
  // Moves the shared cursor itself, so a loop running over the same cursor would lose its place.
  ds->First();
  return ds;
}

// ---- Events of the month ------------------------------------------------------------------

// The event enters the employer INSS base of the eSocial calculation.
bool EhEventoComIncidenciaTribPrevSocial(const TDados& d, const TDadosEvento& e) {
  // With CalcularINSSeSocialCP off no event passes, and the eSocial base stays as it was; the
  // bases are then taken from the full remuneration.
  return d.CalcularINSSeSocialCP() && (e.IncidEsocialCP == 11 || e.IncidEsocialCP == 13);
}

// Copies an event's memory lines (its line and those under it) under a line.
void CopiarMemoriaEvento(pl::TnDMMemoriaCalculo& m, int origem, int destino) {
  const pl::TnLinhaMemCalc* l = m.Linha(origem);
  if (l == nullptr) return;
  // The line is created before its children are visited, because its new id is the parent they are
  // copied under. The destination must not lie below the origin: the recursion would then keep
  // meeting its own copies and not end.
  const int id = m.AddMemCalc(l->Codigo, l->Texto, l->Valor, l->Operacao, destino, l->TpVlr, 1, l->Vlr);
  for (int filho : m.Filhos(origem)) CopiarMemoriaEvento(m, filho, id);
}

// The component's line under the provision's line: one per caption, made
// on first use; the event's memory goes under it and the line shows the
// component's running total.
void AtualizarMemoriaComponente(const TCalculoContainer& c, const char* titulo, const TDadosEvento& e,
                                double total) {
  if (!c.FUtilMemCalc || e.Valor == 0) return;
  pl::TnDMMemoriaCalculo* m = pl::MemCalc();
  int linha = 0;
  // The caption together with code 0 is the key, so two components with the same caption would
  // share one line. If several lines match, the last one found is used.
  for (int id : m->Filhos(m->IdProvisaoRemuneracao)) {
    const pl::TnLinhaMemCalc* l = m->Linha(id);
    if (l != nullptr && l->Codigo == 0 && l->Texto == titulo) linha = id;
  }
  if (linha == 0) linha = m->AddMemCalc(0, titulo, 0, 1, m->IdProvisaoRemuneracao, 1, 1, 1);
  // An event without memory lines of its own still updates the total; there is just nothing to
  // copy under the component.
  const int idEvento = m->GetIDByCodigo(e.CodigoEvento);
  if (idEvento > 0) CopiarMemoriaEvento(*m, idEvento, linha);
  m->AtualizarValor(linha, total, false);
}

// The provision's line shows the remuneration of the month.
void AtualizarValorMemoriaCalculo(const TCalculoContainer& c, const TDados& d) {
  if (!c.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo* m = pl::MemCalc();
  // An id of 0 means the provision's line was not made. The sum is rebuilt from the four
  // components each time, so repeating the call does not add anything twice.
  if (m->IdProvisaoRemuneracao > 0)
    m->AtualizarValor(m->IdProvisaoRemuneracao, d.SalBase() + d.Adicional() + d.MediaHoraExtra() + d.MediaValorVar(),
                      false);
}

// An earning or deduction of the component's structures adds to it; with
// the eSocial incidence it also enters the eSocial INSS base.
bool SomarComponente(TDados& d, const TDadosEvento& e, const char* estruturas) {
  // A false result makes the caller leave at once, so the component and the eSocial base are both
  // left alone. With an eSocial base of 1000, an event of 200 with IncidEsocialCP 11 raises it to
  // 1200; with any value but 11 or 13 it stays at 1000, although the component still grows by 200.
  if (!ChecarEstrutura(e.CodigoEstrut, estruturas) || !EhProventoDesconto(e.TipoEvento)) return false;
  if (EhEventoComIncidenciaTribPrevSocial(d, e))
    d.SetProvisaoBaseInssPatronaleSocial(d.ProvisaoBaseInssPatronaleSocial() + e.Valor);
  return true;
}

// This function and the three after it follow one pattern: an event of another structure falls out
// at the first line, so the caller can offer each event to all four without choosing.
void CalcularMediaValorVariavel(const TCalculoContainer& c, TDados& d, const TDadosEvento& e) {
  if (!SomarComponente(d, e, kEstrutsMediaValorVariavel)) return;
  // Added before the memory is updated, because the memory line receives the running total and not
  // the value of this event.
  d.SetMediaValorVar(d.MediaValorVar() + e.Valor);
  AtualizarMemoriaComponente(c, "Média Valores Variáveis", e, d.MediaValorVar());
}
void CalcularMediaHoraExtra(const TCalculoContainer& c, TDados& d, const TDadosEvento& e) {
  if (!SomarComponente(d, e, kEstrutsMediaHoraExtra)) return;
  d.SetMediaHoraExtra(d.MediaHoraExtra() + e.Valor);
  AtualizarMemoriaComponente(c, "Média Horas Extras", e, d.MediaHoraExtra());
}
void CalcularAdicional(const TCalculoContainer& c, TDados& d, const TDadosEvento& e) {
  if (!SomarComponente(d, e, kEstrutsAdicional)) return;
  d.SetAdicional(d.Adicional() + e.Valor);
  AtualizarMemoriaComponente(c, "Adicional", e, d.Adicional());
}
void CalcularSalarioBase(const TCalculoContainer& c, TDados& d, const TDadosEvento& e) {
  if (!SomarComponente(d, e, kEstrutsSalarioBase)) return;
  d.SetSalBase(d.SalBase() + e.Valor);
  AtualizarMemoriaComponente(c, "Salário Base", e, d.SalBase());
}

// The one-third a process exempts comes off the deduction bases its
// decision covers.
void CalcularBaseTercoINSSEmpresaDedProc(TDados& d, double v) {
  // The fields of this group hold deductions as negative amounts that build up over the events:
  // from 0, exempt values of 300 and 100 leave -400.
  d.SetBaseTercoInssEmpresaDedProc(d.BaseTercoInssEmpresaDedProc() - v);
}
void CalcularBaseTercoINSSEntFinanDedProc(TDados& d, double v) {
  d.SetBaseTercoInssEntFinanDedProc(d.BaseTercoInssEntFinanDedProc() - v);
}
void CalcularBaseTercoINSSRateFapDedProc(TDados& d, double v) {
  d.SetBaseTercoInssRateFapDedProc(d.BaseTercoInssRateFapDedProc() - v);
}
void CalcularBaseTercoInssAposentaEspDedProc(TDados& d, double v) {
  d.SetBaseTercoInssAposaEspDedProc(d.BaseTercoInssAposaEspDedProc() - v);
}
void CalcularBaseTercoInssTerceirosDedProc(TDados& d, double v) {
  d.SetBaseTercoInssTerceirosDedProc(d.BaseTercoInssTerceirosDedProc() - v);
}

}  // namespace

// ---- Amounts of earlier competences -----------------------------------------------------------

void Driver::PercorrerCursorProvisaoFeriasPagas() {
  TCalculoContainer& c = FContainer;
  TDados& d = *FDadosProvisaoFeriasEmDias;
  pl::TnClientDataSet* pagas = FCursoresProvisao->CurProvisaoFeriasPagas();
  if (pagas == nullptr || !pagas->Active() || pagas->IsEmpty()) return;
  double pagoAnt = 0, pagoAntUmTerco = 0, pagoAntINSS = 0, pagoAntFGTS = 0, pagoAntPIS = 0;
  bool achou = false;
  for (pagas->First(); !pagas->Eof(); pagas->Next()) {
    // Only payments of the same acquisition period count. DateOf drops the time of day on both
    // sides, so a stored time cannot make a row miss its period.
    if (pl::DateOf(pagas->FieldByName("DATAINICIAL")->AsDateTime()) != pl::DateOf(c.FDataInicioPerAquis)) continue;
    // Separates a period without rows, where the record keeps its amounts, from rows that add up
    // to zero, where the amounts are set to 0.
    achou = true;
    pagoAnt += Numero(pagas, "PAGOANT");
    pagoAntUmTerco += Numero(pagas, "PAGOANTUMTERC");
    pagoAntINSS += Numero(pagas, "PAGOANTINSS");
    pagoAntFGTS += Numero(pagas, "PAGOANTFGTS");
    pagoAntPIS += Numero(pagas, "PAGOANTPIS");
  }
  if (!achou) return;
  // The sums are set, not added: a second pass of the same call counts once.
  d.SetPagoAnt(pagoAnt);
  // This and PagoAnt have to be set before the INSS is settled below, since
  // CalcularINSSParteEmpresa takes their sum as its balance.
  d.SetPagoAntUmTerco(pagoAntUmTerco);
  d.SetPagoAntINSS(pagoAntINSS);
  d.SetPagoAntFGTS(pagoAntFGTS);
  d.SetPagoAntPIS(pagoAntPIS);
  // The INSS read from the rows is only a first value. If MudouPorteSimples holds it becomes 0,
  // and this is tested first, so it wins for sizes 9, 10 and 11 too; otherwise those sizes get it
  // computed again from the paid amounts, and all other sizes keep the sum.
  if (Funcoes::MudouPorteSimples(c, *FCursoresProvisao))
    d.SetPagoAntINSS(0);
  else if (EmConjunto(c.GetPorteEmpresa(), {9, 10, 11}))
    d.SetPagoAntINSS(CalcularINSSParteEmpresa(0).ValorMensal);
}

// The balance given to the util is what was already paid in earlier competences: 3000 of
// remuneration and 1000 of one-third go in as 4000. Both must therefore be on the record before
// the call.
TnINSSParteEmp Driver::CalcularINSSParteEmpresa(int codigoOutraEmp) {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  return TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil::New()
      ->SetDadosProvisao(&d)
      ->SetContainer(&FContainer)
      ->SetCodigoOutraEmp(codigoOutraEmp)
      ->SetSaldoProvisao(d.PagoAnt() + d.PagoAntUmTerco())
      ->Processar()
      ->GetValues();
}

// ---- Events of the month ----------------------------------------------------------------------

void Driver::CalcularEvento() {
  // The components, the eSocial base and the deduction bases are added to and never reset here, so
  // a second run on the same record would double them. It needs a record whose amounts start
  // clean.
  const TCalculoContainer& c = FContainer;
  TDados& d = *FDadosProvisaoFeriasEmDias;
  pl::TnClientDataSet* base = FCursoresProvisao->CurCloneEventoBase();
  pl::TnClientDataSet* processos = FCursoresProvisao->CurProcessoAdmJud();
  // A missing or empty cursor switches its rule off: no event is excluded as a base event, and no
  // process deduction is made.
  const bool temBase = base != nullptr && base->Active() && !base->IsEmpty();
  const bool temProcesso = processos != nullptr && processos->Active() && !processos->IsEmpty();
  for (const auto& ptr : c.FEventoCalculado) {
    const TDadosEvento& e = *ptr;
    // The key is the event code together with the procedure, so an event registered only under
    // another procedure stays in.
    if (temBase && base->FindKey({e.CodigoEvento, kProcedimento090})) continue;
    // Written as a negated comparison, it drops zero, negative values and also NaN, for which
    // every comparison is false and which would otherwise spoil the sums.
    if (!(e.Valor > 0)) continue;
    CalcularMediaValorVariavel(c, d, e);
    CalcularMediaHoraExtra(c, d, e);
    CalcularAdicional(c, d, e);
    CalcularSalarioBase(c, d, e);
    AtualizarValorMemoriaCalculo(c, d);
    if (!temProcesso || pl::Trim(e.CodigoEstrut) != kEstrutDeducaoProcesso) continue;
    // The decision's scope, as a list of the parts it covers.
    const std::string abrangencia = Texto(processos, "ABRANGENCIADECISAO");
    // The parts do not exclude each other. A decision covering 1 and 3 takes the same value off
    // the company, the financial entity and the special retirement deductions.
    if (pl::BitLigado(abrangencia, 1)) {
      CalcularBaseTercoINSSEmpresaDedProc(d, e.Valor);
      CalcularBaseTercoINSSEntFinanDedProc(d, e.Valor);
    }
    // Parts 2 and 4 share one base. Joined in one condition, a decision that covers both takes the
    // value off once and not twice.
    if (pl::BitLigado(abrangencia, 2) || pl::BitLigado(abrangencia, 4)) CalcularBaseTercoINSSRateFapDedProc(d, e.Valor);
    if (pl::BitLigado(abrangencia, 3)) CalcularBaseTercoInssAposentaEspDedProc(d, e.Valor);
    if (pl::BitLigado(abrangencia, 5)) CalcularBaseTercoInssTerceirosDedProc(d, e.Valor);
  }
}

// ---- Remuneration -----------------------------------------------------------------------------

void Driver::CalcularProvisaoRemuneracao() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // Needs the components gathered by CalcularEvento. The bases, the month's provision and the
  // final balance all read this value, so it has to be set before them.
  d.SetProvisaoRemuneracao(Funcoes::GetRemuneracao(d));
}

void Driver::CalcularBaseTercoRemuneracao() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // Kept apart from the remuneration because each charge has its own base on the one-third. All
  // the steps for those bases read this value and must come after it.
  d.SetProvisaoRemuneracaoBaseTerco(Funcoes::GetBaseTerco(d, FContainer));
}

// ---- Employer rates ---------------------------------------------------------------------------

// The GPS cursor is read only on the row of the employee's GPS table: a row
// of another table would lend its rates.
void Driver::CalcularDadosGPSEmpresa() {
  TCalculoContainer& c = FContainer;
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // Without a matching GPS row both rates keep the value they had. The test stands before the
  // eSocial branch here, while the next two rate steps take that branch first and do not need a
  // GPS row for it.
  if (!Funcoes::HasGPS(c, d, pl::Variant())) return;
  if (d.CalcularINSSeSocialCP()) {
    const pl::TnClientDataSet* cp = PrimeiraLinhaPatronalEsocial(*FCursoresProvisao);
    // When there is no eSocial row the pointer is null and reads as 0, so both rates are set to
    // zero and do not keep an older value.
    d.SetPercentualEmpresa(Numero(cp, "PERCENTUALEMPRESA"));
    d.SetPercentualEntidadeFinan(Numero(cp, "PERCENTUALENTIDADEFINAN"));
    return;
  }
  const pl::TnClientDataSet* gps = c.FcurGPS.get();
  d.SetPercentualEmpresa(Funcoes::GetPercentualEmpresa(c, *FCursoresProvisao));
  d.SetPercentualEntidadeFinan(Funcoes::GetPercentualCamposPorte(
      Numero(gps, "PERCENTFINANC"), Numero(gps, "PERCISENCAOFILANT"), c.GetPorteEmpresa()));
}

void Driver::CalcularPercentualTerceiros() {
  TCalculoContainer& c = FContainer;
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (d.CalcularINSSeSocialCP()) {
    d.SetPercentualTerceiros(Numero(PrimeiraLinhaPatronalEsocial(*FCursoresProvisao), "PERCENTUALTERCEIROS"));
    return;
  }
  if (!Funcoes::HasGPS(c, d, pl::Variant())) return;
  const pl::TnClientDataSet* gps = c.FcurGPS.get();
  // The process code alone selects the column, even when the rate found there is 0: with code 15,
  // PERCTERCOMPROC 0 and PERCPARTETERC 5.8, the result starts from 0 and not from 5.8.
  const double perc = Inteiro(gps, "CODIGOPROCESSOJUDADMTER") != 0 ? Numero(gps, "PERCTERCOMPROC")
                                                                      : Numero(gps, "PERCPARTETERC");
  d.SetPercentualTerceiros(
      Funcoes::GetPercentualCamposPorte(perc, Numero(gps, "PERCISENCAOFILANT"), c.GetPorteEmpresa()));
}

void Driver::CalcularPercentualRateFap() {
  TCalculoContainer& c = FContainer;
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (d.CalcularINSSeSocialCP()) {
    d.SetPercentualRateFap(Numero(PrimeiraLinhaPatronalEsocial(*FCursoresProvisao), "PERCENTUALRATEFAP"));
    return;
  }
  if (!Funcoes::HasGPS(c, d, pl::Variant())) return;
  const pl::TnClientDataSet* gps = c.FcurGPS.get();
  // A process on either of the two parts switches both factors to their process columns; the two
  // sets are never mixed.
  const bool comProcesso =
      Inteiro(gps, "CODIGOPROCESSOJUDADMRAT") != 0 || Inteiro(gps, "CODIGOPROCESSOJUDADMFAP") != 0;
  // The second column is a multiplier: a rate of 2 with a factor of 1.5 gives 3. A missing or null
  // factor reads as 0 and brings the whole rate to 0.
  const double perc = comProcesso ? Numero(gps, "PERCRATCOMPROC") * Numero(gps, "PERCFAPCOMPROC")
                                  : Numero(gps, "PERCPARTESAT") * Numero(gps, "PERCACRESCFAP");
  d.SetPercentualRateFap(
      Funcoes::GetPercentualCamposPorte(perc, Numero(gps, "PERCISENCAOFILANT"), c.GetPorteEmpresa()));
}

void Driver::CalcularPercentualAposentadoriaEspecial() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (d.CalcularINSSeSocialCP()) {
    d.SetPercentualAposentadoriaEspecial(
        Numero(PrimeiraLinhaPatronalEsocial(*FCursoresProvisao), "PERCENTUALAPOSENTADORIAESP"));
    return;
  }
  // No GPS row is checked on this path; the util receives just the container and works from that.
  d.SetPercentualAposentadoriaEspecial(
      TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil(FContainer).Processar());
}

// ---- Bases --------------------------------------------------------------------------------------

namespace {

// The base of the INSS parts other than the company's: the eSocial base
// when the employer charges come from the eSocial calculation.
double BaseInss(const TDados& d) {
  // If 2600 of a remuneration of 3000 came from events with the eSocial incidence, the base is
  // 2600 under eSocial and 3000 otherwise.
  return d.CalcularINSSeSocialCP() ? d.ProvisaoBaseInssPatronaleSocial() : d.ProvisaoRemuneracao();
}

// A missing contract row or a null column reads as an empty text, which counts as no PIS.
bool CalculaPIS(const TCalculoContainer& c) { return Texto(c.FcurTipoContrato.get(), "CALCULAPIS") == "1"; }

}  // namespace

void Driver::CalcularBaseInssEmpresa() {
  // Under eSocial the base is the part of the remuneration with incidence. Otherwise a true result
  // of the size rule sets the full remuneration, and a false one leaves the field as it was.
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (d.CalcularINSSeSocialCP())
    d.SetBaseInssEmpresa(d.ProvisaoBaseInssPatronaleSocial());
  else if (Funcoes::PorteEmpresaDesoneradaTotalNaoCalculaBaseEmpresaBaseTerco(FContainer))
    d.SetBaseInssEmpresa(d.ProvisaoRemuneracao());
}

void Driver::CalcularBaseInssEntidadeFinanceira() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // When the size bears no charges the field is left untouched and not zeroed, so the result
  // relies on what the record held before. The same goes for the three bases that follow.
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer)) d.SetBaseInssEntidadeFinanceira(BaseInss(d));
}

void Driver::CalcularBaseInssRateFap() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer)) d.SetBaseInssRateFap(BaseInss(d));
}

void Driver::CalcularBaseInssAposentadoriaEspecial() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer)) d.SetBaseInssAposentadoriaEspecial(BaseInss(d));
}

void Driver::CalcularBaseInssTerceiros() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer)) d.SetBaseInssTerceiros(BaseInss(d));
}

void Driver::CalcularBaseFGTS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // Takes the full remuneration in all cases: neither the company size nor the eSocial incidence
  // plays a part in the FGTS base.
  d.SetBaseFGTS(d.ProvisaoRemuneracao());
}

void Driver::CalcularBasePIS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (CalculaPIS(FContainer)) d.SetBasePIS(d.ProvisaoRemuneracao());
}

void Driver::CalcularBaseTercoEmpresa() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // The condition is the same as for the company's base on the remuneration, so both are set or
  // both are left. The value does not change with eSocial, because that base is gathered only from
  // the four component structures, and the one-third event is in none of them.
  if (d.CalcularINSSeSocialCP() || Funcoes::PorteEmpresaDesoneradaTotalNaoCalculaBaseEmpresaBaseTerco(FContainer))
    d.SetBaseTercoInssEmpresa(d.ProvisaoRemuneracaoBaseTerco());
}

void Driver::CalcularBaseTercoEntidadeFinanceira() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // Tied to the same size rule as this part's base on the remuneration; changing one without the
  // other would charge the remuneration and the one-third differently.
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer)) d.SetBaseTercoInssEntFinan(d.ProvisaoRemuneracaoBaseTerco());
}

void Driver::CalcularBaseTercoInssRateFap() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer)) d.SetBaseTercoInssRateFap(d.ProvisaoRemuneracaoBaseTerco());
}

void Driver::CalcularBaseTercoAposentadoriaEspecial() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer))
    d.SetBaseTercoInssAposentadoriaEspecial(d.ProvisaoRemuneracaoBaseTerco());
}

void Driver::CalcularBaseTercoTerceiros() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer))
    d.SetBaseTercoInssTerceiros(d.ProvisaoRemuneracaoBaseTerco());
}

void Driver::CalcularBaseTercoFGTS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  d.SetBaseTercoFGTS(d.ProvisaoRemuneracaoBaseTerco());
}

void Driver::CalcularBaseTercoPIS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (CalculaPIS(FContainer)) d.SetBaseTercoPIS(d.ProvisaoRemuneracaoBaseTerco());
}

// ---- Previous balance ---------------------------------------------------------------------------

void Driver::CalcularSaldoAnterior() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // In a branch-transfer month the balance comes as the transfer.
  if (IsCompetTransferencia(FContainer, *FCursoresProvisao)) return;
  pl::TnClientDataSet* saldo = FCursoresProvisao->CurSaldoAnterior();
  if (saldo == nullptr || !saldo->Active() || saldo->IsEmpty()) return;
  // Only the first row is used. Its final balances become the opening balances of this record, and
  // when there is no row the fields keep what they had.
  saldo->First();
  d.SetSaldoAnteriorRemuneracao(Numero(saldo, "SALDOFINALREMUNERACAO"));
  d.SetSaldoAnteriorTercoFerias(Numero(saldo, "SALDOFINALTERCOFERIAS"));
  d.SetSaldoAnteriorInss(Numero(saldo, "SALDOFINALINSS"));
  d.SetSaldoAnteriorFgts(Numero(saldo, "SALDOFINALFGTS"));
  d.SetSaldoAnteriorPis(Numero(saldo, "SALDOFINALPIS"));
}

// ---- Provision of the month (nothing when the absences take the right away) -------------------

namespace {
// Shared by the month's provision and the final balances, which return without writing when it is
// false. The amounts paid and the adjustments do not ask it, so a payment is still recorded for an
// employee who lost the right.
bool AusenciasValidas(const TDados& d) { return Funcoes::IsValidDiasFaltasAcumuladasEDiasAfastamentoEDiasLicenca(d); }
// A percentage and not a fraction: 8 stands for 8%, which is why the callers divide by 100.
double PercFGTS(const TCalculoContainer& c) { return Numero(c.FcurTipoContrato.get(), "PERCFGTS"); }
}  // namespace

void Driver::CalcularMesRemuneracao() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  // A day is worth a thirtieth of the remuneration: 3000 with 2.5 days acquired gives 3000 / 30 *
  // 2.5 = 250.
  d.SetProvisaoMesRemuneracao(d.ProvisaoRemuneracao() / 30 * d.DiasAdquiridosCompet());
}

void Driver::CalcularMesTercoFerias() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  d.SetProvisaoMesTercoFerias(d.ProvisaoRemuneracaoBaseTerco() / 30 * d.DiasAdquiridosCompet());
}

void Driver::CalcularMesFGTS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  // Built on the two month amounts and not on the FGTS bases, so both steps above must have run:
  // 250 and 83.33 at 8% give 26.67.
  d.SetProvisaoMesFGTS((d.ProvisaoMesRemuneracao() + d.ProvisaoMesTercoFerias()) * PercFGTS(FContainer) / 100);
}

void Driver::CalcularMesINSS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  // There is no division by 30 here: the sum of the two helpers is already taken as the amount for
  // one day.
  d.SetProvisaoMesINSS(
      (Funcoes::GetINSSPelosDiasDoMes(FContainer, d) + Funcoes::GetINSSPelosDiasDoMesTerco(d)) * d.DiasAdquiridosCompet());
}

void Driver::CalcularMesPIS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  // GetPIS is treated as a monthly amount, hence the thirtieth that the INSS step does without.
  d.SetProvisaoMesPIS(Funcoes::GetPIS(FContainer, d) / 30 * d.DiasAdquiridosCompet());
}

// ---- Paid in the month (stored negative) ------------------------------------------------------

void Driver::CalcularPagoRemuneracao() {
  // Set and not added, so the complementary termination, which writes the same field from its own
  // structures, replaces this amount when it runs later.
  FDadosProvisaoFeriasEmDias->SetPagoRemuneracao(
      -Funcoes::GetValorPagoRemuneracaoPelaEstrutura(FContainer, Funcoes::EstruturasPagoRemuneracao(), *FCursoresProvisao));
}

void Driver::CalcularPagoTercoFerias() {
  FDadosProvisaoFeriasEmDias->SetPagoTercoFerias(
      -Funcoes::GetValorPagoRemuneracaoPelaEstrutura(FContainer, Funcoes::EstruturasPagoTercoFerias(), *FCursoresProvisao));
}

void Driver::CalcularPagoFGTS() {
  double pago = Funcoes::GetValorPagoPelaListaDeEstrutura(FContainer, kEstrutsPagoFGTS);
  // Vacation rows without an FGTS event of their own (the deposit is the
  // monthly payroll's): the rate on what they paid that bears FGTS.
  if (pago == 0)
    pago = Funcoes::GetValorPagoPelaListaDeEstrutura(FContainer, kEstrutsBaseFGTSFerias) *
           PercFGTS(FContainer) / 100;
  // Without an FGTS event, 3000 of days taken and 1000 of one-third at 8% are stored as -320. When
  // an FGTS event exists its amount is used alone, and the rate is not applied.
  FDadosProvisaoFeriasEmDias->SetPagoFGTS(-pago);
}

void Driver::CalcularPagoPis() {
  // Has no fallback like that of FGTS: without a PIS event the amount paid is zero.
  FDadosProvisaoFeriasEmDias->SetPagoPIS(-Funcoes::GetValorPagoPelaListaDeEstrutura(FContainer, kEstrutsPagoPIS));
}

// Needs PagoTercoFerias: the one-third a process exempts bears no INSS.
void Driver::CalcularPagoINSS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  // For a size without charges the field is not written and keeps its earlier value.
  if (Funcoes::PorteEmpresaGeraEncargosNaProvisao(FContainer)) d.SetPagoINSS(-Funcoes::GetCalculoPagoINSS(FContainer, d));
}

// ---- Final balances (nothing when the absences take the right away) ---------------------------

void Driver::CalcularSaldoFinalRemuneracao() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  // Valued afresh from the days still due at the present remuneration, not by carrying the
  // previous balance forward: 12.5 days at 3000 give 1250. Any gap against the amounts that came
  // in is left for the adjustment.
  d.SetSaldoFinalRemuneracao(d.ProvisaoRemuneracao() / 30 * d.DiasSaldoCompet());
}

void Driver::CalcularSaldoFinalTercoFerias() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  d.SetSaldoFinalTercoFerias(d.ProvisaoRemuneracaoBaseTerco() / 30 * d.DiasSaldoCompet());
}

void Driver::CalcularSaldoFinalFGTS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  // GetValorFGTS is multiplied by the days directly, so it counts as the amount for one day, while
  // the month's step starts from amounts already multiplied by their days.
  d.SetSaldoFinalFgts(Funcoes::GetValorFGTS(FContainer, d) * d.DiasSaldoCompet());
}

void Driver::CalcularSaldoFinalINSS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  // The same daily sum as in CalcularMesINSS with other days, so a change in the cost of a day has
  // to reach both or the adjustment would absorb the gap.
  d.SetSaldoFinalInss(
      (Funcoes::GetINSSPelosDiasDoMes(FContainer, d) + Funcoes::GetINSSPelosDiasDoMesTerco(d)) * d.DiasSaldoCompet());
}

void Driver::CalcularSaldoFinalPIS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!AusenciasValidas(d)) return;
  d.SetSaldoFinalPis(Funcoes::GetPIS(FContainer, d) / 30 * d.DiasSaldoCompet());
}

// ---- Adjustment (open row) or payment difference (settled row) -----------------------------------

// Final balance less what came in: the previous balance (or, in a
// branch-transfer month, the transfer), the provision of the month and the
// amount paid.
double Driver::CalcularAjusteRemuneracaoComOuSemTransfFilial() {
  // With a previous balance of 900, a provision of 250, nothing paid and a final balance of 1250,
  // the ordinary case leaves 100, as after a pay rise. All these amounts must be on the record
  // before the call.
  const TDados& d = *FDadosProvisaoFeriasEmDias;
  // Only the transfer helper's result is negated. The callers store what they get without touching
  // the sign, so both ways out have to mean the same thing.
  if (IsCompetTransferencia(FContainer, *FCursoresProvisao))
    return -Funcoes::GetCalculoAjusteRemuneracaoComTransferenciaFilial(d);
  return Funcoes::GetCalculoAjusteRemuneracao(d);
}

double Driver::CalcularAjusteTercoFeriasComOuSemTransfFilial() {
  const TDados& d = *FDadosProvisaoFeriasEmDias;
  if (IsCompetTransferencia(FContainer, *FCursoresProvisao))
    return -Funcoes::GetCalculoAjusteTercoFeriasComTransferenciaFilial(d);
  return Funcoes::GetCalculoAjusteTercoFerias(d);
}

double Driver::CalcularAjusteFGTSComOuSemTransfFilial() {
  const TDados& d = *FDadosProvisaoFeriasEmDias;
  if (IsCompetTransferencia(FContainer, *FCursoresProvisao))
    return -Funcoes::GetCalculoAjusteFGTSComTransferenciaFilial(d);
  // The ordinary form also needs the container here, as it does for INSS and PIS, while the
  // transfer forms work from the record alone.
  return Funcoes::GetCalculoAjusteFGTS(FContainer, d);
}

// Outside a transfer month the INSS paid is computed again, not read.
double Driver::CalcularAjusteINSSComOuSemTransfFilial() {
  const TDados& d = *FDadosProvisaoFeriasEmDias;
  if (IsCompetTransferencia(FContainer, *FCursoresProvisao))
    return -Funcoes::GetCalculoAjusteINSSComTransferenciaFilial(d);
  return Funcoes::GetCalculoAjusteINSS(FContainer, d);
}

double Driver::CalcularAjustePISComOuSemTransfFilial() {
  const TDados& d = *FDadosProvisaoFeriasEmDias;
  if (IsCompetTransferencia(FContainer, *FCursoresProvisao))
    return -Funcoes::GetCalculoAjustePISComTransferenciaFilial(d);
  return Funcoes::GetCalculoAjustePIS(FContainer, d);
}

void Driver::CalcularAjusteRemuneracao() {
  // The adjustment and the payment difference come from the same calculation under opposite tests,
  // so one run fills just one of them. The other is not cleared: a record that changes status
  // between two runs would hold both unless it is zeroed first.
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::IsProvisaoAberta(d)) d.SetAjusteRemuneracao(CalcularAjusteRemuneracaoComOuSemTransfFilial());
}

void Driver::CalcularAjusteTercoFerias() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::IsProvisaoAberta(d)) d.SetAjusteTercoFerias(CalcularAjusteTercoFeriasComOuSemTransfFilial());
}

void Driver::CalcularAjusteFGTS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::IsProvisaoAberta(d)) d.SetAjusteFGTS(CalcularAjusteFGTSComOuSemTransfFilial());
}

void Driver::CalcularAjusteINSS() {
  // Depends on the final balance and the month's provision of INSS, so it runs after those steps.
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::IsProvisaoAberta(d)) d.SetAjusteINSS(CalcularAjusteINSSComOuSemTransfFilial());
}

void Driver::CalcularAjustePIS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (Funcoes::IsProvisaoAberta(d)) d.SetAjustePIS(CalcularAjustePISComOuSemTransfFilial());
}

void Driver::CalcularDiferencaPagamentoRemuneracao() {
  // The counterpart for a row that is no longer open: what would be an adjustment is recorded as a
  // difference in the payment.
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!Funcoes::IsProvisaoAberta(d))
    d.SetDiferencaPagamentoRemuneracao(CalcularAjusteRemuneracaoComOuSemTransfFilial());
}

void Driver::CalcularDiferencaPagamentoTercoFerias() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!Funcoes::IsProvisaoAberta(d))
    d.SetDiferencaPagamentoTercoFerias(CalcularAjusteTercoFeriasComOuSemTransfFilial());
}

void Driver::CalcularDiferencaPagamentoFGTS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!Funcoes::IsProvisaoAberta(d)) d.SetDiferencaPagamentoFGTS(CalcularAjusteFGTSComOuSemTransfFilial());
}

void Driver::CalcularDiferencaPagamentoINSS() {
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!Funcoes::IsProvisaoAberta(d)) d.SetDiferencaPagamentoINSS(CalcularAjusteINSSComOuSemTransfFilial());
}

void Driver::CalcularDiferencaPagamentoPIS() {
  // CALCULAPIS is not looked at here, nor in the month and balance steps above; in this group it
  // decides only whether the two PIS bases are set.
  TDados& d = *FDadosProvisaoFeriasEmDias;
  if (!Funcoes::IsProvisaoAberta(d)) d.SetDiferencaPagamentoPIS(CalcularAjustePISComOuSemTransfFilial());
}
