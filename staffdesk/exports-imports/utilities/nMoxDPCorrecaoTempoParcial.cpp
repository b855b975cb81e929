/*
 * Applies a new journey type, journey description and, when one is given, part-time value to the
 * schedule history rows picked by the filters. Once ValidarDado has accepted the filters, Executar
 * hands over to CorrigirTempoParcial, which reads the rows with one query and the categories of
 * their contracts with a second. Rows refused by ValidarTempoParcialCategoria are left out and the
 * others are gathered in memory. The updates then run in a single transaction, so reading,
 * checking and loading of descriptions are finished before the first write.
 */
#include "staffdesk/exports-imports/utilities/nMoxDPCorrecaoTempoParcial.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/brand/EscalaDescricao.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"

namespace staffdesk {

// The code reads these items by Alias, so a renamed alias has to be changed in the Param and Item
// calls too. pTempoParcial is enabled and required while pTempoParcialAnt has a value and is
// cleared otherwise, so a run without that filter leaves TEMPOPARCIAL untouched.
const pl::ParamItemDef TnMoxDPCorrecaoTempoParcial::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true, .CaptionSeparador = "Filtros",
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pFilial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoContr", .Caption = "Tipo Contrato", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscala", .Caption = "Escala", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pTempoParcialAnt", .Caption = "Tempo Parcial anterior", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pTipoJornadaAnt", .Caption = "Tipo Jornada Anterior", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pTipoJornada", .Caption = "Novo Tipo Jornada", .Hint = "Novo Tipo Jornada", .Tipo = pl::TnTipoValor::Inteiro},
    // Offered for journey type 9 or for one schedule alone: a text that is
    // one of its own ";"/"," parts holds a single code or range.
    {.Alias = "pDescJornada", .Caption = "Nova Descrição Jornada", .Hint = "Nova Descrição Jornada",
     .Tipo = pl::TnTipoValor::Texto,
     .ExprEnabled = "OR(IGUAL(PTIPOJORNADA, 9), AND(NOT(VAZIO(PCODIGOESCALA)), "
                    "CONTAINS(PCODIGOESCALA, TRIM(PCODIGOESCALA))))",
     .ExprValue = "IF(OR(IGUAL(PTIPOJORNADA, 9), AND(NOT(VAZIO(PCODIGOESCALA)), "
                  "CONTAINS(PCODIGOESCALA, TRIM(PCODIGOESCALA)))), "
                  "EXTERNO(\"PEGARVALORTIPOJORNADA\", [PCODIGOESCALA, PTIPOJORNADA]))",
     .ExprClear = "NOT(OR(IGUAL(PTIPOJORNADA, 9), AND(NOT(VAZIO(PCODIGOESCALA)), "
                  "CONTAINS(PCODIGOESCALA, TRIM(PCODIGOESCALA)))))"},
    {.Alias = "pTempoParcial", .Caption = "Novo Tempo Parcial", .Hint = "Novo Tempo Parcial",
     .Tipo = pl::TnTipoValor::Inteiro, .ExprRequired = "NOT(VAZIO(PTEMPOPARCIALANT))",
     .ExprEnabled = "NOT(VAZIO(PTEMPOPARCIALANT))", .ExprClear = "VAZIO(PTEMPOPARCIALANT)"},
};

void TnMoxDPCorrecaoTempoParcial::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial";
  a.SetCaption("Correção do Histórico de Escala");
  a.MenuIndex = 500;
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoTempoParcial::FormParams() const { return Form; }

void TnMoxDPCorrecaoTempoParcial::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The corrections are applied together in a transaction of the screen's own.
  SetNaoCriarTrans(true);
}

void TnMoxDPCorrecaoTempoParcial::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Correção do Histórico de Escala";
}

// Branch, contract and contract type do not count as sufficient filters: a selection by pFilial
// alone is refused, while pFilial together with pCodigoEmpresa passes.
void TnMoxDPCorrecaoTempoParcial::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (pl::Trim(Param("pTipoJornada")) == "1")
    throw pl::EnParam(Item("pTipoJornada"), "Tipo de Jornada 01 - Jornada com horário diário e folga fixos foi "
                                            "desabilitado para o layout simplificado do eSocial");
  // Without any of these the selection would take every schedule row of
  // every company.
  if (pl::Trim(Param("pTempoParcialAnt")).empty() && pl::Trim(Param("pCodigoEmpresa")).empty() &&
      pl::Trim(Param("pCodigoEscala")).empty() && pl::Trim(Param("pTipoJornadaAnt")).empty())
    throw pl::EnParam(Item("pCodigoEmpresa"),
                      "Informe ao menos um dos filtros: Empresa, Escala, Tempo Parcial ou Tipo de Jornada anteriores.");
}

void TnMoxDPCorrecaoTempoParcial::Executar() {
  pl::TnDMDovodOroza::Executar();
  CorrigirTempoParcial();
}

// Finds the row of contratos with the same company, contract and start day and tests valor against
// its eSocial category. Category 104 takes 1; other categories, and a null one read as 0, take 0,
// 2 or 3. So the value 2 passes for category 101 and is refused for 104.
bool TnMoxDPCorrecaoTempoParcial::ValidarTempoParcialCategoria(pl::TnClientDataSet& contratos, int empresa,
                                                               int contrato, double inicio, int valor) {
  // Each call scans from First and leaves the cursor where it stopped, so contratos must not be
  // driving another loop at the same time.
  for (contratos.First(); !contratos.Eof(); contratos.Next()) {
    // Both dates are cut to whole days, so a time part in either one does not prevent the match.
    if (contratos.FieldByName("CODIGOEMPRESA")->AsInteger() != empresa ||
        contratos.FieldByName("CODIGOFUNCCONTR")->AsInteger() != contrato ||
        std::floor(contratos.FieldByName("DATAINICIAL")->AsDateTime()) != std::floor(inicio))
      continue;
    // The contract's node is added before the value is tested, so accepted contracts appear in the
    // tree as well. A refusal hangs its message under this node and marks both with the error
    // icon.
    const pl::TnNoMsg no = MsgTree(pl::ntMsgConfirmacao, std::to_string(contrato) + " - " +
                                                             contratos.FieldByName("NOMEFUNC")->AsString());
    const pl::TField* cat = contratos.FieldByName("CATEGESOCIAL");
    const int categoria = cat->IsNull() ? 0 : cat->AsInteger();
    if (categoria == 104) {
      if (valor == 1) return true;
      SetarIconErro(MsgTree(pl::ntMsgErro,
                            " Valor do Campo \"Tempo Parcial\" inválido, para a categoria do eSocial " +
                                std::to_string(categoria) +
                                " deverá selecionar o \"Tempo Parcial\" 1 - Limitado a 25 horas semanais",
                            no));
      SetarIconErro(no);
      return false;
    }
    if (valor == 0 || valor == 2 || valor == 3) return true;
    SetarIconErro(MsgTree(pl::ntMsgErro,
                          " Valor do Campo \"Tempo Parcial\" inválido, para a categoria do eSocial deverá selecionar "
                          "as Opções: 0 - Não é contrato em tempo parcial 2 - Limitado a 30 horas semanais 3 - "
                          "Limitado a 26 horas semanais",
                          no));
    SetarIconErro(no);
    return false;
  }
  // Without a matching row there is no category to test against, and the result counts as a
  // refusal.
  return false;
}

void TnMoxDPCorrecaoTempoParcial::CorrigirTempoParcial() {
  MsgTree(4, "Processo de Correção do Tempo Parcial");
  // The filters are kept in pieces because the two queries take different sets: a, b and c go into
  // both, while d names FUNCLOCAL, which the second query does not join.
  const std::string a = pl::FilterInterval("FUNCESCALA.TEMPOPARCIAL", pl::Trim(Param("pTempoParcialAnt")));
  const std::string b = pl::FilterInterval("FUNCESCALA.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa"))) +
                        pl::FilterInterval("FUNCESCALA.CODIGOESCALA", pl::Trim(Param("pCodigoEscala"))) +
                        pl::FilterInterval("COALESCE(FUNCESCALA.TIPOJORNADA, 0)", pl::Trim(Param("pTipoJornadaAnt")));
  const std::string c = pl::FilterInterval("FUNCCONTRATO.CODIGOTIPOCONTR", pl::Trim(Param("pCodigoTipoContr"))) +
                        pl::FilterInterval("FUNCCONTRATO.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFuncContr"))) +
                        " AND FUNCCONTRATO.DATADEM IS NULL";
  const std::string d = pl::FilterInterval("FUNCLOCAL.CODIGOESTAB", pl::Trim(Param("pFilial")));
  // EXISTS gives one result row per history row. With a plain join, a contract with three
  // FUNCLOCAL rows would return the same history row three times.
  auto linhas = pl::ExecutarSQL(
      "SELECT FUNCESCALA.CODIGOEMPRESA, FUNCESCALA.CODIGOFUNCCONTR, FUNCESCALA.DATAINICIAL, FUNCESCALA.CODIGOESCALA, "
      "FUNCESCALA.TIPOJORNADA, FUNCESCALA.DESCRTIPOJORNADA, FUNCESCALA.TEMPOPARCIAL, "
      "FUNCESCALA.EXECUTOUUTILITARIOJORNADA FROM FUNCESCALA WHERE 1 = 1" + a + b +
      " AND EXISTS (SELECT 1 FROM FUNCCONTRATO JOIN FUNCLOCAL ON FUNCLOCAL.CODIGOEMPRESA = FUNCCONTRATO.CODIGOEMPRESA "
      "AND FUNCLOCAL.CODIGOFUNCCONTR = FUNCCONTRATO.CODIGOFUNCCONTR WHERE FUNCCONTRATO.CODIGOEMPRESA = "
      "FUNCESCALA.CODIGOEMPRESA AND FUNCCONTRATO.CODIGOFUNCCONTR = FUNCESCALA.CODIGOFUNCCONTR" + c + d + ")"
      " ORDER BY FUNCESCALA.CODIGOEMPRESA, FUNCESCALA.CODIGOFUNCCONTR, FUNCESCALA.DATAINICIAL");
  linhas->First();
  if (linhas->Eof()) {
    SetarIconErro(MsgTree(pl::ntMsgAviso, "Sem dados para fazer Correção do Tempo Parcial"));
    return;
  }
  // This list can cover more contracts than linhas because the branch filter is left out. That
  // does no harm, as rows are looked up in it by company, contract and start date.
  auto contratos = pl::ExecutarSQL(
      "SELECT DISTINCT FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR, FUNCPESSOA.NOMEFUNC, "
      "FUNCCONTRATO.CATEGESOCIAL, FUNCESCALA.TEMPOPARCIAL, FUNCESCALA.DATAINICIAL FROM FUNCCONTRATO "
      "JOIN FUNCPESSOA ON FUNCPESSOA.CODIGOFUNCPESSOA = FUNCCONTRATO.CODIGOFUNCPESSOA "
      "JOIN FUNCESCALA ON FUNCESCALA.CODIGOEMPRESA = FUNCCONTRATO.CODIGOEMPRESA AND FUNCESCALA.CODIGOFUNCCONTR = "
      "FUNCCONTRATO.CODIGOFUNCCONTR WHERE 1 = 1" + a + b + c);
  // Kept as text because empty and "0" mean different things: empty leaves the column alone, while
  // "0" is a value to be checked and written.
  const std::string novoTP = pl::Trim(Param("pTempoParcial"));
  const int tipo = pl::StrToIntDef(pl::Trim(Param("pTipoJornada")), 0);
  const std::string descr = pl::Trim(Param("pDescJornada"));
  // Holds the key of the history row (company, contract, start date) and the schedule code, which
  // is needed for looking up its description.
  struct TMudanca {
    int empresa, contrato;
    double inicio;
    int escala;
  };
  std::vector<TMudanca> mudancas;
  for (; !linhas->Eof(); linhas->Next()) {
    const TMudanca m{linhas->Fields(0)->AsInteger(), linhas->Fields(1)->AsInteger(),
                     std::floor(linhas->Fields(2)->AsDateTime()), linhas->Fields(3)->AsInteger()};
    // The category check applies just when a new part-time value was typed; otherwise the row goes
    // straight into the list.
    if (!novoTP.empty() &&
        !ValidarTempoParcialCategoria(*contratos, m.empresa, m.contrato, m.inicio, pl::StrToIntDef(novoTP, 0)))
      continue;
    mudancas.push_back(m);
  }
  // The journey descriptions of the schedules, for the rows without a typed one.
  pl::TnListaEscalaDescricao lista;
  // All pairs of schedule and journey type are added before the descriptions are loaded, since
  // PegarDescricao asks for the same pairs during the updates.
  if (descr.empty()) {
    for (const TMudanca& m : mudancas) lista.Adicionar(new pl::TnEscalaJornada(m.escala, tipo));
    lista.CarregarDescricoes();
  }
  {
    // Commit is reached after the last update, so an exception in the loop leaves this block
    // without it.
    pl::TTransacao t;
    for (const TMudanca& m : mudancas) {
      const std::string texto = descr.empty() ? lista.PegarDescricao(m.escala, tipo) : Param("pDescJornada");
      // The values are bound in the order in which the names stand in the text. TEMPOPARCIAL is
      // the optional column and comes first in both, so a new column must be added at the same
      // position in the statement and in both arrays.
      pl::ExecutarSQLDireto(
          std::string("UPDATE FUNCESCALA SET ") + (novoTP.empty() ? "" : "TEMPOPARCIAL = :TP, ") +
              "TIPOJORNADA = :TJ, DESCRTIPOJORNADA = :DJ, EXECUTOUUTILITARIOJORNADA = '1' WHERE CODIGOEMPRESA = :E "
              "AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
          novoTP.empty()
              ? pl::VarArrayOf({tipo, texto, m.empresa, m.contrato, pl::Variant::FromDate(m.inicio)})
              : pl::VarArrayOf({pl::StrToIntDef(novoTP, 0), tipo, texto, m.empresa, m.contrato,
                                pl::Variant::FromDate(m.inicio)}));
    }
    t.Commit();
  }
  // Outside the HTTP modes the typed description is cleared, so that a second run from the same
  // screen does not reuse it for other rows.
  if (!pl::EhHttp() && !pl::EhHttpExe()) SetControlValues("pDescJornada", "");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoTempoParcial);
