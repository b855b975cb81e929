/*
 * Runs the vacation provision in days for one contract and acquisition period at a time.
 * IniciarProvisao builds an empty record and prepares the cursors, Calcular works out and writes
 * the rows, and FinalizarProvisao drops the record. The steps return nothing to each other: they
 * work through the record, the cursors, the container and the driver's own fields, so their order
 * is part of the calculation. The regular provision is written first; a complementary termination,
 * if there is one, then reuses the same record after it is cleared.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularAvosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravacaoProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

using Driver = TnMoxCalcularProvisaoFeriasEmDias;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// A column of the current row, or a default when the cursor lacks it.
const pl::TField* Campo(const pl::TnClientDataSet& ds, const char* nome) { return ds.FindField(nome); }
// A missing column, a null and text that is not a number all give 0, so callers treat 0 as "not
// informed".
int Inteiro(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f == nullptr || f->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(f->AsString()), 0);
}
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f == nullptr || f->IsNull() ? 0 : f->AsDateTime();
}
std::string Texto(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}
// A closed cursor counts as having no rows, which lets callers test it before Locate without
// opening it.
bool TemLinhas(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

}  // namespace

// The cursors' holder is made once and serves every period the driver runs, while the provision
// record is made anew by IniciarProvisao.
Driver::TnMoxCalcularProvisaoFeriasEmDias(TCalculoContainer& container)
    : FContainer(container), FCursoresProvisao(std::make_unique<TnMoxCarregarCursoresProvisaoFeriasEmDias>(container)) {}

Driver::~TnMoxCalcularProvisaoFeriasEmDias() = default;

// ---- Run ------------------------------------------------------------------------------------

void Driver::IniciarProvisao(int codigoEstab, const std::string& classifOrgan) {
  // The record comes first because the last line stores the INSS choice in it, and the cursors are
  // refreshed for the establishment before one of them is positioned.
  FDadosProvisaoFeriasEmDias = std::make_unique<TnMoxDadosProvisaoFeriasEmDias>(FContainer, codigoEstab, classifOrgan);
  FCursoresProvisao->AtualizarCursores(codigoEstab);
  PosicionarCurProvisao();
  InicializarAtributosCalculoDiasPgtoCompet();
  FDadosProvisaoFeriasEmDias->SetCalcularINSSeSocialCP(CalcularINSSeSocialCP());
}

void Driver::IniciarProvisao(int codigoEstab, int classifOrgan) {
  // A classification of 0 is passed on as empty text, not as "0".
  IniciarProvisao(codigoEstab, classifOrgan == 0 ? std::string() : std::to_string(classifOrgan));
}

void Driver::Calcular() {
  // The record is null before IniciarProvisao and again after FinalizarProvisao, so each period
  // needs its own start; the steps below would otherwise dereference null.
  if (!FDadosProvisaoFeriasEmDias)
    throw pl::Exception("Provisão de férias em dias: Calcular chamado sem IniciarProvisao.");
  const TCalculoContainer& c = FContainer;
  // A run without processes for a company with them leaves that run's rows.
  if (c.FEmpresaTemProcessos && !c.FCalculoComProcessos) return;
  if (const char* motivo = MotivoSemProvisao()) {
    // Every run skips it alike: no row of the month stands.
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil::RetirarDoMes(c, motivo);
    return;
  }
  // What the run writes of the contract's month, over every call for it
  // (one per acquisition period): the month's other rows are taken away in
  // the same transaction, so a stop or a failure leaves the old ones.
  const auto mes = std::make_tuple(c.FCodigoEmpresa, c.FCodigoFuncContr, provisao_ferias_em_dias::Dia(c.FCompet));
  // The first call for a contract's month creates the entry and calls for its other acquisition
  // periods add to it. Without this shared list, closing one period would take away the rows just
  // written for another.
  TLinhasGravadasProvisaoFeriasEmDias& gravadas = FGravadas[mes];
  gravadas.Empresa = c.FCodigoEmpresa;
  gravadas.Contrato = c.FCodigoFuncContr;
  gravadas.Compet = c.FCompet;
  try {
    GravarProvisaoFeriasEmDias([&] {
      provisao_ferias_em_dias::TAnotar anotar(gravadas);
      CalcularProvisao();
      CalcularProvisaoRescComplementar();
      // The removal goes last, when the rows of both calculations have been noted; any earlier and
      // it would not know which ones to spare.
      TnMoxGravarDadosProvisaoFeriasEmDiasUtil::RemoverNaoGravadas(gravadas);
    });
  } catch (...) {
    // The run undoes the employee whole: what it noted stands no longer.
    FGravadas.erase(mes);
    throw;
  }
}

// Only the record is released. The cursors and the list of written rows stay for the contract's
// next period.
void Driver::FinalizarProvisao() { FDadosProvisaoFeriasEmDias.reset(); }

// Asks the same two questions as Calcular without writing or removing anything, so a new condition
// there has to be added here too.
bool Driver::ValidarCalculo() {
  const TCalculoContainer& c = FContainer;
  return !(c.FEmpresaTemProcessos && !c.FCalculoComProcessos) && MotivoSemProvisao() == nullptr;
}

// Returns null when the provision is due, or else a fixed text that the caller must not free. The
// first reason that applies wins, and the check of the period's start date comes before those that
// look into the employee or the cursors.
const char* Driver::MotivoSemProvisao() {
  const TCalculoContainer& c = FContainer;
  if (c.FDataInicioPerAquis == 0) return "o contrato não tem período aquisitivo aberto na competência";
  if (ValidarContratoVerdeAmareloAntecipa13Ferias()) return "o contrato verde e amarelo recebe as férias antecipadas";
  if (Funcoes::HasRescisaoComplementarCompetAnteriores(c, *FCursoresProvisao))
    return "o contrato tem rescisão complementar de competência anterior";
  return nullptr;
}

// Reads the vacations already paid and the closing receipts first, then the events and the totals,
// and writes only at the end: the record, its apportionment and the branch transfer's exit, in
// that order. Nothing may be written before CalcularTotaisProvisao, which completes the record.
void Driver::CalcularProvisao() {
  PercorrerCursorProvisaoFeriasPagas();
  PercorrerCursorReciboFeriasFechamento();
  // The twelfths are in place before the events are read, and CalcularTotaisProvisao works them
  // out again, so this step must stand being run twice on the same record.
  CalcularAvosProvisao();
  CalcularEvento();
  AlterarUtilizadoFuncionario();
  CalcularTotaisProvisao();
  GravarDados();
  GravarDadosRateio();
  GravarSaidaTransferenciaFilial();
}

// Goes from days to money: absences, leave and right, then days enjoyed, bases and percentages,
// then the balance of days and the status, and last the amounts. A step moved up would read values
// from the record that are still at their starting state.
void Driver::CalcularTotaisProvisao() {
  CalcularAvosProvisao();
  CalcularDiasLicencaRemuneradaAcumulada();
  // Has to precede any step that calls GetDiasDireitoFerias or GetAvosDiasFerias, because that
  // lookup selects the right by the absences the record holds at the time.
  CalcularDiasFaltasAcumuladas();
  CalcularDiasAfastamentoAcumulado();
  CalcularDiasAfastamentoAcrescidoPeriodo();
  CalcularDadosGPSEmpresa();
  CalcularDiasDireitoCompet();
  CarregarAtributosECalcularDiasPgtoCompet();
  CalcularDiasPagosSemRecibo();
  CalcularDiasPgtoCompetAntTranfFilial();
  CalcularDiasAbonoPgtoCompetAntTransfFilial();
  CalcularRemuneracaoEBases();
  CalcularDiasAdquiridosCompet();
  CalcularPercentuaisTerceirosERateFap();
  CalcularDiasSaldoCompet();
  AjustarDiasSaldoNegativo();
  CalcularPercentualAposentadoriaEspecial();
  CalcularStatus();
  CalcularDiasPgtoRescisaoCompetAnt();
  CalcularDiasPgtoRescisaoCompet();
  CalcularStatusPelosDiasSaldoCompet();
  CalcularBasesTerco();
  CalcularSaldoAnterior();
  // From here on the amounts follow one another: the month, what was paid, the transfer between
  // branches, the final balances, the adjustment and the difference.
  CalcularProvisaoMes();
  CalcularPagos();
  CalcularTransferenciaFilial();
  CalcularSaldosFinais();
  CalcularAjuste();
  CalcularDiferenca();
}

// Leaves at once unless the complementary termination belongs to the current run, so an ordinary
// month keeps just the rows of CalcularProvisao.
void Driver::CalcularProvisaoRescComplementar() {
  const TCalculoContainer& c = FContainer;
  if (Funcoes::HasRescisaoComplementarCompetAnteriores(c, *FCursoresProvisao) ||
      !Funcoes::CalcularRescisaoComplementar(c, *FCursoresProvisao))
    return;
  PercorrerCursorProvisaoFeriasPagas();
  PercorrerCursorReciboFeriasFechamento();
  // The record still holds the regular provision, which has already been written. Clearing it
  // before CalcularEvento keeps those amounts out of the termination's rows.
  ZerarValoresParaRescisaoComplementar();
  CalcularEvento();
  AlterarUtilizadoFuncionario();
  // Set after the clearing, which would come too late if the two were swapped, and before the
  // totals and the writing.
  AtualizarStatusRescisaoComplementar();
  CalcularTotaisProvisaoRescComplementar();
  GravarDados();
  GravarDadosRateio();
}

// Clears the working dates, days and flags that live in the driver and not in the record. It runs
// for every new period and again before the complementary termination, so that neither starts from
// the values of the calculation before it.
void Driver::InicializarAtributosCalculoDiasPgtoCompet() {
  FDataInicialCompet = 0;
  FDataInicial = 0;
  FDataFinal = 0;
  FDataFinalFerias = 0;
  FDataFerias = 0;
  FDiasFerias = 0;
  FDiasAbono = 0;
  FDiasFeriasPrimeiroCalculo = 0;
  FDiasAbonoPrimeiroCalculo = 0;
  FDataFinalAbono = 0;
  FDataAbono = 0;
  FIntegraAbono = iaNenhum;
  FCarregouAtributosDiasPgtoCompet = false;
  FConcessaoAbono = caNaoSeAplica;
  FPercorreuRecibo = false;
}

void Driver::PosicionarCurProvisao() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* prov = FCursoresProvisao->CurProvisao();
  if (!TemLinhas(prov)) return;
  // Looks for the same period's row one month back: for the competence of March 2024 it seeks
  // February 2024. A miss is not an error, since the first month of a period has no earlier row.
  prov->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;COMPET",
               pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, pl::Variant::FromDate(c.FDataInicioPerAquis),
                               pl::Variant::FromDate(pl::IncMonth(c.FCompet, -1))}));
}

bool Driver::CalcularINSSeSocialCP() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
  if (!TemLinhas(cfg) || !cfg->Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa))) return false;
  const pl::TDateTime opcao = Data(*cfg, "COMPETOPCAOCALCPATRONAL");
  // The option holds from its own competence onwards, and a date of 0 means none was made. With an
  // option of July 2024, June answers false and July answers true.
  return opcao > 0 && opcao <= c.FCompet;
}

bool Driver::ValidarContratoVerdeAmareloAntecipa13Ferias() {
  const pl::TnClientDataSet* func = FContainer.FcurFuncionario.get();
  // Without an employee row the contract is taken as an ordinary one, and the provision is not
  // skipped for this reason.
  if (!TemLinhas(func) || func->Eof()) return false;
  TnValidacoesContratoVerdeAmarelo v;
  v.SetDataNascimento(Data(*func, "DATANASC"));
  v.SetCategoriaEsocial(Inteiro(*func, "CATEGESOCIAL"));
  v.SetDataAdmissao(Data(*func, "DATAADM"));
  v.SetDiaContrExp(Inteiro(*func, "DIACONTREXP"));
  v.SetDiaProrrogContrExp(Inteiro(*func, "DIAPRORROGCONTREXP"));
  v.SetAntecipDecimoTerceiroeFerias(Texto(*func, "ANTECIPDECIMOTERCEIROEFERIAS"));
  return v.Antecipa13FeriasEEhContratoVerdeAmarelo();
}

void Driver::AlterarUtilizadoFuncionario() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* prov = FCursoresProvisao->CurProvisao();
  if (!TemLinhas(prov)) return;
  // The key leaves out COMPET, so a row of the period from whichever month will do. The search may
  // also move the cursor off the row that PosicionarCurProvisao chose, which matters to steps that
  // read it afterwards.
  if (!prov->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
                    pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr,
                                    pl::Variant::FromDate(c.FDataInicioPerAquis)})))
    return;
  // A row the run marked as used by no period ("2") keeps its mark.
  if (pl::Trim(Texto(*prov, "UTILIZADO")) == "2") return;
  prov->Edit();
  prov->FieldByName("UTILIZADO")->SetAsString("1");
  prov->Post();
}

void Driver::GravarDados() { TnMoxGravarDadosProvisaoFeriasEmDiasUtil(*FDadosProvisaoFeriasEmDias).GravarDados(); }

void Driver::GravarDadosRateio() {
  // The complementary termination is tested first and excludes the normal apportionment, so one
  // call never writes both. A contract that fits neither gets no apportionment rows.
  if (Funcoes::CalcularRescisaoComplementarRateio(FContainer, *FCursoresProvisao))
    GravarDadosRateioRescComplementar();
  else if (Funcoes::IsFuncRateado(FContainer))
    GravarDadosRateioNormal();
}

void Driver::GravarSaidaTransferenciaFilial() {
  const pl::TnClientDataSet* local = FCursoresProvisao->CurFuncLocal();
  const bool temEstabOld = TemLinhas(local) && Inteiro(*local, "CODIGOESTABOLD") > 0;
  // The exit row needs all three: an earlier establishment on record, a change of branch in this
  // competence and a setup that generates transfer values.
  if (temEstabOld && Funcoes::IsCompetTrocaFilial(FContainer, *FCursoresProvisao) &&
      Funcoes::IsGeraValorTransferenciaFilial(FContainer, *FCursoresProvisao))
    GravarSaidaTransferenciaFilialUtil();
}

// Both halves of the state are cleared together: the amounts in the record and the driver's
// working fields. Clearing just one would mix the regular provision into the termination.
void Driver::ZerarValoresParaRescisaoComplementar() {
  FDadosProvisaoFeriasEmDias->ZerarValoresProvisaoFeriasEmDias();
  InicializarAtributosCalculoDiasPgtoCompet();
}

void Driver::AtualizarStatusRescisaoComplementar() { FDadosProvisaoFeriasEmDias->SetStatus(spQuitadoRescisao); }

// ---- Collaborators of their own ------------------------------------------------------------------

int Driver::ProcessarAvosFerias(pl::TDateTime dataFinal, int diasServicoMilitar) {
  // A new utility for each call, because its counting step can move the date it stores. The months
  // on leave are not given, so it counts them itself; absences go in as 0, so they take nothing
  // off here, and the result is held to 12 at most.
  return TnMoxCalcularAvosProvisaoFeriasEmDiasUtil::New()
      ->SetContainer(&FContainer)
      ->SetDataInicialFerias(dataFinal)
      ->SetDiasFaltas(0)
      ->SetDiasServicoMilitar(diasServicoMilitar)
      ->SetTruncar(true)
      ->Processar();
}
int Driver::PegarAvosCompetAnterior() {
  return TnMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil::New()->SetContainer(&FContainer)->Processar();
}
// A new right step each time: it reads the absences the record holds now.
double Driver::GetDiasDireitoFerias() {
  return TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil(FContainer, *FDadosProvisaoFeriasEmDias).GetDiasDireito();
}
// Opens the lookup again instead of sharing the one of GetDiasDireitoFerias, so both follow the
// record's present absences at the cost of a reading each.
double Driver::GetAvosDiasFerias() {
  return TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil(FContainer, *FDadosProvisaoFeriasEmDias)
      .GetAvosDiasFerias();
}
int Driver::GetDiasFaltasAcumuladasHorasInformadas() {
  return TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil(FContainer).GetDiasFaltasAcumuladas();
}

void Driver::CalcularRemuneracaoEBases() {
  CalcularProvisaoRemuneracao();
  CalcularBaseInssEmpresa();
  CalcularBaseInssEntidadeFinanceira();
  CalcularBaseInssRateFap();
  CalcularBaseInssAposentadoriaEspecial();
  CalcularBaseInssTerceiros();
  CalcularBaseFGTS();
  CalcularBasePIS();
}

void Driver::CalcularPercentuaisTerceirosERateFap() {
  CalcularPercentualTerceiros();
  CalcularPercentualRateFap();
}

// Mirrors CalcularRemuneracaoEBases item by item for the one-third, so a base added there needs
// its counterpart here.
void Driver::CalcularBasesTerco() {
  CalcularBaseTercoRemuneracao();
  CalcularBaseTercoEmpresa();
  CalcularBaseTercoEntidadeFinanceira();
  CalcularBaseTercoInssRateFap();
  CalcularBaseTercoAposentadoriaEspecial();
  CalcularBaseTercoTerceiros();
  CalcularBaseTercoFGTS();
  CalcularBaseTercoPIS();
}

// This group and those down to CalcularDiferenca all cover the same five values: remuneration,
// one-third, FGTS, INSS and PIS. A value added to one group has to be carried through the others.
void Driver::CalcularProvisaoMes() {
  CalcularMesRemuneracao();
  CalcularMesTercoFerias();
  CalcularMesFGTS();
  CalcularMesINSS();
  CalcularMesPIS();
}

void Driver::CalcularPagos() {
  CalcularPagoRemuneracao();
  CalcularPagoFGTS();
  CalcularPagoTercoFerias();
  CalcularPagoINSS();
  CalcularPagoPis();
}

void Driver::CalcularTransferenciaFilial() {
  CalcularTransferenciaFilialRemuneracao();
  CalcularTransferenciaFilialTercoFerias();
  CalcularTransferenciaFilialFGTS();
  CalcularTransferenciaFilialINSS();
  CalcularTransferenciaFilialPIS();
}

void Driver::CalcularSaldosFinais() {
  CalcularSaldoFinalRemuneracao();
  CalcularSaldoFinalTercoFerias();
  CalcularSaldoFinalFGTS();
  CalcularSaldoFinalINSS();
  CalcularSaldoFinalPIS();
}

void Driver::CalcularAjuste() {
  CalcularAjusteRemuneracao();
  CalcularAjusteTercoFerias();
  CalcularAjusteFGTS();
  CalcularAjusteINSS();
  CalcularAjustePIS();
}

void Driver::CalcularDiferenca() {
  CalcularDiferencaPagamentoRemuneracao();
  CalcularDiferencaPagamentoTercoFerias();
  CalcularDiferencaPagamentoFGTS();
  CalcularDiferencaPagamentoINSS();
  CalcularDiferencaPagamentoPIS();
}

// The rounding comes after the sharing and before the writing, so that the rows hold the rounded
// shares. The company INSS values are updated last, once the rows are written. The helper works on
// the driver's own record and cursors, which must outlive it.
void Driver::GravarDadosRateioNormal() {
  TnMoxCalcularProvisaoFeriasEmDiasRateio rateio(FContainer, *FDadosProvisaoFeriasEmDias, *FCursoresProvisao);
  rateio.CalcularRateio();
  rateio.Ratear();
  rateio.AplicarArredondamentoRateio();
  rateio.GravarRateio();
  rateio.AtualizarValoresINSSEmpresa();
}
// Follows the same order of calculating, rounding and writing, but has no separate sharing step
// and does not update the company INSS values afterwards.
void Driver::GravarDadosRateioRescComplementar() {
  TnMoxCalcularProvisaoFeriasEmDiasRateio rateio(FContainer, *FDadosProvisaoFeriasEmDias, *FCursoresProvisao);
  rateio.CalcularRateioRescisaoComplementar();
  rateio.AplicarArredondamentoRateioRescComplementar();
  rateio.GravarRateioRescisaoComplementar();
}
