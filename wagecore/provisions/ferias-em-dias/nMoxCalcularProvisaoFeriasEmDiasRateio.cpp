/*
 * Splits an employee's vacation provision into shares by other company and cost centre and keeps
 * running totals of the shares in FTotais. Construction chooses between the normal split and the
 * complementary termination and loads the shares for that mode. In the normal split CalcularRateio
 * must run first: it gathers raw row amounts in the same share fields that Ratear then turns into
 * provisions, so neither pass may be repeated on the same shares.
 * CalcularRateioRescisaoComplementar needs one pass, multiplying the employee's values by each
 * share's fraction. Both ways queue their shares in FListaDadosArredondamentoRateio, and the two
 * writing methods then store them.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasRateio.h"

#include <algorithm>

#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ProventoDesconto.h"
#include "wagecore/results/nmoxOGravacaoXML.h"

using Rateio = TnMoxCalcularProvisaoFeriasEmDiasRateio;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// Holds the same codes as EstruturasPagoRemuneracao. A code added to only one of them would count
// in the month's amount but not in the paid one, or the reverse.
constexpr const char* cEstruturasRemuneracao =
    "03.01.01;03.01.02;03.02.01;03.02.02;03.01.07;03.02.07;03.01.08;03.01.09;03.02.08;03.02.09;03.01.11;03.01.13;"
    "03.02.11;03.02.13";
constexpr const char* cEstruturasTercoFerias = "03.01.50;03.02.50";
constexpr const char* cEstruturasFGTS = "98.01.03;98.01.12";
constexpr const char* cEstruturasPIS = "98.04.02";
// Used only by the complementary termination, to ask for each share's fraction.
constexpr const char* cEstruturasRescisao =
    "05.10.01;05.10.02;05.10.07;05.10.08;05.10.09;05.10.11;05.10.13;05.11.01;05.11.02;05.11.07;05.11.08;05.11.09;"
    "05.11.11;05.11.13;05.20.01;05.20.02;05.20.07;05.20.08;05.20.09;05.20.11;05.20.13";

// The paid remuneration is asked for by its four groups of structures.
std::string EstruturasPagoRemuneracao() {
  return std::string("03.01.01;03.01.02;03.02.01;03.02.02") + ";" + "03.01.07;03.02.07" + ";" +
         "03.01.08;03.01.09;03.02.08;03.02.09" + ";" + "03.01.11;03.01.13;03.02.11;03.02.13";
}

}  // namespace

// ---- Construction -------------------------------------------------------------------------

Rateio::TnMoxCalcularProvisaoFeriasEmDiasRateio(TContainer& container, TDados& dadosProvisao, TCursores& cursores)
    : TnMoxCalcularProvisaoFeriasEmDiasRateio(container, dadosProvisao, cursores,
                                              PadraoServicosRateioProvisaoFeriasEmDias()) {}

Rateio::TnMoxCalcularProvisaoFeriasEmDiasRateio(TContainer& container, TDados& dadosProvisao, TCursores& cursores,
                                                TServicos servicos)
    : FContainer(container),
      FDadosProvisaoFeriasEmDias(dadosProvisao),
      FCursoresProvisao(cursores),
      FServicos(std::move(servicos)) {
  // Taken from the member, since the parameter has been moved from by now. The list must exist
  // before CarregarDadosRateio, whose normal branch adds to it.
  FListaChaveCentroCusto = FServicos.NovaListaCombinacaoCentroCusto();
  CarregarDadosRateio();
  FTotais = TTotais{};
  FPercentualRateio = 0;
  FListaDadosArredondamentoRateio.clear();
}

Rateio::~TnMoxCalcularProvisaoFeriasEmDiasRateio() = default;

void Rateio::CarregarDadosRateio() {
  // The mode is settled once, here, and only the shares of that mode are loaded.
  FModoRescisaoComplementar = FServicos.CalcularRescisaoComplementarRateio(FContainer, FCursoresProvisao);
  if (FModoRescisaoComplementar)
    CarregarDadosRateioRescCompl();
  else
    CarregarDadosRateioNormal();
}

// One share per other company (whatever its cost centres) and, for rows
// without one, per cost centre. An other company and a cost centre of the
// same code stay apart.
void Rateio::CarregarDadosRateioRescCompl() {
  pl::TnClientDataSet* ds = FServicos.CurListaDadosRateioOutraEmpresaRescCompl(FCursoresProvisao);
  // Without the cursor the list stays empty, and the calculation and writing loops of this mode do
  // nothing.
  if (ds == nullptr) return;
  // Advances only when a share is created: rows for A, B and A again number the shares 1 and 2.
  std::int16_t seq = 1;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const double outEmp = pl::VarToFloatDef(ds->FieldByName("CodigoOutEmp")->Value(), 0);
    const double centroCusto = pl::VarToFloatDef(ds->FieldByName("CodigoCentroCusto")->Value(), 0);
    TChaveRescCompl chave;
    // The other company takes precedence over the cost centre. A row with neither code keeps the
    // key as constructed, so all such rows fall into one share.
    if (outEmp > 0) {
      chave = {true, outEmp};
    } else if (centroCusto > 0) {
      chave = {false, centroCusto};
    }
    const auto achou = std::find_if(FListaDadosRateioOutraEmpresaRescCompl.begin(),
                                    FListaDadosRateioOutraEmpresaRescCompl.end(),
                                    [&](const auto& e) { return e.first == chave; });
    // Only the first row of a key creates the share; its later rows leave it unchanged.
    if (achou != FListaDadosRateioOutraEmpresaRescCompl.end()) continue;
    auto dados = std::make_unique<TRateio>(FDadosProvisaoFeriasEmDias);
    dados->Seq = seq++;
    if (outEmp > 0) dados->CodigoOutEmpEmp = pl::Variant(static_cast<int>(outEmp));
    // Set for a share of another company too, from its first row. Company 5 with rows for cost
    // centres 10 and 20 gives one share, which carries 10.
    if (centroCusto > 0) dados->CodigoCentroCusto = pl::Variant(centroCusto);
    FListaDadosRateioOutraEmpresaRescCompl.emplace_back(chave, std::move(dados));
  }
}

void Rateio::CarregarDadosRateioNormal() {
  // Uses the same range as CalcularRateio, so the combination of each row that pass can reach has
  // been registered here.
  const auto [primeira, fim] = FaixaLinhasRateio();
  for (int i = primeira; i < fim; ++i) {
    const TDadosRateio& linha = *FContainer.FRateioCalculado[i];
    FListaChaveCentroCusto->AdicionarCombinacaoCentroCusto(linha.CodigoOutEmp, linha.CodigoCentroCusto,
                                                           FDadosProvisaoFeriasEmDias);
  }
}

std::vector<Rateio::TRateio*> Rateio::DadosRateioRescCompl() const {
  std::vector<TRateio*> r;
  // The pointers are borrowed; the shares stay owned by the list and live only as long as it does.
  for (const auto& e : FListaDadosRateioOutraEmpresaRescCompl) r.push_back(e.second.get());
  return r;
}

std::vector<Rateio::TRateio*> Rateio::DadosRateioNormal() const {
  return FListaChaveCentroCusto ? FListaChaveCentroCusto->ListaDadosProvisao() : std::vector<TRateio*>{};
}

// ---- Rows ------------------------------------------------------------------------------------

// From the first row of the first calculated event to the last row. Without
// calculated events every row counts.
std::pair<int, int> Rateio::FaixaLinhasRateio() const {
  const int fim = static_cast<int>(FContainer.FRateioCalculado.size());
  int primeira = 0;
  if (!FContainer.FEventoCalculado.empty())
    primeira = FContainer.IndiceEventoRateio(FContainer.FEventoCalculado[0]->CodigoEvento);
  // An index outside the rows is pulled back to the bounds: a negative one starts at row 0, and
  // one beyond the end gives an empty range instead of a read past the list.
  return {std::clamp(primeira, 0, fim), fim};
}

bool Rateio::IsEventoBaseProcedimento090(int codigoEvento) const {
  // A missing or empty cursor means false, so the row is kept. FindKey searches by event code and
  // 90 together and may move the shared cursor.
  pl::TnClientDataSet* ds = FServicos.CurCloneEventoBase(FCursoresProvisao);
  return ds != nullptr && !ds->IsEmpty() && ds->FindKey({pl::Variant(codigoEvento), pl::Variant(90)});
}

bool Rateio::ValidarLoop(const TDadosRateio& linha) const {
  // Rows with a value of 0 or less never reach a share, whatever their event.
  return !IsEventoBaseProcedimento090(linha.CodigoEvento) && linha.Valor > 0;
}

Rateio::TRateio* Rateio::FindDadosRateioOutraEmpresa(const TDadosRateio& linha) {
  // The pair must match how CarregarDadosRateioNormal registered it; CalcularRateio drops a row
  // for which no share comes back.
  return FListaChaveCentroCusto->BuscarDadosProvisao(linha.CodigoOutEmp, linha.CodigoCentroCusto);
}

// The paid and difference steps come in pairs that test this in opposite ways, so for each share
// one of the two returns without doing anything.
bool Rateio::IsFuncDemitido() const { return Funcoes::IsFuncDemitido(FContainer); }

// ---- First pass -------------------------------------------------------------------------------

void Rateio::CalcularRateio() {
  const auto [primeira, fim] = FaixaLinhasRateio();
  for (int i = primeira; i < fim; ++i) {
    const TDadosRateio& linha = *FContainer.FRateioCalculado[i];
    // Tested before the share is looked up, so a rejected row adds to none of the amounts, INSS
    // included.
    if (!ValidarLoop(linha)) continue;
    TRateio* dados = FindDadosRateioOutraEmpresa(linha);
    if (dados != nullptr) CalcularRateioLinha(linha, *dados);
  }
}

// The raw amounts of the row's share; Ratear turns them into provisions.
void Rateio::CalcularRateioLinha(const TDadosRateio& linha, TRateio& dados) {
  const bool proventoDesconto = EhProventoDesconto(linha.TipoEvento);
  // The tests are independent, not alternatives, so one row can feed several amounts. Remuneration
  // and one-third also require an earning or deduction event, while FGTS and PIS go by the
  // structure alone.
  if (proventoDesconto && ChecarEstrutura(linha.CodigoEstrut, cEstruturasRemuneracao))
    dados.SetProvisaoMesRemuneracao(dados.ProvisaoMesRemuneracao() + linha.Valor);
  if (proventoDesconto && ChecarEstrutura(linha.CodigoEstrut, cEstruturasTercoFerias))
    dados.SetProvisaoMesTercoFerias(dados.ProvisaoMesTercoFerias() + linha.Valor);
  if (ChecarEstrutura(linha.CodigoEstrut, cEstruturasFGTS))
    dados.SetProvisaoMesFGTS(dados.ProvisaoMesFGTS() + linha.Valor);
  // The employee's flag picks one of the two INSS calculations, so a row never goes through both.
  if (FDadosProvisaoFeriasEmDias.CalcularINSSeSocialCP())
    CalcularProvisaoMesINSSeSocialCP(linha, dados);
  else
    CalcularProvisaoMesINSS(linha, dados);
  if (ChecarEstrutura(linha.CodigoEstrut, cEstruturasPIS))
    dados.SetProvisaoMesPIS(dados.ProvisaoMesPIS() + linha.Valor);
  CalcularProvisaoPagoINSS(linha, dados);
}

// ---- Second pass ---------------------------------------------------------------------------------

void Rateio::Ratear() {
  CalcularSaldoFinalINSS();
  const std::vector<TRateio*> lista = DadosRateioNormal();
  // The PIS total has to be complete before the loop below, because RatearProvisaoMesPIS
  // overwrites each share's raw amount with its provision. Summed inside that loop, it would mix
  // the two. The reset keeps an earlier total out.
  FTotalBrutoProvisaoMesPIS = 0;
  for (const TRateio* d : lista) FTotalBrutoProvisaoMesPIS += d->ProvisaoMesPIS();
  for (TRateio* d : lista) {
    RatearDadosRateio(*d);
    FListaDadosArredondamentoRateio.push_back(d);
  }
}

void Rateio::RatearDadosRateio(TRateio& d) {
  // The order is paid, month, adjustment, difference, as each stage reads the results of the ones
  // before: adjustments divide by month values, and differences fall back from paid to month
  // values and, for remuneration, to the adjustment.
  CalcularProvisaoPagoRemuneracao(d);
  // Has to come before the other steps for a terminated employee, as it stores in
  // FPercentualRateio the fraction they all multiply by.
  CalcularProvisaoPagoRemuneracaoRescisaoNormal(d);
  CalcularProvisaoPagoTercoFerias(d);
  CalcularProvisaoPagoTercoFeriasRescisaoNormal(d);
  CalcularProvisaoPagoFGTS(d);
  CalcularProvisaoPagoFGTSRescisaoNormal(d);
  CalcularProvisaoPagoPIS(d);
  CalcularProvisaoPagoPISRescisaoNormal(d);
  RatearProvisaoMesRemuneracao(d);
  RatearProvisaoMesFGTS(d);
  RatearProvisaoMesTercoFerias(d);
  RatearProvisaoMesINSS(d);
  RatearProvisaoMesPIS(d);
  RatearProvisaoMesINSSTranfFilial(d);
  CalcularAjusteRemuneracao(d);
  CalcularAjusteTercoFerias(d);
  CalcularAjusteFGTS(d);
  CalcularAjusteINSS(d);
  CalcularAjustePIS(d);
  CalcularDiferencaPagamentoRemuneracao(d);
  CalcularDiferencaPagamentoRemuneracaoRescisao(d);
  CalcularDiferencaPagamentoTercoFerias(d);
  CalcularDiferencaPagamentoTercoFeriasRescisao(d);
  CalcularDiferencaPagamentoINSS(d);
  CalcularDiferencaPagamentoFGTS(d);
  CalcularDiferencaPagamentoFGTSRescisao(d);
  CalcularDiferencaPagamentoPIS(d);
  CalcularDiferencaPagamentoPISRescisao(d);
}

// ---- Paid values -------------------------------------------------------------------------------------
// Not terminated: the negated paid amount of the share's own events.
// Terminated: the employee's paid value times the share's fraction.

void Rateio::CalcularProvisaoPagoRemuneracao(TRateio& d) {
  // When the employee has nothing paid, the share and the total are left as they are and the paid
  // rows aren't searched.
  if (IsFuncDemitido() || FDadosProvisaoFeriasEmDias.PagoRemuneracao() == 0) return;
  const double v = FServicos.PegarValorPagoRateio(d, FContainer, EstruturasPagoRemuneracao(), false);
  d.SetPagoRemuneracao(d.PagoRemuneracao() + v);
  // The sign turns after the addition: a share at 0 with 100 paid ends at -100. A second run would
  // give (-100 + 100) * -1 = 0, so this may run only once per share.
  d.SetPagoRemuneracao(d.PagoRemuneracao() * -1);
  FTotais.PagoRemuneracao += d.PagoRemuneracao();
}

void Rateio::CalcularProvisaoPagoRemuneracaoRescisaoNormal(TRateio& d) {
  if (!IsFuncDemitido()) return;
  // Kept in the member until the next share replaces it, which is why all steps of one share must
  // finish before the next begins.
  FPercentualRateio = Funcoes::GetPercentualRateio(FContainer, d);
  // The sign isn't turned here: the share takes the sign of the employee's value, so -400 with a
  // fraction of 0.25 gives -100.
  d.SetPagoRemuneracao(FDadosProvisaoFeriasEmDias.PagoRemuneracao() * FPercentualRateio);
  FTotais.PagoRemuneracao += d.PagoRemuneracao();
}

void Rateio::CalcularProvisaoPagoTercoFerias(TRateio& d) {
  // Each kind of value has its own test for 0, so one-third can be split when the remuneration
  // paid is 0.
  if (IsFuncDemitido() || FDadosProvisaoFeriasEmDias.PagoTercoFerias() == 0) return;
  const double v = FServicos.PegarValorPagoRateio(d, FContainer, cEstruturasTercoFerias, false);
  d.SetPagoTercoFerias(d.PagoTercoFerias() + v);
  d.SetPagoTercoFerias(d.PagoTercoFerias() * -1);
  FTotais.PagoTercoFerias += d.PagoTercoFerias();
}

void Rateio::CalcularProvisaoPagoTercoFeriasRescisaoNormal(TRateio& d) {
  if (!IsFuncDemitido()) return;
  // Uses the fraction stored by CalcularProvisaoPagoRemuneracaoRescisaoNormal for this same share.
  d.SetPagoTercoFerias(FDadosProvisaoFeriasEmDias.PagoTercoFerias() * FPercentualRateio);
  FTotais.PagoTercoFerias += d.PagoTercoFerias();
}

void Rateio::CalcularProvisaoPagoFGTS(TRateio& d) {
  if (IsFuncDemitido() || FDadosProvisaoFeriasEmDias.PagoFGTS() == 0) return;
  // One call covers both FGTS structures, as the list is passed whole.
  const double v = FServicos.PegarValorPagoRateio(d, FContainer, cEstruturasFGTS, false);
  d.SetPagoFGTS(d.PagoFGTS() + v);
  d.SetPagoFGTS(d.PagoFGTS() * -1);
  FTotais.PagoFGTS += d.PagoFGTS();
}

void Rateio::CalcularProvisaoPagoFGTSRescisaoNormal(TRateio& d) {
  if (!IsFuncDemitido()) return;
  // No new fraction is worked out, so remuneration, one-third, FGTS and PIS are split in the same
  // proportion.
  d.SetPagoFGTS(FDadosProvisaoFeriasEmDias.PagoFGTS() * FPercentualRateio);
  FTotais.PagoFGTS += d.PagoFGTS();
}

void Rateio::CalcularProvisaoPagoPIS(TRateio& d) {
  // Tests the employee's PIS, not the share's: the share may still have no paid rows of its own
  // and end at 0.
  if (IsFuncDemitido() || FDadosProvisaoFeriasEmDias.PagoPIS() == 0) return;
  const double v = FServicos.PegarValorPagoRateio(d, FContainer, cEstruturasPIS, false);
  d.SetPagoPIS(d.PagoPIS() + v);
  d.SetPagoPIS(d.PagoPIS() * -1);
  FTotais.PagoPIS += d.PagoPIS();
}

void Rateio::CalcularProvisaoPagoPISRescisaoNormal(TRateio& d) {
  if (!IsFuncDemitido()) return;
  d.SetPagoPIS(FDadosProvisaoFeriasEmDias.PagoPIS() * FPercentualRateio);
  FTotais.PagoPIS += d.PagoPIS();
}

// ---- Month provisions -------------------------------------------------------------------------------
// The share's raw amount for 30 days, times the days acquired in the competence.

void Rateio::RatearProvisaoMesRemuneracao(TRateio& d) {
  // The field still holds the raw sum of the first pass: 3000 with 2.5 days acquired gives 3000 /
  // 30 * 2.5 = 250. If the employee has no provision, the raw sum must be cleared, or it would be
  // stored as one.
  if (FDadosProvisaoFeriasEmDias.ProvisaoMesRemuneracao() != 0)
    d.SetProvisaoMesRemuneracao(d.ProvisaoMesRemuneracao() / 30 * FDadosProvisaoFeriasEmDias.DiasAdquiridosCompet());
  else
    d.SetProvisaoMesRemuneracao(0);
  // Added after the conversion, so the total holds provisions and not raw amounts.
  FTotais.ProvisaoMesRemuneracao += d.ProvisaoMesRemuneracao();
}

void Rateio::RatearProvisaoMesFGTS(TRateio& d) {
  // The employee's own FGTS decides, so a share with raw FGTS still ends at 0 when the employee's
  // provision is 0.
  if (FDadosProvisaoFeriasEmDias.ProvisaoMesFGTS() != 0)
    d.SetProvisaoMesFGTS(d.ProvisaoMesFGTS() / 30 * FDadosProvisaoFeriasEmDias.DiasAdquiridosCompet());
  else
    d.SetProvisaoMesFGTS(0);
  FTotais.ProvisaoMesFGTS += d.ProvisaoMesFGTS();
}

void Rateio::RatearProvisaoMesTercoFerias(TRateio& d) {
  // Scaled from its own raw amount and not taken as a third of the remuneration: 1000 with 2.5
  // days gives 83.33.
  if (FDadosProvisaoFeriasEmDias.ProvisaoMesTercoFerias() != 0)
    d.SetProvisaoMesTercoFerias(d.ProvisaoMesTercoFerias() / 30 * FDadosProvisaoFeriasEmDias.DiasAdquiridosCompet());
  else
    d.SetProvisaoMesTercoFerias(0);
  FTotais.ProvisaoMesTercoFerias += d.ProvisaoMesTercoFerias();
}

// The employee's month PIS split by the shares' PIS amounts of the month, so
// that the shares add up to it; without PIS amounts, by the share's part of
// the competence's earnings.
void Rateio::RatearProvisaoMesPIS(TRateio& d) {
  const double pis = FDadosProvisaoFeriasEmDias.ProvisaoMesPIS();
  if (pis == 0) {
    d.SetProvisaoMesPIS(0);
  } else if (FTotalBrutoProvisaoMesPIS != 0) {
    // The share's field is still raw at this point. With 45 for the employee and raw amounts of 30
    // and 60, the shares get 45 * 30 / 90 = 15 and 45 * 60 / 90 = 30.
    d.SetProvisaoMesPIS(pis * pl::Dividir(d.ProvisaoMesPIS(), FTotalBrutoProvisaoMesPIS));
  } else {
    d.SetProvisaoMesPIS(pis * Funcoes::GetPercentualRateio(FContainer, d));
  }
  FTotais.ProvisaoMesPIS += d.ProvisaoMesPIS();
}

// ---- Adjustments ---------------------------------------------------------------------------------------
// The employee's adjustment by the share's part of the month value; without
// one, by the share's part of the competence's earnings.

void Rateio::CalcularAjusteRemuneracao(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // Both sides are month provisions by now, as RatearProvisaoMesRemuneracao has already replaced
  // the raw amount. A share with 250 of 1000 takes a quarter, so an adjustment of 80 gives it 20.
  const double r = pl::Dividir(d.ProvisaoMesRemuneracao(), e.ProvisaoMesRemuneracao());
  d.SetAjusteRemuneracao(Funcoes::CalcularSemArredondar(r * e.AjusteRemuneracao()));
  // Tests the result and not the ratio, so the fallback also runs when the employee's adjustment
  // is 0; it then multiplies that 0 and changes nothing.
  if (d.AjusteRemuneracao() == 0)
    d.SetAjusteRemuneracao(Funcoes::CalcularSemArredondar(e.AjusteRemuneracao() * Funcoes::GetPercentualRateio(FContainer, d)));
  FTotais.AjusteRemuneracao += d.AjusteRemuneracao();
}

void Rateio::CalcularAjusteTercoFerias(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // Goes by the share's one-third values, so its proportion may differ from that of the
  // remuneration.
  const double r = pl::Dividir(d.ProvisaoMesTercoFerias(), e.ProvisaoMesTercoFerias());
  d.SetAjusteTercoFerias(Funcoes::CalcularSemArredondar(r * e.AjusteTercoFerias()));
  if (d.AjusteTercoFerias() == 0)
    d.SetAjusteTercoFerias(e.AjusteTercoFerias() * Funcoes::GetPercentualRateio(FContainer, d));
  FTotais.AjusteTercoFerias += d.AjusteTercoFerias();
}

void Rateio::CalcularAjusteFGTS(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // Relies on RatearProvisaoMesFGTS having run for this share; against the raw amount the ratio
  // would be too large or too small.
  const double r = pl::Dividir(d.ProvisaoMesFGTS(), e.ProvisaoMesFGTS());
  d.SetAjusteFGTS(Funcoes::CalcularSemArredondar(r * e.AjusteFGTS()));
  if (d.AjusteFGTS() == 0)
    d.SetAjusteFGTS(Funcoes::CalcularSemArredondar(e.AjusteFGTS() * Funcoes::GetPercentualRateio(FContainer, d)));
  FTotais.AjusteFGTS += d.AjusteFGTS();
}

void Rateio::CalcularAjustePIS(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // The share's month PIS is already its part of the employee's, so this ratio gives back the
  // fraction by which RatearProvisaoMesPIS split it.
  const double r = pl::Dividir(d.ProvisaoMesPIS(), e.ProvisaoMesPIS());
  d.SetAjustePIS(Funcoes::CalcularSemArredondar(r * e.AjustePIS()));
  if (d.AjustePIS() == 0)
    d.SetAjustePIS(Funcoes::CalcularSemArredondar(e.AjustePIS() * Funcoes::GetPercentualRateio(FContainer, d)));
  FTotais.AjustePIS += d.AjustePIS();
}

// ---- Payment differences ---------------------------------------------------------------------------------
// Not terminated: by the share's part of the paid value, else of the month
// value, else (remuneration) of the adjustment or (the others) of the
// remuneration. Terminated: by the fraction of the paid remuneration.

void Rateio::CalcularDiferencaPagamentoRemuneracao(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // The test for 0 also serves the fallbacks below: with a difference other than 0, a product of 0
  // means that the ratio was 0 and the next basis is tried.
  if (IsFuncDemitido() || e.DiferencaPagamentoRemuneracao() == 0) return;
  const double dif = e.DiferencaPagamentoRemuneracao();
  d.SetDiferencaPagamentoRemuneracao(pl::Dividir(d.PagoRemuneracao(), e.PagoRemuneracao()) * dif);
  if (d.DiferencaPagamentoRemuneracao() == 0)
    d.SetDiferencaPagamentoRemuneracao(pl::Dividir(d.ProvisaoMesRemuneracao(), e.ProvisaoMesRemuneracao()) * dif);
  // Last resort, which needs CalcularAjusteRemuneracao to have run for this share. If this ratio
  // is 0 too, the share gets none of the difference.
  if (d.DiferencaPagamentoRemuneracao() == 0)
    d.SetDiferencaPagamentoRemuneracao(pl::Dividir(d.AjusteRemuneracao(), e.AjusteRemuneracao()) * dif);
  // Added once, after the fallbacks, so that no intermediate value enters the total.
  FTotais.DiferencaPagamentoRemuneracao += d.DiferencaPagamentoRemuneracao();
}

void Rateio::CalcularDiferencaPagamentoRemuneracaoRescisao(TRateio& d) {
  if (!IsFuncDemitido()) return;
  // For a terminated employee there are no fallbacks: the fraction stored with the paid
  // remuneration applies even when it is 0.
  d.SetDiferencaPagamentoRemuneracao(FDadosProvisaoFeriasEmDias.DiferencaPagamentoRemuneracao() * FPercentualRateio);
  FTotais.DiferencaPagamentoRemuneracao += d.DiferencaPagamentoRemuneracao();
}

namespace {

// Share of a payment difference of one-third, FGTS or PIS.
double DiferencaPorPartes(double pagoRateio, double pagoFunc, double mesRateio, double mesFunc, double diferenca,
                          const TnMoxDadosProvisaoFeriasEmDiasRateio& d, const TnMoxDadosProvisaoFeriasEmDias& e) {
  // Tries one basis after another until the result isn't 0. With a paid ratio of 0, month values
  // of 25 against 100 and a difference of 40, the second try gives 10.
  double v = Funcoes::CalcularSemArredondar(pl::Dividir(pagoRateio, pagoFunc) * diferenca);
  if (v == 0) v = Funcoes::CalcularSemArredondar(pl::Dividir(mesRateio, mesFunc) * diferenca);
  if (v == 0) {
    // The last basis is the remuneration, paid first and then of the month, so a share without
    // one-third, FGTS or PIS values of its own can still take part. If both are 0, the result is
    // 0.
    double p = pl::Dividir(d.PagoRemuneracao(), e.PagoRemuneracao());
    if (p == 0) p = pl::Dividir(d.ProvisaoMesRemuneracao(), e.ProvisaoMesRemuneracao());
    v = p * diferenca;
  }
  return v;
}

}  // namespace

void Rateio::CalcularDiferencaPagamentoTercoFerias(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  if (IsFuncDemitido() || e.DiferencaPagamentoTercoFerias() == 0) return;
  // Share and employee values go in as pairs, share first. Swapping a pair would turn its ratio
  // upside down without any error from the compiler, since all are doubles.
  d.SetDiferencaPagamentoTercoFerias(DiferencaPorPartes(d.PagoTercoFerias(), e.PagoTercoFerias(),
                                                        d.ProvisaoMesTercoFerias(), e.ProvisaoMesTercoFerias(),
                                                        e.DiferencaPagamentoTercoFerias(), d, e));
  FTotais.DiferencaPagamentoTercoFerias += d.DiferencaPagamentoTercoFerias();
}

void Rateio::CalcularDiferencaPagamentoTercoFeriasRescisao(TRateio& d) {
  if (!IsFuncDemitido()) return;
  d.SetDiferencaPagamentoTercoFerias(FDadosProvisaoFeriasEmDias.DiferencaPagamentoTercoFerias() * FPercentualRateio);
  FTotais.DiferencaPagamentoTercoFerias += d.DiferencaPagamentoTercoFerias();
}

void Rateio::CalcularDiferencaPagamentoFGTS(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  // On return the share's difference keeps the value it had, and nothing is added to the total.
  if (IsFuncDemitido() || e.DiferencaPagamentoFGTS() == 0) return;
  d.SetDiferencaPagamentoFGTS(DiferencaPorPartes(d.PagoFGTS(), e.PagoFGTS(), d.ProvisaoMesFGTS(), e.ProvisaoMesFGTS(),
                                                 e.DiferencaPagamentoFGTS(), d, e));
  FTotais.DiferencaPagamentoFGTS += d.DiferencaPagamentoFGTS();
}

void Rateio::CalcularDiferencaPagamentoFGTSRescisao(TRateio& d) {
  if (!IsFuncDemitido()) return;
  // Must run in the same turn of Ratear as the paid steps of this share, while FPercentualRateio
  // is still its own.
  d.SetDiferencaPagamentoFGTS(FDadosProvisaoFeriasEmDias.DiferencaPagamentoFGTS() * FPercentualRateio);
  FTotais.DiferencaPagamentoFGTS += d.DiferencaPagamentoFGTS();
}

void Rateio::CalcularDiferencaPagamentoPIS(TRateio& d) {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  if (IsFuncDemitido() || e.DiferencaPagamentoPIS() == 0) return;
  // The month PIS passed here is the split value and not the raw amount, so RatearProvisaoMesPIS
  // must have run before.
  d.SetDiferencaPagamentoPIS(DiferencaPorPartes(d.PagoPIS(), e.PagoPIS(), d.ProvisaoMesPIS(), e.ProvisaoMesPIS(),
                                                e.DiferencaPagamentoPIS(), d, e));
  FTotais.DiferencaPagamentoPIS += d.DiferencaPagamentoPIS();
}

void Rateio::CalcularDiferencaPagamentoPISRescisao(TRateio& d) {
  if (!IsFuncDemitido()) return;
  d.SetDiferencaPagamentoPIS(FDadosProvisaoFeriasEmDias.DiferencaPagamentoPIS() * FPercentualRateio);
  FTotais.DiferencaPagamentoPIS += d.DiferencaPagamentoPIS();
}

// ---- Complementary termination ---------------------------------------------------------------------------

void Rateio::CalcularRateioRescisaoComplementar() {
  const TDados& e = FDadosProvisaoFeriasEmDias;
  const bool demitido = IsFuncDemitido();
  for (auto& entrada : FListaDadosRateioOutraEmpresaRescCompl) {
    TRateio& d = *entrada.second;
    // The fraction comes from the service for each share, based on the termination structures, and
    // replaces the one left by the share before.
    FPercentualRateio = FServicos.PegarPercentualRateioRescCompl(d, FCursoresProvisao, cEstruturasRescisao);
    const double f = FPercentualRateio;
    // The employee's values are final here, so they are multiplied directly, with neither the
    // division by 30 days nor a change of sign: -500 paid with a fraction of 0.4 gives -200.
    d.SetPagoRemuneracao(e.PagoRemuneracao() * f);
    FTotais.PagoRemuneracao += d.PagoRemuneracao();
    d.SetPagoTercoFerias(e.PagoTercoFerias() * f);
    FTotais.PagoTercoFerias += d.PagoTercoFerias();
    // These four differences are split only for a terminated employee; otherwise the shares keep
    // theirs. The INSS difference and the month provisions below are split either way.
    if (demitido) {
      d.SetDiferencaPagamentoRemuneracao(e.DiferencaPagamentoRemuneracao() * f);
      FTotais.DiferencaPagamentoRemuneracao += d.DiferencaPagamentoRemuneracao();
      d.SetDiferencaPagamentoTercoFerias(e.DiferencaPagamentoTercoFerias() * f);
      FTotais.DiferencaPagamentoTercoFerias += d.DiferencaPagamentoTercoFerias();
      d.SetDiferencaPagamentoFGTS(e.DiferencaPagamentoFGTS() * f);
      FTotais.DiferencaPagamentoFGTS += d.DiferencaPagamentoFGTS();
      d.SetDiferencaPagamentoPIS(e.DiferencaPagamentoPIS() * f);
      FTotais.DiferencaPagamentoPIS += d.DiferencaPagamentoPIS();
    }
    d.SetDiferencaPagamentoINSS(e.DiferencaPagamentoINSS() * f);
    FTotais.DiferencaPagamentoINSS += d.DiferencaPagamentoINSS();
    // Assigned and not added, so the share's earlier value doesn't matter. The totals do add, and
    // a second run would double them.
    d.SetProvisaoMesRemuneracao(e.ProvisaoMesRemuneracao() * f);
    FTotais.ProvisaoMesRemuneracao += d.ProvisaoMesRemuneracao();
    d.SetProvisaoMesFGTS(e.ProvisaoMesFGTS() * f);
    FTotais.ProvisaoMesFGTS += d.ProvisaoMesFGTS();
    d.SetProvisaoMesTercoFerias(e.ProvisaoMesTercoFerias() * f);
    FTotais.ProvisaoMesTercoFerias += d.ProvisaoMesTercoFerias();
    d.SetProvisaoMesPIS(e.ProvisaoMesPIS() * f);
    FTotais.ProvisaoMesPIS += d.ProvisaoMesPIS();
    d.SetProvisaoMesINSS(e.ProvisaoMesINSS() * f);
    FTotais.ProvisaoMesINSS += d.ProvisaoMesINSS();
    // A plain address can be kept because each share is allocated on its own and owned by the
    // list, so it doesn't move when the list grows.
    FListaDadosArredondamentoRateio.push_back(&d);
  }
}

// ---- Writing ------------------------------------------------------------------------------------------------

void Rateio::GravarRateio() {
  // Stores the shares as they stand at the time of the call. Before Ratear they would still hold
  // raw amounts, so it has to come after it.
  for (TRateio* d : DadosRateioNormal()) FServicos.GravarDadosRateio(FContainer, *d);
}

void Rateio::GravarRateioRescisaoComplementar() {
  // Walks the owning list in the order in which the shares were first met, which is also the order
  // of their Seq.
  for (auto& entrada : FListaDadosRateioOutraEmpresaRescCompl) FServicos.GravarDadosRateio(FContainer, *entrada.second);
}
