/*
 * Computes the employer INSS on a provision amount in two variants, Processar and ProcessarRateio.
 * The setters store the inputs and return the object for chaining; the provision record and the
 * container must be set before either variant runs, and GetValues then returns the result. Both
 * variants configure the revenue calculator, take the base, work out the company part, add the
 * other percentages, apply the exemption factor and round to cents. The rateio variant also
 * rewrites rates in the shared provision record, which other holders of that record will see.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil.h"

#include <exception>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

using Util = TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil;

namespace {

// Scopes of a judicial or administrative decision.
enum : int { adCPP = 1, adRAT = 2, adAcrescimoRAT = 3, adAcrescimoFAP = 4, adOutrasEntidades = 5 };

const char* const kSemDeducao = " INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução ";

// A null, empty or exhausted cursor counts as having no row, so the readers below return their
// defaults instead of touching a field.
bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && !ds->IsEmpty() && !ds->Eof(); }

// Returns null alike for no row, an unknown column and a null value; callers need only one test.
const pl::TField* Campo(const pl::TnClientDataSet* ds, const char* campo) {
  if (!TemLinha(ds)) return nullptr;
  const pl::TField* f = ds->FindField(campo);
  return f == nullptr || f->IsNull() ? nullptr : f;
}
double Numero(const pl::TnClientDataSet* ds, const char* campo) {
  const pl::TField* f = Campo(ds, campo);
  return f == nullptr ? 0 : f->AsFloat();
}
std::string Texto(const pl::TnClientDataSet* ds, const char* campo) {
  const pl::TField* f = Campo(ds, campo);
  return f == nullptr ? std::string() : pl::Trim(f->AsString());
}
// Goes through the trimmed text, so a blank or non-numeric column gives 0, which the process-code
// tests below read as no process.
int Inteiro(const pl::TnClientDataSet* ds, const char* campo) { return pl::StrToIntDef(Texto(ds, campo), 0); }

}  // namespace

Util::TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil(const TFabricaINSSReceita& fabrica)
    : FCalcularINSSReceita(fabrica ? fabrica() : CriarCalculoINSSReceita()) {}

// Defined here because the unique_ptr member needs the complete calculator type to delete it, and
// the header only forward-declares that type.
Util::~TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil() = default;

std::shared_ptr<IPegarINSSParteEmpresa> Util::New(const TFabricaINSSReceita& fabrica) {
  return std::make_shared<Util>(fabrica);
}

// Like the other setters, needs an object owned by a shared_ptr, as New gives; the pointer is kept
// without ownership and must stay valid until processing ends.
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetDadosProvisao(TnMoxDadosProvisaoFeriasEmDias* dados) {
  FDadosProvisao = dados;
  return shared_from_this();
}
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetContainer(TCalculoContainer* container) {
  FContainer = container;
  return shared_from_this();
}
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetCodigoOutraEmp(int codigoOutraEmp) {
  FCodigoOutraEmp = codigoOutraEmp;
  return shared_from_this();
}
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetSaldoProvisao(double saldoProvisao) {
  FSaldoProvisao = saldoProvisao;
  return shared_from_this();
}
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetValorProcesso(double valorProcesso) {
  FValorProcesso = valorProcesso;
  return shared_from_this();
}
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetCalcularValorTotal(bool calcularValorTotal) {
  FCalcularValorTotal = calcularValorTotal;
  return shared_from_this();
}
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetAjustarValorProcesso(bool ajustarValorProcesso) {
  FAjustarValorProcesso = ajustarValorProcesso;
  return shared_from_this();
}
std::shared_ptr<IPegarINSSParteEmpresa> Util::SetTipoCalculoProvisao(TnProvisao tipo) {
  FTipoCalculoProvisao = tipo;
  return shared_from_this();
}

void Util::ConfigurarINSSReceita() {
  TCalculoContainer& c = *FContainer;
  // Cleared first so that a failure on a reused object cannot leave the calculator marked as
  // usable from an earlier run.
  FConfigurado = false;
  FPorte = 0;
  try {
    TnConfigINSSReceita cfg;
    cfg.CodigoEmpresa = c.FCodigoEmpresa;
    cfg.Compet = c.FCompet;
    // The size is also kept in FPorte at once, so the notice title can use it if a later step
    // throws; if reading the size itself throws, FPorte stays 0.
    cfg.PorteEmpresa = FPorte = c.GetPorteEmpresa();
    cfg.CompetOpcao = c.GetCompetOpcaoEmp();
    pl::TnClientDataSet* desonerada = c.FcurCFGEmpresaDesonerada.get();
    if (desonerada != nullptr && !desonerada->IsEmpty() &&
        desonerada->Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa)))
      cfg.CompetOpcao = desonerada->FieldByName("DATAOPCAO")->AsDateTime();
    cfg.CodigoOutEmp = FCodigoOutraEmp;
    cfg.ClassifOrgan = FDadosProvisao->ClassifOrgan();
    cfg.CodigoEstab = FDadosProvisao->CodigoEstab();
    cfg.DataDem = c.FDataDemFunc;
    cfg.CodigoFuncContr = c.FCodigoFuncContr;
    cfg.CategESocial = Inteiro(c.FcurFuncionario.get(), "CATEGESOCIAL");
    cfg.Flag = true;  // the company size counts
    // Copied from the record at this moment, so any change to the record's company rate must be
    // made before this method runs.
    cfg.PercParteEmp = FDadosProvisao->PercentualEmpresa();
    FCalcularINSSReceita->Configurar(cfg);
    cfg.CompetOpcao = c.GetCompetOpcaoEmp();
    FCalcularINSSReceita->Configurar(cfg);
    // Reached only when both Configurar calls succeeded; this flag is what lets the later steps
    // use the calculator at all.
    FConfigurado = true;
  } catch (const std::exception& e) {
    // The calculator is left aside: the employer part goes on at the GPS
    // rate without the deduction, as the notice says.
    if (c.FGerenteAviso != nullptr) {
      c.FGerenteAviso->AddTituloMensagem(TituloPorteEmpresaINSSReceita(FPorte), pl::ntMsgConfirmacao);
      c.FGerenteAviso->AddInconsistencia(std::string(e.what()) + "\r\n" + kSemDeducao, c.FCodigoEmpresa);
    }
  }
}

// Overwrites the company, third-party and RAT/FAP rates of the record with those of the GPS row;
// columns without a value become 0.
void Util::AtualizarAliquotasInssRateio() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisao;
  if (d.CalcularINSSeSocialCP()) return;  // the rates come from the eSocial charges
  const pl::TnClientDataSet* gps = FContainer->FcurGPS.get();
  d.SetPercentualEmpresa(Numero(gps, "PERCPARTEEMP"));
  d.SetPercentualTerceiros(Inteiro(gps, "CODIGOPROCESSOJUDADMTER") == 0 ? Numero(gps, "PERCPARTETERC")
                                                                          : Numero(gps, "PERCTERCOMPROC"));
  // One non-zero process code, of either kind, switches both factors to the COMPROC columns. The
  // result is a product: 3 times 1.5 gives a rate of 4.5 percent, and a missing factor makes it 0.
  const double r = Inteiro(gps, "CODIGOPROCESSOJUDADMRAT") == 0 && Inteiro(gps, "CODIGOPROCESSOJUDADMFAP") == 0
                       ? Numero(gps, "PERCPARTESAT") * Numero(gps, "PERCACRESCFAP")
                       : Numero(gps, "PERCRATCOMPROC") * Numero(gps, "PERCFAPCOMPROC");
  d.SetPercentualRateFap(TnMoxFuncoesProvisaoFeriasEmDias::GetPercentualCamposPorte(
      r, Numero(gps, "PERCISENCAOFILANT"), FContainer->GetPorteEmpresa()));
}

// Gives the share still due as a fraction: an exemption of 20 gives 0.8, and no GPS row gives 1.
double Util::PegarPercentualSemFilant() const {
  return (100 - Numero(FContainer->FcurGPS.get(), "PERCISENCAOFILANT")) / 100;
}

bool Util::VerificarFaseamentoESocialCFG() const {
  const TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* cfg = c.FcurESocialCFG.get();
  const pl::TnClientDataSet* gps = c.FcurGPS.get();
  if (cfg == nullptr || cfg->IsEmpty() || !TemLinha(gps)) return false;
  // Searches by the company code of the GPS row, not the container's. Locate moves the shared
  // cursor, and the phase is then read from the row it stopped on.
  if (!cfg->Locate("CODIGOEMPRESA", pl::Variant(Inteiro(gps, "CODIGOEMPRESA")))) return false;
  const std::string fase = Texto(cfg, "FASEAMENTO");
  if (fase == "1") return true;
  // Phase 1 applies at any competence, while the others start at a date: a competence of 1 March
  // 2019 qualifies in phase 2 but not in phase 3.
  if (fase == "2") return c.FCompet >= pl::EncodeDate(2019, 1, 1);
  if (fase == "3") return c.FCompet >= pl::EncodeDate(2019, 7, 1);
  return false;
}

// Returns the harmful agent surcharge as a fraction, not a percent. It is 0 when the charges come
// from eSocial, for sizes 4 and 7, and for agents other than 15, 20 and 25.
double Util::PegarPercentualAgenteNocivo() const {
  TCalculoContainer& c = *FContainer;
  if (FDadosProvisao->CalcularINSSeSocialCP()) return 0;
  const int porte = c.GetPorteEmpresa();
  if (porte == 4 || porte == 7) return 0;
  pl::TnClientDataSet* adic = c.FcurFuncAdicional.get();
  std::string agente;
  if (adic != nullptr && !adic->IsEmpty()) {
    // The employee's own row when the cursor holds several employees.
    const bool porFuncionario = adic->FindField("CODIGOEMPRESA") != nullptr && adic->FindField("CODIGOFUNCCONTR") != nullptr;
    // Without both key columns the current row is taken as the employee's; with them, a failed
    // search leaves the agent blank and the surcharge 0.
    if (!porFuncionario ||
        adic->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr})))
      agente = Texto(adic, "AGENTENOCIVO");
  }
  const pl::TnClientDataSet* sat = c.FcurAcrescimoSAT.get();
  double perc = 0;
  if (agente == "15")
    perc = Numero(sat, "PERC15ANOS");
  else if (agente == "20")
    perc = Numero(sat, "PERC20ANOS");
  else if (agente == "25")
    perc = Numero(sat, "PERC25ANOS");
  return pl::Dividir(perc, 100);
}

double Util::CalcularOutrosPercentuais(bool comAposentadoriaEspecial) const {
  TCalculoContainer& c = *FContainer;
  const TnMoxDadosProvisaoFeriasEmDias& d = *FDadosProvisao;
  const double s = FSaldoProvisao, v = FValorProcesso;
  const double agente = PegarPercentualAgenteNocivo();
  double r = 0;
  // Category 13 skips the percentage contributions only; the agent surcharge below is still added.
  if (Texto(c.FcurFuncionario.get(), "CATEGORIA") != "13") {
    double p = d.PercentualEntidadeFinan() + d.PercentualTerceiros() + d.PercentualRateFap();
    if (comAposentadoriaEspecial) p += d.PercentualAposentadoriaEspecial();
    r = s * p / 100;
    if (FTipoCalculoProvisao == cpFerias) {
      double q = d.PercentualRateFap();
      if (c.EstaCalculandoComProcesso(adOutrasEntidades)) q += d.PercentualTerceiros();
      if (v > 0) r += v * q / 100;
    }
  }
  // No division by 100 here, since agente is already a fraction.
  r += s * agente;
  if (FTipoCalculoProvisao == cpFerias && c.EstaCalculandoComProcesso(adAcrescimoRAT)) r += v * agente;
  return r;
}

// The process amount enters the base only when the caller asked for it and a process covers the
// company contribution; by default the base is the balance alone.
double Util::Base() const {
  double b = FSaldoProvisao;
  if (FAjustarValorProcesso && FContainer->EstaCalculandoComProcesso(adCPP)) b += FValorProcesso;
  return b;
}

double Util::BasePorOpcao(double base) const {
  // With no configured calculator the base passes through whole, so the full rate applies without
  // deduction.
  return FConfigurado ? FCalcularINSSReceita->CalcPorOpcaoEmpresa(base) : base;
}

std::shared_ptr<IPegarINSSParteEmpresa> Util::Processar() {
  // Must come first: it sets FPorte and FConfigurado, which choose the branch below.
  ConfigurarINSSReceita();
  const double b = Base();
  const double perc = FDadosProvisao->PercentualEmpresa();
  // Sizes 10 and 11 have the revenue's relief factor in the record's rate
  // already (from the GPS rate): the calculator would apply it a second time.
  const bool taxaComFator = !FDadosProvisao->CalcularINSSeSocialCP() && (FPorte == 10 || FPorte == 11);
  const bool faseado = FConfigurado && VerificarFaseamentoESocialCFG();
  double e;
  // Sizes 10 and 11 never reach the calculator here; the phase only decides whether cents are
  // truncated. Unphased, 1234.56 at 20 percent is 246.912 and becomes 246.91.
  if (taxaComFator)
    e = faseado ? b * perc / 100 : pl::TruncateValor(b * perc / 100, 2);
  else if (faseado)
    e = FCalcularINSSReceita->CalcPorOpcaoEmpresa(b, perc);
  else
    e = pl::TruncateValor(BasePorOpcao(b) * perc / 100, 2);
  const double t = e + CalcularOutrosPercentuais(false);
  // The exemption factor applies to the company part and the other contributions together, and
  // only this total is rounded.
  FValues.ValorMensal = pl::RoundValor(t * PegarPercentualSemFilant(), 2);
  FValues.ValorAcum = FValues.ValorMensal;
  return shared_from_this();
}

std::shared_ptr<IPegarINSSParteEmpresa> Util::ProcessarRateio() {
  // Has to precede the configuration, which copies the record's company rate into the calculator.
  AtualizarAliquotasInssRateio();
  ConfigurarINSSReceita();
  const double b = Base();
  const double perc = FDadosProvisao->PercentualEmpresa();
  double e;
  // Rates from eSocial charges apply to the whole base, bypassing the calculator even when it is
  // configured. Unlike in Processar, no branch here truncates to cents; the share is rounded once,
  // at the end.
  if (FDadosProvisao->CalcularINSSeSocialCP())
    e = pl::Dividir(b * perc, 100);
  else if (FConfigurado && VerificarFaseamentoESocialCFG())
    e = FCalcularINSSReceita->CalcPorOpcaoEmpresaProvisaoRateio(b, perc);
  else
    e = BasePorOpcao(b) * perc / 100;
  const double t = e + CalcularOutrosPercentuais(true);
  FValues.ValorMensal = pl::RoundValor(t * PegarPercentualSemFilant(), 2);
  FValues.ValorAcum = FValues.ValorMensal;
  return shared_from_this();
}
