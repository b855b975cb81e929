/*
 * Builds the SQL that picks the contracts of a voucher run, loads the cursors the day computation
 * reads, and reads, checks and fills the items of the calculation screen. The cursor queries find
 * their contracts through the run's rows in the work table, so those rows must exist before
 * Carregar is called. Ponteiros then lends the loaded cursors to the day computation, and Destruir
 * releases them at the end. Throughout, a date of 0 means that there is no date.
 */
#include "staffdesk/calculation/CalculoValesDiario.h"

#include <algorithm>
#include <vector>

#include "platform/brand/SQLFuncPeriodo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Convocacao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "staffdesk/calculation/ProvisaoValesRegras.h"

namespace staffdesk {

namespace {

std::string Lit(pl::TDateTime d) { return pl::DataParaSQL(d); }

}  // namespace

// Both parts are fragments to append: the caller's query must name the contracts F and already
// have a WHERE, since Condicoes starts with AND. They go together, because the union filter in
// Condicoes refers to FS, which only Juncoes brings in.
TSelecaoContratosVale SelecaoContratosVale(pl::TDateTime inicio, pl::TDateTime fim, bool intermitente,
                                           int convocacao, const std::string& empresas, const std::string& funcs,
                                           const std::string& sindicatos) {
  const std::string final = Lit(fim);
  TSelecaoContratosVale s;
  // The subquery keeps the latest union row begun by `fim`: with rows from 1 January and 1 March
  // and an end of 28 February, January's is joined. The LEFT JOIN itself does not drop a contract
  // that has no union row.
  s.Juncoes =
      " LEFT JOIN FUNCSINDICATO FS ON (FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
      "  AND FS.DATAINICIAL = (SELECT MAX(S.DATAINICIAL) FROM FUNCSINDICATO S WHERE S.CODIGOEMPRESA = F.CODIGOEMPRESA"
      "  AND S.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND S.DATAINICIAL <= " + final + "))";
  // This join is an inner one, so contracts outside the convocation drop out. `convocacao` is not
  // read in the other variant.
  if (intermitente)
    s.Juncoes += " JOIN FUNCCONTRINTERMITENTE FCI ON (FCI.CODIGOEMPRESA = F.CODIGOEMPRESA"
                 "  AND FCI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND FCI.CODIGOCONVOCACAO = " +
                 pl::InteiroParaSQL(convocacao) + ")";
  s.Condicoes = " AND " + pl::SQLDemFunc("F", inicio, fim) + " AND " + pl::SQLAdmFunc("F", fim);
  // The IS NULL test is needed because in SQL a comparison of NULL with 111 is not true, and
  // contracts without a category would be lost.
  s.Condicoes += intermitente ? " AND F.CATEGESOCIAL = 111" : " AND (F.CATEGESOCIAL IS NULL OR F.CATEGESOCIAL <> 111)";
  s.Condicoes += pl::FilterInterval("F.CODIGOEMPRESA", empresas);
  s.Condicoes += pl::FilterInterval("F.CODIGOFUNCCONTR", funcs);
  s.Condicoes += pl::FilterInterval("FS.CODIGOSIND", sindicatos);
  return s;
}

std::string FiltroLocalVale(const std::string& estabs, const std::string& organogramas) {
  return pl::FilterInterval("T.CODIGOESTAB", estabs) + pl::FilterInterval("T.CLASSIFORGAN", organogramas, pl::tiString);
}

bool EhConvocacaoIntermitente(const std::string& empresas, int convocacao) {
  return pl::nDMSQLDataSet().PegarTemRegistro(
      "CONVOCACAOINTERMITENTE", "CODIGOEMPRESA",
      "CODIGOEMPRESA = " + pl::InteiroParaSQL(pl::StrToIntDef(pl::Trim(empresas), 0)) +
          " AND CODIGOCONVOCACAO = " + pl::InteiroParaSQL(convocacao));
}

int InteiroCampo(pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->AsVariant(), 0);
}

pl::TDateTime DataCampo(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}

// The inner table is always called T, so `alias` must be another name; with T the conditions would
// compare the work table with itself and no longer tie the outer row to the run.
std::string FiltroContratosDaExecucao(const std::string& tabela, std::int64_t id, const std::string& alias) {
  return " EXISTS (SELECT 1 FROM " + tabela + " T WHERE T.IDCALCULO = " + std::to_string(id) +
         " AND T.CODIGOEMPRESA = " + alias + ".CODIGOEMPRESA AND T.CODIGOFUNCCONTR = " + alias +
         ".CODIGOFUNCCONTR) ";
}

// The stored queries take their dates from `params`, while the others carry them as literals, so
// both must describe the same period. Each index follows the key by which its cursor is sorted or
// looked up.
void TCursoresDiasVale::Carregar(const std::string& tabela, std::int64_t id, pl::TDateTime inicio,
                                 pl::TDateTime fim, pl::TDateTime faltasInicio, pl::TDateTime faltasFim,
                                 const char* colunaDiminui, const pl::TParams& params) {
  const std::string id_ = std::to_string(id);
  curFeriado = pl::ExecutarSQL("Feriado02", params);
  curFeriado->SetIndexFieldNames("CODIGOTABFERIADO;DATAFERIADO");

  // the location of the contracts from the one in force at the first day
  // the run looks at (the absence window may lie before the period)
  const pl::TDateTime primeiro = faltasInicio > 0 ? std::min(inicio, faltasInicio) : inicio;
  // For each contract this reads the last transfer up to the first day plus the later ones up to
  // `fim`. With transfers on 10 January, 20 February and 5 March and a run over February, the
  // first two are loaded.
  curFuncLocal = pl::ExecutarSQL(
      "SELECT L.CODIGOEMPRESA, L.CODIGOFUNCCONTR, L.DATATRANSF, L.CODIGOESTAB, L.CLASSIFORGAN FROM FUNCLOCAL L"
      " WHERE " + FiltroContratosDaExecucao(tabela, id, "L") +
      "   AND (L.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = L.CODIGOEMPRESA"
      "        AND X.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR AND X.DATATRANSF <= " + Lit(primeiro) + ")"
      "        OR L.DATATRANSF BETWEEN " + Lit(primeiro) + " AND " + Lit(fim) + ")"
      " ORDER BY 1, 2, 3");
  curFuncLocal->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF");

  // Selected by company, not by contract, so establishments without a contract in the run are read
  // too.
  curCfgEstabMox = pl::ExecutarSQL(
      "SELECT DISTINCT C.CODIGOEMPRESA, C.CODIGOESTAB, C.CODIGOTABFERESCALA FROM CFGESTABMOX C"
      " WHERE C.CODIGOEMPRESA IN (SELECT T.CODIGOEMPRESA FROM " + tabela + " T WHERE T.IDCALCULO = " + id_ +
      ") ORDER BY 1, 2");
  curCfgEstabMox->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB");

  curEscala = pl::ExecutarSQL("EscalaDetalhe01", params);
  curEscala->SetIndexFieldNames("CODIGOESCALA;DATA");
  curHorario = pl::ExecutarSQL("Horario01", params);
  curHorario->SetIndexFieldNames("CODIGOHORARIO");

  // the work-scale history from the row in force on the Monday of the first
  // week the run looks at, to the Sunday of the period end's week
  const pl::TDateTime segIni = SegundaFeira(primeiro);
  // Monday plus 6 is Sunday: a period ending on Wednesday the 15th reaches back to Monday the 13th
  // and on to Sunday the 19th.
  const pl::TDateTime domFim = SegundaFeira(fim) + 6;
  // The comparison with the Monday is strict here, unlike the one for locations: a row starting on
  // that very day comes through the BETWEEN, and the row before it is loaded as well.
  curFuncEscala = pl::ExecutarSQL(
      "SELECT E.CODIGOEMPRESA, E.CODIGOFUNCCONTR, E.DATAINICIAL, E.CODIGOESCALA FROM FUNCESCALA E"
      " WHERE " + FiltroContratosDaExecucao(tabela, id, "E") +
      "   AND (E.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCESCALA X WHERE X.CODIGOEMPRESA = E.CODIGOEMPRESA"
      "        AND X.CODIGOFUNCCONTR = E.CODIGOFUNCCONTR AND X.DATAINICIAL < " + Lit(segIni) + ")"
      "        OR E.DATAINICIAL BETWEEN " + Lit(segIni) + " AND " + Lit(domFim) + ")"
      " ORDER BY 1, 2, 3");
  curFuncEscala->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");

  // Two ranges overlap when each starts before the other ends; an absence without an end date
  // counts as still running. The window opens on the Monday, so an absence that ended earlier in
  // the first week is still read.
  std::string janela = "(A.DATAAFAST <= " + Lit(fim) + " AND (A.DATATERMINO >= " + Lit(SegundaFeira(inicio)) +
                       " OR A.DATATERMINO IS NULL))";
  if (faltasInicio > 0)
    janela += " OR (A.DATAAFAST <= " + Lit(faltasFim) + " AND (A.DATATERMINO >= " + Lit(SegundaFeira(faltasInicio)) +
              " OR A.DATATERMINO IS NULL))";
  // The parentheses around `janela` matter: it may hold an OR, and without them the second window
  // would escape the filter on the run's contracts. `colunaDiminui` is placed in the text as a
  // column name and must exist in SITUACAO.
  curAfastamento = pl::ExecutarSQL(
      "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ, A.CODIGOSIT, A.DATATERMINO, A.DATAPREVTERMINO,"
      " A.ENVIARDATATERMINOESOCIAL, S." + std::string(colunaDiminui) +
      " FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON (S.CODIGOSIT = A.CODIGOSIT)"
      " WHERE " + FiltroContratosDaExecucao(tabela, id, "A") + " AND (" + janela + ") ORDER BY 1, 2, 3, 4");
  curAfastamento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
}

// The list holds addresses because a unique_ptr cannot be copied. Pointers obtained from Ponteiros
// must not be used after this.
void TCursoresDiasVale::Destruir() {
  for (auto* c : {&curAfastamento, &curCfgEstabMox, &curEscala, &curFeriado, &curFuncEscala, &curFuncLocal,
                  &curHorario})
    pl::DestruirSQL(*c);
}

// The pointers are borrowed and ownership stays here. They are null before Carregar, and must be
// fetched again after another load, which replaces the cursors.
TCursoresDiasEscala TCursoresDiasVale::Ponteiros() const {
  TCursoresDiasEscala p;
  p.Escala = curEscala.get();
  p.Horario = curHorario.get();
  p.FuncEscala = curFuncEscala.get();
  p.Feriado = curFeriado.get();
  p.FuncLocal = curFuncLocal.get();
  p.CfgEstabMox = curCfgEstabMox.get();
  p.Afastamento = curAfastamento.get();
  return p;
}

void PreencherDatasConvocacaoVale(pl::TnDMDovodOroza& tela, const char* aliasEmpresas) {
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  const int convocacao = pl::StrToIntDef(pl::Trim(tela.Param("PConvocacao")), 0);
  const std::vector<pl::TDateTime> datas = pl::PegarDatasConvocacao(empresa, convocacao);
  // With no dates at all the items stay as they are, including whether the companies item is
  // locked.
  if (datas.empty()) return;
  const pl::TDateTime inicio = datas[0];
  // A convocation with a single date fills only DataInicial.
  const pl::TDateTime fim = datas.size() > 1 ? datas[1] : 0;
  if (inicio > 0) tela.Item("DataInicial").SetAsDate(inicio);
  if (fim > 0) tela.Item("DataFinal").SetAsDate(fim);
  if (inicio > 0 || fim > 0) {
    tela.Item(aliasEmpresas).SetValue(std::to_string(empresa));
    tela.EdEnabledField(aliasEmpresas, false);
  } else {
    tela.EdEnabledField(aliasEmpresas, true);
  }
}

void ValidarPeriodoeSocialVale(int grupo, const std::string& empresas, pl::TDateTime compet) {
  auto lista = pl::CriarListaEmpresa(pl::EmpresasGrupoCalculo(grupo, empresas, true));
  // The check gets the first day of the month, whatever day `compet` holds: 17 March becomes 1
  // March.
  const pl::TDateTime inicio = pl::EncodeDate(pl::YearOf(compet), pl::MonthOf(compet), 1);
  for (lista->First(); !lista->Eof(); lista->Next())
    pl::ValidarPeriodoApuracaoeSocial(lista->Fields(0)->AsInteger(), inicio, 1);
}

// An empty or unreadable date reaches the rules as 0. The failure names the item at fault, and the
// exception is tied to that item.
void ValidarDatasVale(pl::TnDMDovodOroza& tela, const char* vale) {
  const TnFalhaDataVt f = ValidarDatasValeTransporte(DataDoItem(tela, "Compet"), DataDoItem(tela, "DataInicial"),
                                                     DataDoItem(tela, "DataFinal"), vale);
  if (!f.Vazia()) throw pl::EnParam(tela.Item(f.Alias), f.Mensagem);
}

std::string NomeEmpresaVale(int empresa) {
  const pl::Variant nome = pl::nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA",
                                                                "codigoempresa = " + pl::InteiroParaSQL(empresa));
  return nome.IsNull() ? std::string() : nome.AsString();
}

// The code is padded to four digits, so company 7 gives "0007 - " and its name; without a name the
// prefix still appears.
std::string EmpresaNomeVale(int empresa) { return pl::FormatFloat("0000", empresa) + " - " + NomeEmpresaVale(empresa); }

std::string NomeFuncionarioVale(int empresa, int contrato) {
  // The values are listed in the order in which the parameters appear in the text, contract first
  // and company second.
  auto nome = pl::ExecutarSQL(
      "SELECT FP.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON (FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA)"
      " WHERE FC.CODIGOFUNCCONTR = :pCODIGOFUNCCONTR AND FC.CODIGOEMPRESA = :pCODIGOEMPRESA",
      pl::VarArrayOf({contrato, empresa}));
  return nome->IsEmpty() ? std::string() : nome->FieldByName("NOMEFUNC")->AsString();
}

void AvisarFuncionarioVale(pl::TnDMDovodOroza& tela, int empresa, int contrato, double total,
                           bool avisoPrevTermino) {
  // Leaving here spares the name query for employees with nothing to report. A total of 0 with the
  // flag set gives both warnings; 150 without it gives none.
  if (total > 0 && !avisoPrevTermino) return;
  const std::string prefixo = "Funcionario " + std::to_string(contrato) + " - " + NomeFuncionarioVale(empresa, contrato);
  if (total <= 0) tela.MsgTree(pl::ntMsgAviso, prefixo + " - Ficou com valor zerado.");
  if (avisoPrevTermino)
    tela.MsgTree(pl::ntMsgAviso,
                 prefixo + " - Afastado na competência sem Data do Término preenchida, favor verificar.");
}

// A conversion that throws is treated like an empty item, so callers test for 0 and need no
// handler of their own.
pl::TDateTime DataDoItem(pl::TnDMDovodOroza& tela, const char* alias) {
  pl::TnpqParamItem& item = tela.Item(alias);
  if (item.IsNull()) return 0;
  try {
    return item.GetAsDate();
  } catch (const std::exception&) {
    return 0;
  }
}

// `padrao` replaces only text that is not an integer; a typed 0 stays 0.
int InteiroDoItem(pl::TnDMDovodOroza& tela, const char* alias, int padrao) {
  return pl::StrToIntDef(pl::Trim(tela.Param(alias)), padrao);
}

}  // namespace staffdesk
