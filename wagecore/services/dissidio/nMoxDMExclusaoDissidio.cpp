#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"

#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"
#include "wagecore/results/nmoxOFontesRemovidas.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"

void TnDMExclusaoDissidio::Preparar(std::string_view modo, std::string_view filtro) {
  // The revert of an automated run deletes its periods the same way.
  if (!pl::SameText(modo, "ExclusaoDissio") && !pl::SameText(modo, "ExclusaoPeriodoCalcAuto"))
    throw pl::Exception(ClassName() + ": modo \"" + std::string(modo) + "\" não disponível ainda");
  cds_ = pl::ExecutarSQL(SqlSelecao() + std::string(filtro));
}

int TnDMExclusaoDissidio::ApplyUpdates(int /*maxErros*/) {
  if (!cds_) return 0;
  int n = 0;
  for (const pl::TRowChange& m : cds_->GetChanges()) {
    if (m.kind != pl::TRowChange::Deleted) continue;
    Excluir(m.oldValues);
    ++n;
  }
  cds_->MergeChangeLog();
  return n;
}

void TnDMExclusaoDissidio::ExcluirFuncPerCalculo(int empresa, int contrato, int periodo) {
  const pl::Variant chave = pl::VarArrayOf({empresa, contrato, periodo});
  for (const char* nome : kResultadosPeriodo) pl::ExecutarSQLDireto(nome, chave);
  // The agreement's detail of what the period paid the contract.
  pl::ExecutarSQLDireto(
      "DELETE FROM SINDDISSIDIOCALCULOPARCDET WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "CODIGOPERCALCULODISSIDIO = :P",
      chave);
  pl::ExecutarSQLDireto("FuncPerCalculoUpd1", chave);
  pl::ExecutarSQLDireto("FuncPerCalculoDel", chave);
}

bool TnMoxDMPeriodoCalculo::LerPropriedade(std::string_view nome, pl::Variant& valor) const {
  const std::pair<const char*, bool> flags[] = {{"EhCadastroRetroativo", EhCadastroRetroativo},
                                                {"FlagCadastroRetroativo", FlagCadastroRetroativo},
                                                {"Duplicando", Duplicando},
                                                {"PodeConfigurarVisual", PodeConfigurarVisual}};
  for (const auto& [n, v] : flags)
    if (pl::SameText(nome, n)) {
      valor = pl::Variant(v);
      return true;
    }
  return false;
}

void TnMoxDMPeriodoCalculo::SelecionarPerCalculo(int empresa, int periodo) {
  const std::string codigo = periodo != 0 ? pl::IntToStr(periodo) : std::string();
  pl::SetarValorExternalVar("gCodigoEmpresa", pl::IntToStr(empresa));
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", pl::IntToStr(empresa));
  for (const char* nome : {"gCodigoPerCalculo", "pCodigoPerCalculo", "CodigoPerCalculo"})
    pl::SetarValorExternalVar(nome, codigo);
}

std::string TnMoxDMPeriodoCalculo::SqlSelecao() const {
  return "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOPERCALCULO FROM PERIODOCALCULO T_T WHERE ";
}

void TnMoxDMPeriodoCalculo::Excluir(const std::vector<pl::Variant>& linha) {
  ExcluirPeriodo(linha.at(0).AsInteger(), linha.at(1).AsInteger());
}

void TnMoxDMPeriodoCalculo::ExcluirPeriodo(int empresa, int periodo) {
  // The periods it groups go with it.
  auto agrupados = pl::ExecutarSQL("PeriodoCalculo04", pl::VarArrayOf({empresa, periodo}));
  for (agrupados->First(); !agrupados->Eof(); agrupados->Next())
    ExcluirPeriodo(empresa, agrupados->Fields(0)->AsInteger());
  // Whether the employer step bases the period, and its competence.
  auto dados = pl::ExecutarSQL(
      "SELECT P.COMPET, CASE WHEN " + TnMoxSQLCalculoPatronaleSocial::CondicaoPeriodoDasBases("P.") +
          " OR P.CODIGOTIPOCALC IN (60, 61) THEN 1 ELSE 0 END FROM PERIODOCALCULO P WHERE "
          "P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :P",
      pl::VarArrayOf({empresa, periodo}));
  const bool patronal = !dados->IsEmpty() && dados->Fields(1)->AsInteger() == 1;
  const pl::TDateTime compet = dados->IsEmpty() ? 0 : pl::DateOf(dados->Fields(0)->AsDateTime());
  // The sources whose results it holds: a payroll's, and a vacation or
  // termination period's receipts and terminations.
  const std::vector<TnFonteAlterada> fontes = FontesDoPeriodo(empresa, periodo);
  auto contratos = pl::ExecutarSQL("FuncPerCalculo04", pl::VarArrayOf({empresa, periodo}));
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    ExcluirFuncPerCalculo(empresa, contratos->Fields(0)->AsInteger(), periodo);
  // Every row they wrote, in every month and table, as the calculation
  // removes them.
  for (const TnFonteAlterada& f : fontes) RemoverResultadosDaFonte(f);
  // The employer bases and charges the period's results gave.
  for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
    pl::ExecutarSQLDireto(
        std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        pl::VarArrayOf({empresa, periodo}));
  // The agreement's instalments the period paid.
  pl::ExecutarSQLDireto(
      "DELETE FROM SINDDISSIDIOCALCULOPARC WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULODISSIDIO = :P",
      pl::VarArrayOf({empresa, periodo}));
  pl::ExecutarSQLDireto("PeriodoCalculoDel1", pl::VarArrayOf({empresa, periodo}));
  // The competence's charges of what is left, as a copy that never
  // calculated the period has them.
  if (patronal) RefazerCalculoPatronal(empresa, compet, "", nullptr);
}

std::string TnMoxDMFuncPerCalculo::SqlSelecao() const {
  return "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.CODIGOPERCALCULO FROM FUNCPERCALCULO T_T WHERE ";
}

void TnMoxDMFuncPerCalculo::Excluir(const std::vector<pl::Variant>& linha) {
  ExcluirFuncPerCalculo(linha.at(0).AsInteger(), linha.at(1).AsInteger(), linha.at(2).AsInteger());
}

PL_REGISTER_CLASS(TnMoxDMPeriodoCalculo);
PL_REGISTER_CLASS(TnMoxDMFuncPerCalculo);
