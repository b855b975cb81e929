// Provision runs: the employee's events handed to the provision calculator,
// the closing forced by a termination or a long leave, and the vacation
// provision in days run once per group of employees.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxOCalculoFuncionarioParaCalculo.h"
#include "wagecore/provisions/classica/CalcularProvisao13.h"
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/run-and-flow/nMoxOCalcularProvisao.h"
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

}  // namespace

void TmoxOCalculo::DefinirFabricasProvisao() {
  FabricaProvisao = [this](bool provisaoFerias) -> std::unique_ptr<TCalcularProvisao> {
    if (provisaoFerias) return std::make_unique<TCalcularProvisaoFerias>(*FContainer, ParametrosProvisaoIns());
    return std::make_unique<TCalcularProvisao13>(*FContainer, ParametrosProvisaoIns());
  };
  FabricaProvisaoEmDias = [this]() -> std::unique_ptr<ICalcularProvisaoFeriasEmDias> {
    auto provisao = std::make_unique<TnMoxCalcularProvisaoFeriasEmDias>(*FContainer);
    // The run writes only provision rows: the company's revenue and processes
    // hold for the whole competence.
    provisao->CursoresProvisao().SetReceitaEProcessosPorCompetencia(true);
    // Made for one group: the group's id while the group is in hand.
    provisao->CursoresProvisao().SetIdGrupo([this] { return FIDCalculoRun != 0 ? FIDCalculo : 0; });
    return provisao;
  };
}

pl::TParams& TmoxOCalculo::ParametrosProvisaoIns() {
  if (!FParametros) FParametros = std::make_unique<TCalculoParametros>();
  pl::TParams& p = FParametros->Lista("FprmProvisao");
  if (p.Count() > 0) return p;
  // Typed as the stored insert statements take them: 0 and 1 company and
  // contract, 2 competence, 3 start of the acquisition period, 4 share
  // number, 5 cost centre, 6 other company, 7 twelfths, 8 to 43 amounts and
  // day counts, 44 user, 45 moment of recording.
  for (int i = 0; i < 46; ++i) {
    pl::TFieldType tipo = pl::ftFloat;
    if (i <= 1 || i == 4 || i == 6 || i == 7 || i == 44)
      tipo = pl::ftInteger;
    else if (i == 2 || i == 3)
      tipo = pl::ftDate;
    else if (i == 45)
      tipo = pl::ftDateTime;
    p.Add("P" + std::to_string(i), tipo);
  }
  return p;
}

void TmoxOCalculo::CriarProvisao(bool provisaoFerias) {
  if (!FabricaProvisao) NaoDisponivel("TCalcularProvisao.Create");
  FProvisao = FabricaProvisao(provisaoFerias);
}

void TmoxOCalculo::LiberarProvisao() { FProvisao.reset(); }

void TmoxOCalculo::AjustarIntegracaoEventosComProcessoProvisao() {
  // Only a company with processes has amounts to take out.
  if (!FContainer->FEmpresaTemProcessos) return;
  AjustarIntegracaoEventoComProcesso();
  AjustarIntegracaoEventoComProcessoProf();
  AjustarIntegracaoEventoComProcessoRateio();
}

void TmoxOCalculo::CalcularProvisao() {
  TCalculoContainer& c = *FContainer;
  if (c.FEmpresaTemProcessos && !c.FCalculoComProcessos) return;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == tncfNormal || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif) {
    c.FAvos13 = 0;
    EncontraTipoAuxMatern();
    CalcularAvos13();
  }
  AjustarIntegracaoEventosComProcessoProvisao();
  if (!FProvisao) NaoDisponivel("TCalcularProvisao.Create");

  TCalcularProvisao& p = *FProvisao;
  p.FForcarFecham = c.FDataDemFunc != 0 && pl::DateOf(c.FDataDemFunc) >= pl::DateOf(c.FDataInicial) &&
                    pl::DateOf(c.FDataDemFunc) <= pl::DateOf(c.FDataFinal);
  if (tipo == tncfFerias) {
    const pl::TnClientDataSet* prov = c.FcurProvisao.get();
    const pl::TField* utilizado = TemLinha(prov) ? prov->FindField("Utilizado") : nullptr;
    if ((utilizado != nullptr && pl::Trim(utilizado->AsString()) == "2") || FNumeroMesesAfastProvisao > 5)
      p.FForcarFecham = true;
    const pl::TnClientDataSet* tc = c.FcurTipoContrato.get();
    const int direito = TemLinha(tc) && tc->FieldCount() > 9 && !tc->Fields(9)->IsNull() ? tc->Fields(9)->AsInteger() : 0;
    if (direito <= 0) return;  // no vacation right, no vacation provision
  }
  if (pl::nConfig().GetUsarProvisaoFeriasAntiga() || p.EhProvisao13()) {
    p.IniciarProvisao("Provisao", FCodigoEstab, ClassifOrganTexto());
    p.Calcular();
    return;
  }
  if (!FProvisaoEmDias) NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.Create");
  FProvisaoEmDias->IniciarProvisao(FCodigoEstab, FClassifOrgan);
  FProvisaoEmDias->Calcular();
  FProvisaoEmDias->FinalizarProvisao();
}

void TmoxOCalculo::CalcularProvisaoFerias() {
  TCalculoContainer& c = *FContainer;
  if (c.FEmpresaTemProcessos && !c.FCalculoComProcessos) return;
  AjustarIntegracaoEventosComProcessoProvisao();
  if (!FProvisaoEmDias) NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.Create");
  FProvisaoEmDias->IniciarProvisao(FCodigoEstab, FClassifOrgan);
  FProvisaoEmDias->Calcular();
  FProvisaoEmDias->FinalizarProvisao();
}

void TmoxOCalculo::CalcularProvisaoFeriasEmDias(TnIntegrando integrando, TnTipoCalculoFolha tipo) {
  TCalculoContainer& c = *FContainer;
  std::unique_ptr<std::vector<std::string>> grupos;
  SelecionarGruposProvisaoFeriasEmDias(grupos);
  if (!grupos || grupos->empty()) {
    // No contract to calculate: the rows no run writes again still go, with
    // their record, in the caller's transaction or in one of their own.
    FFuncsDaProvisaoEmDias = c.FFuncs;
    FRetiradasSemPeriodo.clear();
    std::optional<pl::TTransacao> transacao;
    if (pl::TnDMConexao* con = pl::nDMConexao(); con != nullptr && !con->EmTransacao()) transacao.emplace(con);
    GravarLeiturasDaProvisao();
    if (transacao) transacao->Commit();
    // Taking them away was the run's work: no failure.
    if (FRetiradasSemPeriodo.empty()) MensagemNenhumFuncCalculoProvisaoFeriasEmDias();
    return;
  }
  struct TFim {
    TmoxOCalculo& calc;
    ~TFim() { calc.IncrementarBarraProgressoTotal(); }
  } fim{*this};
  FProgresso->ConfigurarProgressoTotal(static_cast<long long>(grupos->size()) + 1, "Calculando " + FCaptionForm);
  FProgresso->IncProgressoTotal();
  // The registers' cursors read once for the run's contracts, each group
  // taking its own rows.
  TnLeituraGruposProvisao leitura(*this);
  FFuncsDaProvisaoEmDias = c.FFuncs;
  for (const std::string& grupo : *grupos) {
    c.FFuncs = grupo;
    if (!FabricaProvisaoEmDias) NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.Create");
    FProvisaoEmDias = FabricaProvisaoEmDias();
    // The run's id back and the group's copy of CLCFOLHA gone on every way
    // out (what a failure leaves, the run's clean-up removes).
    struct TLiberar {
      TmoxOCalculo& calc;
      ~TLiberar() {
        calc.FProvisaoEmDias.reset();
        try {
          calc.EncerrarGrupoProvisaoFeriasEmDias();
        } catch (...) {
        }
      }
    } liberar{*this};
    IniciarGrupoProvisaoFeriasEmDias(grupo);
    CalcularFolha(integrando, tipo);
    EncerrarGrupoProvisaoFeriasEmDias();
    FProgresso->IncProgressoTotal();
  }
}

void TmoxOCalculo::SelecionarGruposProvisaoFeriasEmDias(std::unique_ptr<std::vector<std::string>>& grupos) {
  TnMoxOCalculoFuncionarioParaCalculo::SelecionarFuncionariosEDividirEmSubListas(FIDCalculo, grupos);
}

std::set<std::pair<int, int>> TmoxOCalculo::RemoverProvisoesEmDiasSemPeriodo() {
  const TCalculoContainer& c = *FContainer;
  std::set<std::pair<int, int>> semLinhas;
  // Other filters of the selection are not the rows' own, and a run named
  // by a group of companies only: nothing is taken.
  if (pl::Trim(c.FEmpresas).empty() || !pl::Trim(c.FOrganogramas).empty() || !pl::Trim(c.FSindicatos).empty() ||
      !pl::Trim(c.FTiposContrs).empty())
    return semLinhas;
  const pl::Variant compet = pl::Variant::FromDate(pl::StartOfTheMonth(c.FCompet));
  const std::string semPeriodo =
      " AND NOT EXISTS (SELECT 1 FROM PERIODOAQUIS PA WHERE PA.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
      "PA.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND PA.DATAINICIAL = P.DATAINICIAL)" +
      pl::FilterInterval("P.CODIGOFUNCCONTR", FFuncsDaProvisaoEmDias) + pl::FilterInterval("P.CODIGOESTAB", c.FEstabs);
  std::set<std::pair<int, int>> tocados;
  for (int empresa : EmpresasDaExecucao()) {
    const pl::Variant mes = pl::VarArrayOf({empresa, compet});
    auto falhou = [&](int contrato) { return ContratoNaoGravado(empresa, contrato); };
    auto rateio = pl::ExecutarSQL(
        "SELECT P.CODIGOESTAB, P.CODIGOFUNCCONTR, P.DATAINICIAL, P.SEQ FROM PROVISAOFERIASEMDIASRATEIO P WHERE "
        "P.CODIGOEMPRESA = :E AND P.COMPET = :C" + semPeriodo + " ORDER BY 2, 1, 3, 4",
        mes);
    std::vector<pl::Variant> chavesRateio;
    for (rateio->First(); !rateio->Eof(); rateio->Next())
      if (!falhou(rateio->Fields(1)->AsInteger()))
        chavesRateio.push_back(pl::VarArrayOf({empresa, rateio->Fields(0)->AsInteger(), rateio->Fields(1)->AsInteger(),
                                               pl::Variant::FromDate(rateio->Fields(2)->AsDateTime()), compet,
                                               rateio->Fields(3)->AsInteger()}));
    auto linhas = pl::ExecutarSQL(
        "SELECT P.CODIGOESTAB, P.CODIGOFUNCCONTR, P.DATAINICIAL FROM PROVISAOFERIASEMDIAS P WHERE "
        "P.CODIGOEMPRESA = :E AND P.COMPET = :C" + semPeriodo + " ORDER BY 2, 1, 3",
        mes);
    std::vector<pl::Variant> chaves;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
      const int contrato = linhas->Fields(1)->AsInteger();
      if (falhou(contrato)) continue;
      chaves.push_back(pl::VarArrayOf({empresa, linhas->Fields(0)->AsInteger(), contrato,
                                       pl::Variant::FromDate(linhas->Fields(2)->AsDateTime()), compet}));
      tocados.insert({empresa, contrato});
    }
    for (const pl::Variant& k : chavesRateio) pl::ExecutarSQLDireto("ProvisaoFeriasEmDiasRateioDel", k);
    for (const pl::Variant& k : chaves)
      pl::ExecutarSQLDireto(TnMoxGravarDadosProvisaoFeriasEmDiasUtil::GetSQLDeleteProvisaoFeriasEmDias(), k);
  }
  for (const auto& [empresa, contrato] : tocados) {
    FRetiradasSemPeriodo.insert({empresa, contrato});
    if (c.FGerenteAviso != nullptr)
      c.FGerenteAviso->AddInformacao("A provisão de férias em dias de " + pl::FormatDateTime("mm/yyyy", c.FCompet) +
                                         " de um período aquisitivo que o contrato não tem mais foi retirada.",
                                     empresa, contrato);
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR "
                        "= :F AND COMPET = :C",
                        pl::VarArrayOf({empresa, contrato, compet}))
            ->Fields(0)
            ->AsInteger() == 0)
      semLinhas.insert({empresa, contrato});
  }
  return semLinhas;
}
