// Classic provision: employer charges (CPP by the company's option, RAT/FAP,
// other entities, special retirement, philanthropic exemption) from the GPS
// table or, from the company's option date on, from the eSocial charges.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/TipoMensagem.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/classica/CalcularProvisao.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

using namespace provisao_classica;

namespace {

// Scopes of a judicial-process decision.
enum TnAbrangenciaDecisao { adCPP = 1, adRAT = 2, adAcrescimoRAT = 3, adAcrescimoFAP = 4, adOutrasEntidades = 5 };

// A closed lookup, a missing column and a null all come back as 0, so a rate that cannot be read
// drops its charge without an error. It reads the row the cursor stands on, which makes
// positioning the caller's job.
double Campo(const std::unique_ptr<pl::TnClientDataSet>& ds, const char* campo) {
  const pl::TField* f = ds ? ds->FindField(campo) : nullptr;
  return f == nullptr ? 0 : pl::VarToFloatDef(f->Value(), 0);
}

}  // namespace

// ---- Where the rates come from -------------------------------------------------------------------

bool TCalcularProvisao::CalcularINSSeSocialCP() {
  // Decides between the two sources of rates. Without a company row, or with an empty option date,
  // the GPS table stays in use. With an option date of 1 March 2024, the February 2024 competence
  // gives false and the March one gives true.
  TCalculoContainer& c = FContainer;
  if (!container_busca::Localizar(c.FcurCfgEmpresaMox, {c.FCodigoEmpresa})) return false;
  const pl::TField* f = c.FcurCfgEmpresaMox->FindField("COMPETOPCAOCALCPATRONAL");
  if (f == nullptr || f->IsNull()) return false;
  // The test for a positive date matters because a zero date would lie before any competence and
  // would switch the company to the eSocial charges.
  const pl::TDateTime opcao = pl::DateOf(f->AsDateTime());
  return opcao > 0 && opcao <= pl::DateOf(c.FCompet);
}

// GetAliquotasInssPatronal reads this cursor but does not load it, so it must have been loaded for
// the current employee and competence before the rates are taken.
void TCalcularProvisao::CarregarCursorINSSPatronalEsocialCP() {
  const TCalculoContainer& c = FContainer;
  pl::TParams p;
  p.Add("PCODIGOEMPRESA").SetValue(c.FCodigoEmpresa);
  p.Add("PCODIGOFUNCCONTR").SetValue(c.FCodigoFuncContr);
  p.Add("PCOMPETPERAPUR").SetValue(pl::Variant::FromDate(pl::DateOf(c.FCompet)));
  // The calculation type is fixed at 1, whatever type the current run has.
  p.Add("PCODIGOTIPOCALC").SetValue(1);
  // The query text takes its values through parameters alone, so an existing cursor can be run
  // again for the next employee instead of being created anew.
  if (FCurINSSPatronalEsocialCP)
    pl::RefreshSQL(*FCurINSSPatronalEsocialCP, p, true);
  else
    FCurINSSPatronalEsocialCP = pl::ExecutarSQL(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLCarregarINSSPatronalEsocialCP(), p);
}

// Moves the shared GPS cursor to the table for the establishment, the other company and the organ
// classification. The rate readers below take the current row of that cursor, so this has to come
// first, and its result says whether a table was found.
bool TCalcularProvisao::FindGPS(int codigoOutEmp) {
  TCalculoContainer& c = FContainer;
  const int tabela = c.PegarCodigoTabGPS(FCodigoEstab, codigoOutEmp, FClassifOrgan, false);
  return container_busca::Localizar(c.FcurGPS, {c.FCodigoEmpresa, tabela});
}

// ---- Rates -----------------------------------------------------------------------------------------

void TCalcularProvisao::GetAliquotasInssPatronal() {
  // Fills the rate fields that CalcularOutrosPercentuais and the 13th's employer part use. Their
  // scales differ: the special retirement rate is a fraction (6 percent is 0.06), while the others
  // stay percentages (20 percent is 20).
  TCalculoContainer& c = FContainer;
  if (CalcularINSSeSocialCP()) {
    const auto& cp = FCurINSSPatronalEsocialCP;
    if (cp && cp->Active() && !cp->IsEmpty()) cp->First();
    // With no eSocial row the lambda below yields 0 for each rate; the GPS table is not used as a
    // fallback once the option date has been reached.
    const bool temLinha = cp && cp->Active() && !cp->IsEmpty();
    auto valor = [&](const char* campo) { return temLinha ? Campo(cp, campo) : 0.0; };
    FPercentualAposentadoriaEspecial = valor("PERCENTUALAPOSENTADORIAESP") / 100;
    FPercentualTerceiros = valor("PERCENTUALTERCEIROS");
    FPercentualRateFap = valor("PERCENTUALRATEFAP");
    if (!VerificarDesoneracaoEsocialCP()) {
      FPercentualEmpresa = valor("PERCENTUALEMPRESA");
      FPercentualEntidadeFinan = valor("PERCENTUALENTIDADEFINAN");
    }
    // CalcularINSSParteEmpresa applies the exemption factor only while the GPS table is in use, so
    // this value does not lower its result on the eSocial path.
    FPercIsencaoFilant = 1;
    return;
  }
  // PegarPercentualAgenteNocivo has already divided by 100, which keeps the field on the same
  // scale as in the eSocial branch.
  FPercentualAposentadoriaEspecial = PegarPercentualAgenteNocivo();
  FPercentualTerceiros = Campo(c.FcurGPS, "PercParteTerc");
  FPercentualRateFap = PegarPercSAT(false);
  FPercentualEmpresa = Campo(c.FcurGPS, "PercParteEmp");
  FPercentualEntidadeFinan = Campo(c.FcurGPS, "PercEntFinanc");
  FPercIsencaoFilant = Campo(c.FcurGPS, "PercIsencaoFilant");
}

void TCalcularProvisao::GetAliquotasInssPatronalRateio(const TDadosRateio& rateio) {
  TCalculoContainer& c = FContainer;
  // GetAliquotasInssPatronal repeats this same test, gets false again and so takes its GPS branch.
  // The GPS cursor must already stand on the table of the share being calculated.
  if (!CalcularINSSeSocialCP()) {
    GetAliquotasInssPatronal();
    return;
  }
  // For a share, the eSocial rates come from the routine of the provision in days and not from
  // FCurINSSPatronalEsocialCP. The special retirement rate again arrives as a percentage and is
  // divided by 100.
  const TnAliquotasInss a = TnMoxFuncoesProvisaoFeriasEmDias::GetAliquotasInssRateioOutraEmpresaPatronalEsocial13Provisao(
      rateio, c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCompet);
  FPercentualAposentadoriaEspecial = a.PercentualAposentadoriaEspecial / 100;
  FPercentualTerceiros = a.PercentualTerceiros;
  FPercentualRateFap = a.PercentualRateFap;
  if (!VerificarDesoneracaoEsocialCP()) {
    FPercentualEmpresa = a.PercentualEmpresa;
    FPercentualEntidadeFinan = a.PercentualEntidadeFinan;
  }
  FPercIsencaoFilant = 1;
}

// Combines the RAT rate with the FAP multiplier: a RAT of 3 and a FAP of 0.5 give 1.5 percent.
double TCalcularProvisao::PegarPercSAT(bool baseProcesso) {
  TCalculoContainer& c = FContainer;
  const double rat = Campo(c.FcurGPS, "PercParteSAT");
  const double fap = Campo(c.FcurGPS, "PercAcrescFAP");
  // An exclusion exists only for the vacation's judicial-process base, when the decision does not
  // cover the given scope. With baseProcesso false, or in the 13th, nothing is excluded.
  auto excluido = [&](int abrangencia) {
    return FCalculando == cpFerias && baseProcesso && !c.EstaCalculandoComProcesso(abrangencia);
  };
  // For calculations that start before 2010 the multiplier is left out and the RAT rate stands
  // alone. The start date of the calculation decides here, not the competence.
  if (pl::DateOf(c.FDataInicial) < pl::EncodeDate(2010, 1, 1)) return excluido(adRAT) ? 0 : rat;
  const double r = excluido(adRAT) ? 0 : rat;
  if (excluido(adAcrescimoFAP)) return r;
  return r > 0 ? r * fap : fap;
}

// Returns a fraction, not a percentage, because CalcularOutrosPercentuais multiplies the base by
// it directly. Company sizes 4 and 7, a missing employee row and a null agent all give 0.
double TCalcularProvisao::PegarPercentualAgenteNocivo() {
  TCalculoContainer& c = FContainer;
  const int porte = c.GetPorteEmpresa();
  if (porte == 4 || porte == 7) return 0;
  const pl::TField* agente = TemLinha(c.FcurFuncAdicional.get()) ? c.FcurFuncAdicional->FindField("AgenteNocivo") : nullptr;
  if (agente == nullptr || agente->IsNull()) return 0;
  const std::string anos = pl::Trim(agente->AsString());
  if (!TemLinha(c.FcurAcrescimoSAT.get())) return 0;
  // The text must be exactly 15, 20 or 25 after trimming; with another value the rate stays 0.
  double perc = 0;
  if (anos == "15")
    perc = Campo(c.FcurAcrescimoSAT, "PERC15ANOS");
  else if (anos == "20")
    perc = Campo(c.FcurAcrescimoSAT, "PERC20ANOS");
  else if (anos == "25")
    perc = Campo(c.FcurAcrescimoSAT, "PERC25ANOS");
  return perc / 100;
}

// The share of the charge still owed after the exemption: an exemption of 60 gives 0.4, and one of
// 100 gives 0.
double TCalcularProvisao::PegarPercentualSemFilant() { return (100 - FPercIsencaoFilant) / 100; }

// Sums the charges other than the company's own part, without rounding. With a base of 1000, a
// combined rate of 8.8 percent and a special retirement fraction of 0.06, the result is 88 + 60 =
// 148.
double TCalcularProvisao::CalcularOutrosPercentuais(double base, double baseProcesso) {
  TCalculoContainer& c = FContainer;
  double r = 0;
  const pl::TField* categoria = TemLinha(c.FcurFuncionario.get()) ? c.FcurFuncionario->FindField("Categoria") : nullptr;
  const bool categoria13 = categoria != nullptr && pl::Trim(categoria->AsString()) == "13";
  // Category 13 is left out of the entity, RAT/FAP and third-party charges, but the special
  // retirement below still applies to it.
  if (!categoria13) {
    r = base * (FPercentualEntidadeFinan + FPercentualRateFap + FPercentualTerceiros) / 100;
    if (FCalculando == cpFerias) {
      // The process base gets its own RAT/FAP rate, reduced to the scopes of the decision, and
      // bears the third-party rate only when the decision covers other entities.
      double s = PegarPercSAT(true);
      if (c.EstaCalculandoComProcesso(adOutrasEntidades)) s += FPercentualTerceiros;
      r += baseProcesso * s / 100;
    }
  }
  r += base * FPercentualAposentadoriaEspecial;
  if (FCalculando == cpFerias && c.EstaCalculandoComProcesso(adAcrescimoRAT))
    r += baseProcesso * FPercentualAposentadoriaEspecial;
  return r;
}

bool TCalcularProvisao::VerificarDesoneracaoEsocialCP() {
  TCalculoContainer& c = FContainer;
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  // Both ends belong to the window: December 2027 can still be relieved, January 2028 cannot.
  if (compet < pl::EncodeDate(2025, 1, 1) || compet > pl::EncodeDate(2027, 12, 31)) return false;
  // The company of the current GPS row takes precedence over the one being calculated, so the
  // answer depends on where the GPS cursor stands.
  const int empresa = TemLinha(c.FcurGPS.get()) ? Inteiro(*c.FcurGPS, "CodigoEmpresa") : c.FCodigoEmpresa;
  if (!container_busca::Localizar(c.FcurESocialCFG, {empresa})) return false;
  const pl::TField* f = c.FcurESocialCFG->FindField("DESNONERAFOLHA");
  return f != nullptr && pl::VarToIntDef(f->Value(), 0) == 1;
}

bool TCalcularProvisao::VerificarFaseamentoESocialCFG() {
  TCalculoContainer& c = FContainer;
  const int empresa = TemLinha(c.FcurGPS.get()) ? Inteiro(*c.FcurGPS, "CodigoEmpresa") : c.FCodigoEmpresa;
  if (!container_busca::Localizar(c.FcurESocialCFG, {empresa})) return false;
  const pl::TField* f = c.FcurESocialCFG->FindField("FASEAMENTO");
  // A missing column or a null counts as phase 0, which no test below accepts. Phase 2 is false
  // for December 2018 and true from January 2019.
  const int fase = f == nullptr ? 0 : pl::VarToIntDef(f->Value(), 0);
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  return fase == 1 || (fase == 2 && compet >= pl::EncodeDate(2019, 1, 1)) ||
         (fase == 3 && compet >= pl::EncodeDate(2019, 7, 1));
}

// ---- Revenue-based employer part ------------------------------------------------------------------

void TCalcularProvisao::ConfigurarINSSReceita(int codigoOutEmp) {
  // Configures the calculator twice. The accumulated factor is read after the first pass, which
  // uses the option date of the payroll relief if the company has one. The second pass leaves the
  // calculator on the company's general option for the calculations that follow, so the order
  // matters.
  TCalculoContainer& c = FContainer;
  TnConfigINSSReceita cfg;
  cfg.CodigoEmpresa = c.FCodigoEmpresa;
  try {
    cfg.Compet = c.FCompet;
    cfg.PorteEmpresa = c.GetPorteEmpresa();
    cfg.CompetOpcao = c.GetCompetOpcaoEmp();
    if (container_busca::Localizar(c.FcurCFGEmpresaDesonerada, {c.FCodigoEmpresa}))
      cfg.CompetOpcao = Data(*c.FcurCFGEmpresaDesonerada, "DataOpcao");
    else
      cfg.CompetOpcao = c.GetCompetOpcaoEmp();
    cfg.CodigoOutEmp = codigoOutEmp;
    cfg.ClassifOrgan = FClassifOrgan;
    cfg.CodigoEstab = FCodigoEstab;
    cfg.DataDem = c.FDataDemFunc;
    cfg.CodigoFuncContr = c.FCodigoFuncContr;
    const pl::TField* categ =
        TemLinha(c.FcurFuncionario.get()) ? c.FcurFuncionario->FindField("CATEGESOCIAL") : nullptr;
    cfg.CategESocial = categ == nullptr ? 0 : pl::VarToIntDef(categ->Value(), 0);
    cfg.Flag = true;  // the company size counts
    // The 13th takes the rate already loaded by GetAliquotasInssPatronal or its share variant,
    // which must therefore run earlier; the vacation reads the GPS row itself.
    cfg.PercParteEmp = FCalculando == cp13Sal ? FPercentualEmpresa : Campo(c.FcurGPS, "PercParteEmp");
    FCalcINSSReceita->Configurar(cfg);
    FFatorAcumuladoPorteEmpDesonerado = FCalcINSSReceita->PegarFatorAcumulado();
    cfg.CompetOpcao = c.GetCompetOpcaoEmp();
    FCalcINSSReceita->Configurar(cfg);
    FINSSReceitaConfigurado = true;
  } catch (const std::exception& e) {
    // The error stops here and is not passed on. Clearing the flag makes CalcularINSSParteEmpresa
    // charge the plain rate, and the warning carries the error text to the user.
    FINSSReceitaConfigurado = false;
    if (c.FGerenteAviso != nullptr) {
      c.FGerenteAviso->AddTituloMensagem(TituloPorteEmpresaINSSReceita(cfg.PorteEmpresa), pl::ntMsgConfirmacao);
      c.FGerenteAviso->AddInconsistencia(std::string(e.what()) + "\r\n" +
                                             " INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução ",
                                         c.FCodigoEmpresa);
    }
  }
}

TnINSSParteEmp TCalcularProvisao::CalcularINSSParteEmpresa(int codigoOutEmp, double base, double baseProcesso,
                                                           bool baseIntegral, bool comProcesso) {
  TCalculoContainer& c = FContainer;
  TnINSSParteEmp r;
  ConfigurarINSSReceita(codigoOutEmp);
  // Without a configured calculator the base bears the rate whole, as the
  // warning of the configuration says.
  const bool configurado = FINSSReceitaConfigurado;
  // The vacation base is the full amount, with no division into twelfths. The process base joins
  // it for the company's part when the decision covers that scope.
  if (FCalculando == cpFerias) {
    double x = base;
    if (comProcesso && c.EstaCalculandoComProcesso(adCPP)) x = base + baseProcesso;
    const double percParteEmp = Campo(c.FcurGPS, "PercParteEmp");
    double e;
    // The two forms of the call differ: given the rate, it returns the charge itself; without it,
    // it returns a base, to which the rate is applied before truncating to cents. An unconfigured
    // 1234.56 at 20 percent gives 246.912, kept as 246.91.
    if (configurado && VerificarFaseamentoESocialCFG())
      e = FCalcINSSReceita->CalcPorOpcaoEmpresa(x, percParteEmp);
    else
      e = pl::TruncateValor((configurado ? FCalcINSSReceita->CalcPorOpcaoEmpresa(x) : x) * percParteEmp / 100, 2);
    r.ValorMensal = r.ValorAcum = e + CalcularOutrosPercentuais(base, baseProcesso);
  } else {
    int diasDecorridos = 0, diasMes = 0, divisor = 0;
    PegarDivisores(diasDecorridos, diasMes, divisor);
    const std::vector<int> avosNaCompet = AvosNaCompet(c.FCompetenciaAvos13);
    int n = ContarAvosDireito(c.FCompetenciaAvos13);
    // Unless the caller says the base is already the amount wanted, it is divided by the divisor
    // of PegarDivisores to get the monthly part.
    const double v = baseIntegral ? base : pl::Dividir(base, divisor);
    double e;
    if (configurado)
      e = pl::TruncateValor(FCalcINSSReceita->CalcPorOpcaoEmpresaPropPorMes(
                                n, v, FFatorAcumuladoPorteEmpDesonerado, DataAdmissao(), c.FDataDemFunc, avosNaCompet,
                                true, CalcularINSSeSocialCP(), VerificarDesoneracaoEsocialCP(), 0),
                            2);
    else
      e = pl::TruncateValor(v * FPercentualEmpresa / 100, 2);
    // This count replaces n only after the calculator has used the twelfths of right; it serves
    // the accumulated value alone. With 8 twelfths including the licence, 4 of licence, 2 of
    // extension and none in FAvos13API, n is 6.
    if (c.FTemAvosLicMatCompet || c.FRetornouLicMat)
      n = c.FAvos13ComLicMat - c.FAvos13LicMat + c.FAvos13LicMatProrrog + c.FAvos13API;
    r.ValorMensal = e + CalcularOutrosPercentuais(v, 0);
    // The monthly part is truncated first and then multiplied, so the total follows the months:
    // 100.03 at 20 percent is 20.006, truncated to 20.00, and six twelfths give 120.00, not
    // 120.03.
    r.ValorAcum = e * n + CalcularOutrosPercentuais(v * n, 0);
  }
  // The exemption and the rounding to cents belong to the GPS path; eSocial values leave here as
  // calculated.
  if (!CalcularINSSeSocialCP()) {
    r.ValorMensal = pl::RoundValor(r.ValorMensal * PegarPercentualSemFilant(), 2);
    r.ValorAcum = pl::RoundValor(r.ValorAcum * PegarPercentualSemFilant(), 2);
  }
  return r;
}

// Gives 0 when there is no employee row, no such column or a null date.
pl::TDateTime TCalcularProvisao::DataAdmissao() {
  const pl::TnClientDataSet* f = FContainer.FcurFuncionario.get();
  return TemLinha(f) && f->FindField("DataAdm") != nullptr ? pl::DateOf(Data(*f, "DataAdm")) : 0;
}
