/*
 * Gives calculation periods new codes in the database and copies periods from another company into
 * the active one. On the correction screen, ValidarDado turns the answers into fields and Executar
 * reads the matching periods in order, then hands each change of code to MoverPeriodoCalculo,
 * which opens no transaction and relies on the caller's. A single code is moved and committed
 * company by company, whereas renumbering commits once at the end and parks a period under a
 * temporary code when its number is wanted by another. The duplication screen inserts period rows
 * alone, under codes following the highest.
 */
#include "staffdesk/utilities/nMoxDPCorrecaoPeriodoCalculo.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// Blank or non-numeric text gives 0, so an unanswered item never matches the choices 1 and 2.
int Inteiro(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }

// Builds the text key by which accounting entries name their period, padded to five digits: period
// 12 gives MOX00012. The buffer holds the longest possible int, since the prefix, eleven
// characters and the terminator take 15 bytes.
std::string ChaveOrigem(int periodo) {
  char b[16];
  std::snprintf(b, sizeof b, "MOX%05d", periodo);
  return b;
}

}  // namespace

// The order matters: the period is first copied under the new code, then the rows that name it are
// repointed, and the old row is deleted last, so the repointed rows have a period to refer to
// throughout. The caller must have checked that destino is free, because nothing here looks.
void MoverPeriodoCalculo(int empresa, int origem, int destino) {
  // The values follow the order in which the parameters appear in the statements: new code,
  // company, old code. A statement that shares this array must name its parameters in that same
  // order.
  const pl::Variant dco = pl::VarArrayOf({destino, empresa, origem});
  // The payslips keep the eSocial identifiers (ideDmDev) they had: an event
  // already recorded or sent declares them, and the payments generated
  // after the move must name the same ones. A code of its own moves with
  // the period; the others are written down first as the code made them.
  {
    std::vector<int> contratos;
    // UNION drops duplicates, so a contract with both a payslip and a termination in the period is
    // handled once.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P UNION "
        "SELECT CODIGOFUNCCONTR FROM RESCISAO WHERE CODIGOEMPRESA = :E2 AND CODIGOPERCALCULO = :P2",
        pl::VarArrayOf({empresa, origem, empresa, origem}));
    for (ds->First(); !ds->Eof(); ds->Next()) contratos.push_back(ds->Fields(0)->AsInteger());
    for (int contrato : contratos) {
      // The identifier is built from the old code, so contract 345 of period 12 gets 12-345 and
      // keeps it after the period becomes, say, 3.
      const std::string ide = std::to_string(origem) + "-" + std::to_string(contrato);
      const pl::Variant chave = pl::VarArrayOf({empresa, contrato, origem});
      auto d = pl::ExecutarSQL(
          "SELECT IDEDMDEVMENSAL, IDEDMDEVRESCISAO FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = :E AND "
          "CODIGOFUNCCONTR = :K AND CODIGOPERCALCULO = :P",
          chave);
      // With no row yet, both identifiers are stored with the same text.
      if (d->IsEmpty()) {
        pl::ExecutarSQLDireto(
            "INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
            "IDEDMDEVMENSAL, "
            "IDEDMDEVRESCISAO) VALUES (:E, :K, :P, :M, :R)",
            pl::VarArrayOf({empresa, contrato, origem, ide, ide}));
        continue;
      }
      // A row that exists keeps the identifiers it has; just a null or blank column is filled in.
      // The column name is joined into the statement because a parameter can carry a value but not
      // a name.
      for (const char* coluna : {"IDEDMDEVMENSAL", "IDEDMDEVRESCISAO"})
        if (d->FieldByName(coluna)->IsNull() || pl::Trim(d->FieldByName(coluna)->AsString()).empty())
          pl::ExecutarSQLDireto(
              std::string("UPDATE ESOCIALIDEDMDEVS1210 SET ") + coluna +
                  " = :V WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :K AND CODIGOPERCALCULO = :P",
              pl::VarArrayOf({ide, empresa, contrato, origem}));
    }
  }
  // The period under its new code, every column of it.
  std::string colunas, selecao;
  // The column list comes from the schema catalogue, so a column added there is copied without a
  // change here. The code column alone is replaced by a parameter: CODIGOEMPRESA, CODIGOPERCALCULO
  // and COMPET would select P.CODIGOEMPRESA, :CODIGOPERCALCULODest and P.COMPET.
  for (const std::string& c : pl::ColunasDoSchema("PERIODOCALCULO")) {
    colunas += (colunas.empty() ? "" : ", ") + c;
    selecao += (selecao.empty() ? "" : ", ") + (c == "CODIGOPERCALCULO" ? std::string(":CODIGOPERCALCULODest") : "P." + c);
  }
  pl::ExecutarSQLDireto("insert into PERIODOCALCULO (" + colunas + ") select " + selecao +
                            " from PERIODOCALCULO P where P.CODIGOEMPRESA = :CODIGOEMPRESA and P.CODIGOPERCALCULO = "
                            ":CODIGOPERCALCULO",
                        dco);
  // The employee rows; the links of rows whose taxes this period recorded
  // follow it, the others keep theirs.
  pl::ExecutarSQLDireto(
      "update FUNCPERCALCULO set CODIGOPERCALCIMP = :pCodigoDestino where CODIGOEMPRESAIMP = :pCodigoEmpresa and "
      "CODIGOPERCALCIMP = :pCodigoOrigem",
      dco);
  pl::ExecutarSQLDireto(
      "update FUNCPERCALCULO set CODIGOPERCALCULO = :pCodigoDestino where CODIGOEMPRESA = :pCodigoEmpresa and "
      "CODIGOPERCALCULO = :pCodigoOrigem",
      dco);
  // Periods may name this one as their complement or, below, as their grouping period. The filter
  // is on the company stored in the link, so a period of another company that points here is
  // repointed too, and so is the fresh copy if it points to itself.
  pl::ExecutarSQLDireto(
      "update PERIODOCALCULO set CODIGOPERCALCCOMPL = :pCodigoDestino where CODIGOEMPRESACOMPL = :pCodigoEmpresa and "
      "CODIGOPERCALCCOMPL = :pCodigoOrigem",
      dco);
  pl::ExecutarSQLDireto(
      "update PERIODOCALCULO set CODIGOPERCALCULOAGRUPADOR = :pCodigoDestino where CODIGOEMPRESAAGRUPADOR = "
      ":pCodigoEmpresa and CODIGOPERCALCULOAGRUPADOR = :pCodigoOrigem",
      dco);
  // A table in this list must have both CODIGOEMPRESA and CODIGOPERCALCULO, as the same statement
  // is built for each.
  for (const std::string& t : TabelasDoPeriodoCalculo())
    pl::ExecutarSQLDireto("update " + t +
                              " set CODIGOPERCALCULO = :pCodigoDestino where CODIGOEMPRESA = :pCodigoEmpresa and "
                              "CODIGOPERCALCULO = :pCodigoOrigem",
                          dco);
  // The results that read the period's results follow it.
  pl::ExecutarSQLDireto(
      "update RESULTADOLEITURA set PERIODOLIDO = :pCodigoDestino where EMPRESALIDA = :pCodigoEmpresa and "
      "PERIODOLIDO = :pCodigoOrigem",
      dco);
  // By now the rows handled above belong to the new code. This statement has no destination
  // parameter, hence its own array.
  pl::ExecutarSQLDireto(
      "delete from PERIODOCALCULO where CODIGOEMPRESA = :CODIGOEMPRESA and CODIGOPERCALCULO = :CODIGOPERCALCULO",
      pl::VarArrayOf({empresa, origem}));
  // Accounting entries hold the period as text rather than as a number, so both the old and the
  // new key go through ChaveOrigem to match character by character.
  pl::ExecutarSQLDireto(
      "update LCTOCTB set CHAVEORIGEM = :pCHAVEORIGEM where CODIGOEMPRESA = :pCodigoEmpresa and CHAVEORIGEM = "
      ":pChaveOrigemAnterior",
      pl::VarArrayOf({ChaveOrigem(destino), empresa, ChaveOrigem(origem)}));
}

// The numbers after the equals signs are what AplicarRegras and Executar compare with. The company
// and the two period items start disabled and are opened by AplicarRegras according to the two
// choices.
const pl::ParamItemDef TnMoxDPCorrecaoPeriodoCalculo::Form[] = {
    {.Alias = "pReclassificar", .Caption = "Reclassificar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Geral=1;Empresa=2;", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Enabled = false},
    {.Alias = "pPeriodos", .Caption = "Períodos a Reclassificar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Todos=1;Informar=2;", .Requerid = true},
    {.Alias = "pPeriodoOrigem", .Caption = "Período origem", .Dicionario = "CODIGOPERCALCULO", .Enabled = false,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pPeriodoDestino", .Caption = "Período destino", .Enabled = false, .Tipo = pl::TnTipoValor::Inteiro},
};

void TnMoxDPCorrecaoPeriodoCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoPeriodoCalculo::FormParams() const { return Form; }

// Executar opens and commits its own transactions, one per company when a single code is moved, so
// the screen asks for none around the run.
void TnMoxDPCorrecaoPeriodoCalculo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
}

// Runs after a parameter change and brings the dependent items into line with the two choices. The
// flag makes a nested call return at once, because clearing an item here is itself a change.
void TnMoxDPCorrecaoPeriodoCalculo::AplicarRegras() {
  if (FAjustando) return;
  FAjustando = true;
  // An item that is switched off also loses its value, so nothing typed earlier stays behind a
  // disabled field.
  auto regra = [this](const char* alias, bool ligado) {
    EdRequiredField(alias, ligado);
    EdEnabledField(alias, ligado);
    if (!ligado && !Param(alias).empty()) Item(alias).Clear();
  };
  try {
    regra("pCodigoEmpresa", Inteiro(Param("pReclassificar")) == 2);
    const bool informar = Inteiro(Param("pPeriodos")) == 2;
    regra("pPeriodoOrigem", informar);
    regra("pPeriodoDestino", informar);
  } catch (...) {
    // The flag must be lowered on failure as well, or each later change would return at the first
    // line and the rules would stop working.
    FAjustando = false;
    throw;
  }
  FAjustando = false;
}

void TnMoxDPCorrecaoPeriodoCalculo::npqDovodOrozaParamChange(pl::TnpqParamItem&) { AplicarRegras(); }

// An empty choice counts as 1, meaning everything. Text that is not a number becomes 0, which
// Executar treats like 1 because it tests just for 2.
void TnMoxDPCorrecaoPeriodoCalculo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  FPeriodos = Param("pPeriodos").empty() ? 1 : Inteiro(Param("pPeriodos"));
  FReclassificar = Param("pReclassificar").empty() ? 1 : Inteiro(Param("pReclassificar"));
  // The company item is a selection: every company it names is handled.
  FEmpresas = pl::Trim(Param("pCodigoEmpresa"));
  FDestino = Inteiro(Param("pPeriodoDestino"));
  FOrigem = Inteiro(Param("pPeriodoOrigem"));
}

void TnMoxDPCorrecaoPeriodoCalculo::Executar() {
  pl::TnDMDovodOroza::Executar();
  std::string onde;
  // Asking for chosen companies without naming one has to stop here: an empty condition further
  // down would select the periods of every company.
  if (FReclassificar == 2) {
    if (FEmpresas.empty()) {
      MsgTree(pl::ntMsgInformacao, "Nenhuma empresa informada: nenhum período de cálculo foi alterado.");
      return;
    }
    onde = pl::FilterInterval("CodigoEmpresa", FEmpresas, pl::tiNumeric, 0, false);
  }
  // The joining word is added when a company condition stands before it; otherwise this condition
  // is the first after WHERE.
  if (FPeriodos == 2) onde += (onde.empty() ? "" : " and ") + std::string("CodigoPerCalculo = ") + pl::InteiroParaSQL(FOrigem);
  // This order decides the new numbers. On the same payment date kind 8 comes first, then 1, 7, 9,
  // 15, 20, then 21 and 23 together, then 10, then the rest; kinds 21 and 23 share a rank and are
  // separated by the kind itself.
  auto sel = pl::ExecutarSQL(
      // every kind ranked (the others after these, by kind and code): the
      // order is the same on every database and on every run
      "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO, CASE CODIGOTIPOCALC WHEN 8 THEN 0 WHEN 1 THEN 1 "
      "WHEN 7 THEN 2 "
      "WHEN 9 THEN 3 WHEN 15 THEN 4 WHEN 20 THEN 5 WHEN 21 THEN 6 WHEN 23 THEN 6 WHEN 10 THEN 7 ELSE 8 END "
      "AS SEQS, "
      "CODIGOTIPOCALC FROM PERIODOCALCULO " +
      (onde.empty() ? std::string() : "WHERE " + onde + " ") +
      "ORDER BY CODIGOEMPRESA, DATAPGTO, SEQS, CODIGOTIPOCALC, CODIGOPERCALCULO");
  if (sel->IsEmpty()) {
    pl::DestruirSQL(sel);
    MsgTree(pl::ntMsgInformacao, "Nenhum período de cálculo encontrado: nenhum período foi alterado.");
    return;
  }
  struct TLinha {
    int Empresa, Codigo;
  };
  // The rows are copied out and the query closed before the work starts, since the moves insert
  // into and delete from the table being read.
  std::vector<TLinha> linhas;
  for (sel->First(); !sel->Eof(); sel->Next())
    linhas.push_back({sel->FieldByName("CodigoEmpresa")->AsInteger(), sel->FieldByName("CodigoPerCalculo")->AsInteger()});
  pl::DestruirSQL(sel);
  pl::TnFraProgresso& prog = GetProgresso();
  prog.MostrarSimples();
  prog.ConfigurarProgressoTotal(static_cast<long long>(linhas.size()), "Corrigindo períodos");
  // What the run changed, told once it is committed: company, old and new code.
  std::vector<std::string> mudancas;
  // Called after success and after failure alike, because companies committed before an error stay
  // changed and other screens would otherwise go on showing the old codes.
  auto anunciar = [] {
    pl::AtualizarDM("TnMoxDCPeriodoCalculo");
    pl::AtualizarDM("TnMoxDMPeriodoCalculo");
  };
  try {
    if (FPeriodos == 2) {
      // One code moved, company by company, each committed on its own.
      int anterior = -1;
      // The query already filtered on the origin code, so the rows here are the companies that
      // have it; a company without it is passed over.
      for (const TLinha& l : linhas) {
        if (l.Empresa != anterior) {
          // The destination must be free in this company. Giving the origin code as destination is
          // refused too, because the period itself holds it. Companies handled before the refusal
          // keep their new code.
          const pl::Variant tem = pl::nDMSQLDataSet().PegarValorCampo(
              "PERIODOCALCULO", "CODIGOPERCALCULO",
              " CodigoEmpresa = " + pl::InteiroParaSQL(l.Empresa) + " and CODIGOPERCALCULO = " +
                  pl::InteiroParaSQL(FDestino));
          if (!tem.IsClear())
            throw pl::Exception("O período destino já existe, favor utilizar um não existente ou reclassificar todos");
        }
        anterior = l.Empresa;
        {
          pl::TTransacao t;
          prog.IncProgressoTotal();
          MoverPeriodoCalculo(l.Empresa, FOrigem, FDestino);
          t.Commit();
        }
        mudancas.push_back("Empresa " + std::to_string(l.Empresa) + ": período " + std::to_string(FOrigem) +
                           " passou a " + std::to_string(FDestino));
      }
    } else {
      // Renumbering: one transaction for the whole run.
      {
        pl::TTransacao t;
        // The codes as they were before the run are kept apart, because the ones in linhas are
        // rewritten as periods move, sometimes twice.
        std::vector<int> originais;
        for (const TLinha& l : linhas) originais.push_back(l.Codigo);
        std::map<std::pair<int, int>, std::size_t> porCodigo;  // (company, current code) -> row
        for (std::size_t i = 0; i < linhas.size(); ++i) porCodigo[{linhas[i].Empresa, linhas[i].Codigo}] = i;
        int empresa = -1, k = 0;
        // When a row is reached, the rows before it in its company already hold 1 to k-1. So a
        // period that still has code k comes later in the order, and can be parked and renumbered
        // when its turn comes. This rests on linhas having all periods of the company.
        for (std::size_t i = 0; i < linhas.size(); ++i) {
          TLinha& l = linhas[i];
          if (l.Empresa != empresa) {
            empresa = l.Empresa;
            k = 0;
          }
          prog.IncProgressoTotal();
          ++k;
          // Kept in a copy because l.Codigo is overwritten before the move that still needs the
          // old code.
          const int b = l.Codigo;
          if (b == k) continue;
          // The wanted code is taken by a later period, which steps aside first. With codes 3, 1,
          // 2 in payment order and 4 as next code, 1 moves to 4 and then 3 to 1; the second row
          // later goes from 4 to 2, once 2 has stepped aside as well.
          if (auto it = porCodigo.find({empresa, k}); it != porCodigo.end() && it->second != i) {
            const int n = static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigo(
                "PERIODOCALCULO", "CODIGOPERCALCULO", "Codigoempresa = " + pl::InteiroParaSQL(empresa)));
            // Read before the erase, which makes the iterator invalid.
            const std::size_t outro = it->second;
            porCodigo.erase(it);
            // The list and the map must follow each move, since they, and not the database, tell
            // later rows which code a period holds now.
            linhas[outro].Codigo = n;
            porCodigo[{empresa, n}] = outro;
            MoverPeriodoCalculo(empresa, k, n);
          }
          porCodigo.erase({empresa, b});
          l.Codigo = k;
          porCodigo[{empresa, k}] = i;
          MoverPeriodoCalculo(empresa, b, k);
        }
        // Nothing is committed before the last company is done, so an error midway leaves no
        // half-numbered company. The messages compare first and last codes, so temporary codes are
        // not reported.
        t.Commit();
        // Told as each period's code before and after the run.
        for (std::size_t i = 0; i < linhas.size(); ++i)
          if (originais[i] != linhas[i].Codigo)
            mudancas.push_back("Empresa " + std::to_string(linhas[i].Empresa) + ": período " +
                               std::to_string(originais[i]) + " passou a " + std::to_string(linhas[i].Codigo));
      }
    }
  } catch (...) {
    prog.Esconder();
    anunciar();
    throw;
  }
  prog.Esconder();
  anunciar();
  if (mudancas.empty()) {
    MsgTree(pl::ntMsgInformacao, std::to_string(linhas.size()) +
                                     " período(s) de cálculo conferido(s): já estavam em ordem, nenhum foi alterado.");
    return;
  }
  // The summary line becomes the parent under which the individual changes are listed.
  const pl::TnNoMsg raiz =
      MsgTree(pl::ntMsgInformacao, std::to_string(linhas.size()) + " período(s) de cálculo conferido(s), " +
                                       std::to_string(mudancas.size()) + " código(s) alterado(s):");
  for (const std::string& m : mudancas) MsgTree(pl::ntMsgInformacao, m, raiz);
}

// --- duplication --------------------------------------------------------------------

const pl::ParamItemDef TnMoxDPDuplicarPeriodoCalculo::Form[] = {
    {.Alias = "pCompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a competência inicial a ser duplicada", .Requerid = true},
    {.Alias = "pCompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a competência final para duplicar", .Requerid = true},
    {.Alias = "pCodigoEmpresaOrigem", .Caption = "Empresa Origem", .Dicionario = "CODIGOEMPRESA",
     .Hint = "Selecione a Empresa que será a base para duplicar os períodos de cálculo.", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
};

void TnMoxDPDuplicarPeriodoCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPDuplicarPeriodoCalculo::FormParams() const { return Form; }

void TnMoxDPDuplicarPeriodoCalculo::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// The final competence must be later than the initial one, so a single month cannot be given as
// both ends.
void TnMoxDPDuplicarPeriodoCalculo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const pl::TDateTime ini = Item("pCompetInicial").GetAsDate(), fin = Item("pCompetFinal").GetAsDate();
  if (!(ini < fin)) throw pl::Exception("Competência Final deve ser Maior que a Competência Inicial");
  const int ativa = Inteiro(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  // The periods are written into the active company: without one they
  // would go to a company code that does not exist.
  if (ativa <= 0) throw pl::EnParam(std::string_view{}, "Informe a empresa ativa (gCodigoEmpresaAtiva).");
  if (!pl::nDMSQLDataSet().PegarTemRegistro("EMPRESA", "CODIGOEMPRESA",
                                            "CODIGOEMPRESA = " + pl::InteiroParaSQL(ativa)))
    throw pl::EnParam(std::string_view{}, "Empresa ativa " + std::to_string(ativa) + " não cadastrada.");
  // The check has no upper limit: with January to March asked for, a period of June in the active
  // company also refuses the run.
  if (pl::nDMSQLDataSet().PegarTemRegistro("PeriodoCalculo", "CodigoEmpresa",
                                           "CodigoEmpresa = " + pl::InteiroParaSQL(ativa) +
                                               " and Compet >= " + pl::DataParaSQL(ini)))
    throw pl::Exception("Existe períodos de cálculo entre ou superior as competências informadas para duplicar.");
}

void TnMoxDPDuplicarPeriodoCalculo::Executar() {
  pl::TnDMDovodOroza::Executar();
  const int ativa = Inteiro(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  const int origem = Inteiro(Param("pCodigoEmpresaOrigem"));
  const pl::TDateTime ini = Item("pCompetInicial").GetAsDate(), fin = Item("pCompetFinal").GetAsDate();
  // The next code is read once and counted up in memory: a highest code of 7 gives 8, 9 and so on,
  // and a company without periods starts at 1.
  auto proximo = pl::ExecutarSQL(
      "select coalesce(max(PC.CodigoPerCalculo) + 1, 1) CodigoPerCalculo from PeriodoCalculo PC where "
      "PC.CodigoEmpresa = :pCodigoEmpresaAtiva",
      pl::VarArrayOf({ativa}));
  int codigo = proximo->FieldByName("CodigoPerCalculo")->AsInteger();
  // Both ends of the range are included. Kinds 7 to 10 are left out, and the new codes follow the
  // order of Seq.
  auto fontes = pl::ExecutarSQL(
      "select PC.CodigoEmpresa, PC.CodigoTipoCalc, PC.Compet, PC.DataInicialFolha, PC.DataFinalFolha, PC.DataPgto, "
      "PC.Seq, PC.DataPgtoDiret, PC.TipoIntegracao, PC.TipoDctoCompl, PC.PossuiParcelamento from PeriodoCalculo PC "
      "where PC.CodigoEmpresa = :pCodigoEmpresaOrigem and PC.Compet between :pCompetInicial and :pCompetFinal and "
      "PC.CodigoTipoCalc not in(7, 8, 9, 10) order by PC.Seq",
      pl::VarArrayOf({origem, pl::Variant::FromDate(ini), pl::Variant::FromDate(fin)}));
  int total = 0;
  if (!fontes->IsEmpty()) {
    try {
      pl::TTransacao t;
      for (fontes->First(); !fontes->Eof(); fontes->Next()) {
        // Values pass through as variants, so an empty date or number in the source is not turned
        // into zero on the way.
        auto v = [&](const char* c) { return fontes->FieldByName(c)->AsVariant(); };
        pl::ExecutarSQLDireto(
            "insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, "
            "DataFinalFolha, DataPgto, Seq, DataPgtoDiret, TipoIntegracao, TipoDctoCompl, PossuiParcelamento) values "
            "(:CodigoEmpresa, :CodigoPerCalculo, :CodigoTipoCalc, :Compet, :DataInicialFolha, :DataFinalFolha, "
            ":DataPgto, :Seq, :DataPgtoDiret, :TipoIntegracao, :TipoDctoCompl, :PossuiParcelamento) ",
            pl::VarArrayOf({ativa, codigo, v("CodigoTipoCalc"), v("Compet"), v("DataInicialFolha"),
                            v("DataFinalFolha"), v("DataPgto"), v("Seq"), v("DataPgtoDiret"), v("TipoIntegracao"),
                            v("TipoDctoCompl"), v("PossuiParcelamento")}));
        ++codigo;
        ++total;
      }
      // One commit covers the copies. If an insert fails, the catch below replaces the database
      // error with a general message and no total is reported.
      t.Commit();
    } catch (const std::exception&) {
      throw pl::Exception("Não foi possível importar os períodos de cálculo");
    }
  }
  if (total == 0)
    Msg(pl::ntMsgErro,
        "Nenhum Período de Cálculo gerado. Certifique-se se existem períodos de cálculo na empresa de origem no "
        "intervalo informado.");
  else
    Msg(pl::ntMsgConfirmacao, "Total de períodos de cálculo gerado: " + std::to_string(total));
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoPeriodoCalculo);
PL_REGISTER_CLASS(staffdesk::TnMoxDPDuplicarPeriodoCalculo);
